#pragma once
// Layout of the ADF block: rule area (flags, separators, field counts) then the
// script. The reader block is what goes to the reader and into setting
// barcodes; the file form, of the same layout, is what ADF setting files hold.
#include <array>
#include <cstddef>
#include <cstdint>

namespace tarnel {

inline constexpr size_t kAdfBlockBytes = 4240;      // reader block
inline constexpr size_t kAdfFileFormBytes = 40000;  // file form and editing capacity
inline constexpr size_t kAdfRuleAreaBytes = 144;
inline constexpr size_t kAdfRuleLines = kAdfRuleAreaBytes / 16;  // Data1..Data9

inline constexpr size_t kAdfFlagsOffset = 0;
inline constexpr uint8_t kAdfFlagScriptMode = 0x80;  // reader block only
inline constexpr uint8_t kAdfFlagCountBytes = 0x02;
inline constexpr uint8_t kAdfFlagSeparateByChars = 0x01;

inline constexpr size_t kAdfSeparatorOffset = 2;
inline constexpr size_t kAdfSeparatorEnd = 22;  // ten two-byte entries
inline constexpr size_t kAdfMaxSeparators = 10;
inline constexpr size_t kAdfSeparatorCountOffset = 22;

inline constexpr size_t kAdfFieldCountOffset = 32;
inline constexpr size_t kAdfMaxFieldCounts = 50;
inline constexpr size_t kAdfFieldCountEnd = kAdfFieldCountOffset + 2 * kAdfMaxFieldCounts;
inline constexpr int kAdfMaxFieldCount = 8192;

inline constexpr size_t kAdfScriptOffset = kAdfRuleAreaBytes;
inline constexpr size_t kAdfBlockScriptBytes = kAdfBlockBytes - kAdfScriptOffset;  // 4,096
// The file form keeps its script NUL-terminated.
inline constexpr size_t kAdfFileScriptMaxBytes = kAdfFileFormBytes - kAdfScriptOffset - 1;

inline constexpr int kAdfMaxBracketNest = 20;

// One script line of an ADF setting file holds at most this many bytes.
inline constexpr size_t kAdfFileLineBytes = 2048;

using ADF_IMAGE = std::array<uint8_t, kAdfBlockBytes>;
using ADF_FILE_IMAGE = std::array<uint8_t, kAdfFileFormBytes>;

// Shift_JIS lead and trail bytes as the reader's ADF parser knows them.
constexpr bool IsAdfLeadByte(uint8_t b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEF);
}
constexpr bool IsAdfTrailByte(uint8_t b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

}  // namespace tarnel
