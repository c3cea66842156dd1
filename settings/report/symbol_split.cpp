/*
 * Spreads a frame over QR symbols: a caller takes the count from SettingSymbolCount and passes it
 * to SymbolChunk for each index.
 */
#include "settings/report/symbol_split.h"

#include <algorithm>

namespace tarnel {

int SettingSymbolCount(size_t frameLength, bool compressed) {
  if (compressed || frameLength <= kBytesPerSettingSymbol) return 1;
  // Rounds up: 2500 bytes give 3599 / 1100 = 3 symbols.
  const size_t started = (frameLength + kBytesPerSettingSymbol - 1) / kBytesPerSettingSymbol;
  return static_cast<int>(std::min<size_t>(started, kMaxSettingSymbols));
}

ByteRange SymbolChunk(size_t frameLength, int count, int index) {
  const size_t symbols = static_cast<size_t>(std::max(count, 1));
  const size_t chunk = (frameLength + symbols - 1) / symbols;
  // Clamped so late symbols come out empty, never past the frame.
  const size_t begin = std::min(chunk * static_cast<size_t>(std::max(index, 0)), frameLength);
  return {begin, std::min(begin + chunk, frameLength)};
}

}  // namespace tarnel
