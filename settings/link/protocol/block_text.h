#pragma once
// The text of one block write: length, offset, 16 data bytes and the check,
// all as upper-case hexadecimal digits.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/link/comm_log.h"

namespace tarnel {

inline constexpr int kBlockBytes = 16;

// The two block forms differ only in the width of the length and offset.
struct BlockFormat {
  int lengthDigits;  // 3 for the parameter image, 4 for the ADF image
  int offsetDigits;
  int TextLength() const { return lengthDigits + offsetDigits + 2 * kBlockBytes + 4; }
};
inline constexpr BlockFormat kParamBlockFormat{3, 3};  // "02A" + 3 + 32 + 4
inline constexpr BlockFormat kAdfBlockFormat{4, 4};    // "002C" + 4 + 32 + 4

// False when the 16 bytes at `offset` do not lie inside `image` or the
// offset does not fit the format's digits.
bool BuildBlockText(const BlockFormat& format, int offset, std::span<const uint8_t> image,
                    std::string& text);
bool BuildParamBlockText(int offset, std::span<const uint8_t> image, std::string& text);
bool BuildAdfBlockText(int offset, std::span<const uint8_t> adfImage, std::string& text);

// What the traffic log must not show of the parameter block at `offset`, as
// places in its frame (STX, length and offset digits, then two digits a byte,
// then the check): the Bluetooth PIN, its length, and the block's check,
// which with the rest of the block would give them back. None for a block
// without them.
std::vector<ByteRange> ParamBlockPinPlaces(int offset);

enum class BlockTextError { None, Length, LengthField, BadDigit, Check };

struct ParsedBlock {
  int offset = 0;
  uint8_t data[kBlockBytes] = {};
};

// The reader's side: checks the text's length, its length field, its digits
// and its check before it hands out offset and data.
BlockTextError ParseBlockText(const BlockFormat& format, std::string_view text, ParsedBlock& out);

}  // namespace tarnel
