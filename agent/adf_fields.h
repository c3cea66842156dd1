#pragma once
// The ADF field record and its codec: an ADF setting file's block (file
// order) decoded into the split rules and the script, and encoded into the
// reader's block with the script checked and its comments left out.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "settings/core/files/adf_block_layout.h"

namespace voskel {

struct ADF_FIELDS {
  int32_t separateByChars;  // 1: fields between separator characters
  int32_t countUnit;        // 1: counted in bytes
  char fieldCounts[251];    // decimal numbers joined by ","
  int32_t sepComma;
  int32_t sepSpace;
  int32_t sepTab;
  int32_t sepGs;
  char sepOthers[21];  // double-byte characters as lead and trail byte
  char script[40001];
};
static_assert(std::is_trivially_copyable_v<ADF_FIELDS>);

// File order to fields; false when the rules do not fit the record.
bool DecodeAdfFileBlock(const tarnel::ADF_FILE_IMAGE& block, ADF_FIELDS& fields);
// Fields to the reader's block; false when the fields cannot be encoded (the
// block must not be sent then). `length`: 144 plus the script bytes written.
bool EncodeAdfReaderBlock(const ADF_FIELDS& fields, tarnel::ADF_IMAGE& block, size_t* length);

}  // namespace voskel
