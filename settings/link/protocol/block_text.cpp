/*
 * Turns 16 bytes of an image into the digits of one block write and reads such a text back. Both
 * directions take their field widths from a BlockFormat and run the same check over the digits
 * before the check field. The builders empty the text on failure, so a partial block never reaches
 * the caller. The PIN places are worked out from the same layout and must change with it.
 */
#include "settings/link/protocol/block_text.h"

#include <algorithm>

#include "settings/core/image/param_image_codec.h"
#include "settings/link/protocol/block_check.h"
#include "settings/link/protocol/hex_text.h"

namespace tarnel {

bool BuildBlockText(const BlockFormat& format, int offset, std::span<const uint8_t> image,
                    std::string& text) {
  text.clear();
  // The whole block must lie in the image: with 64 bytes, offset 48 passes and 49 fails.
  if (offset < 0 || static_cast<size_t>(offset) + kBlockBytes > image.size()) return false;
  text.reserve(format.TextLength());
  // The length field counts the whole text, itself and the check included: 3 + 3 + 32 + 4 = 42
  // gives "02A".
  if (!AppendHexNumber(text, format.TextLength(), format.lengthDigits) ||
      !AppendHexNumber(text, static_cast<unsigned>(offset), format.offsetDigits)) {
    text.clear();
    return false;
  }
  for (int i = 0; i < kBlockBytes; ++i) AppendHexByte(text, image[offset + i]);
  int crc = 0;
  if (!ComputeBlockCheck(text, 1, true, &crc)) {
    text.clear();
    return false;
  }
  // Low byte first, as the reader reads it.
  AppendHexByte(text, static_cast<uint8_t>(crc & 0xFF));
  AppendHexByte(text, static_cast<uint8_t>((crc >> 8) & 0xFF));
  return true;
}

bool BuildParamBlockText(int offset, std::span<const uint8_t> image, std::string& text) {
  return BuildBlockText(kParamBlockFormat, offset, image, text);
}

bool BuildAdfBlockText(int offset, std::span<const uint8_t> adfImage, std::string& text) {
  return BuildBlockText(kAdfBlockFormat, offset, adfImage, text);
}

std::vector<ByteRange> ParamBlockPinPlaces(int offset) {
  if (offset < 0) return {};
  // The length and the PIN are hidden as one range, cut to the part that falls in this block.
  const size_t from = std::max<size_t>(kImagePinLengthOffset, offset);
  const size_t to = std::min<size_t>(kImagePinOffset + kImagePinBytes, offset + kBlockBytes);
  if (from >= to) return {};
  const size_t digitsBefore = 1 + kParamBlockFormat.lengthDigits + kParamBlockFormat.offsetDigits;
  const size_t checkAt = digitsBefore + 2 * kBlockBytes;
  // The leading 1 is the STX, so data starts at 7 and the check at 39; a range from the block's
  // third byte starts at 7 + 2 * 2 = 11.
  return {{digitsBefore + 2 * (from - offset), 2 * (to - from)}, {checkAt, 4}};
}

BlockTextError ParseBlockText(const BlockFormat& format, std::string_view text, ParsedBlock& out) {
  // The exact length comes first, because the fixed positions below are indexed without further
  // bounds checks.
  if (static_cast<int>(text.size()) != format.TextLength()) return BlockTextError::Length;
  const long length = ParseHexNumber(text.substr(0, format.lengthDigits));
  if (length < 0) return BlockTextError::BadDigit;
  if (length != format.TextLength()) return BlockTextError::LengthField;
  const long offset = ParseHexNumber(text.substr(format.lengthDigits, format.offsetDigits));
  if (offset < 0) return BlockTextError::BadDigit;
  const size_t dataStart = format.lengthDigits + format.offsetDigits;
  for (int i = 0; i < kBlockBytes; ++i) {
    int byte = HexPairValue(text[dataStart + 2 * i], text[dataStart + 2 * i + 1]);
    if (byte < 0) return BlockTextError::BadDigit;
    // Data is stored before the check is compared, so out may be used only when the result is
    // None.
    out.data[i] = static_cast<uint8_t>(byte);
  }
  const size_t checkStart = dataStart + 2 * kBlockBytes;
  const int low = HexPairValue(text[checkStart], text[checkStart + 1]);
  const int high = HexPairValue(text[checkStart + 2], text[checkStart + 3]);
  if (low < 0 || high < 0) return BlockTextError::BadDigit;
  int crc = 0;
  if (!ComputeBlockCheck(text.substr(0, checkStart), 1, true, &crc))
    return BlockTextError::BadDigit;
  if (crc != (high << 8 | low)) return BlockTextError::Check;
  out.offset = static_cast<int>(offset);
  return BlockTextError::None;
}

}  // namespace tarnel
