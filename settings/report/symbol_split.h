#pragma once
// How a frame is spread over structured-append symbols.
#include <cstddef>

namespace tarnel {

inline constexpr int kMaxSettingSymbols = 4;
inline constexpr size_t kBytesPerSettingSymbol = 1100;

// 1 for a compressed frame; otherwise one symbol per started 1,100 bytes, at
// most four.
int SettingSymbolCount(size_t frameLength, bool compressed);

// Symbol `index` (from 0) of `count` carries the bytes [begin, end): chunks of
// ceil(length / count) bytes in order, the last one shorter or empty.
struct ByteRange {
  size_t begin;
  size_t end;
};
ByteRange SymbolChunk(size_t frameLength, int count, int index);

}  // namespace tarnel
