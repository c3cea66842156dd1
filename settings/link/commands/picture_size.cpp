/*
 * Reads pixel sizes and true file lengths out of BMP and JPEG bytes without decoding a pixel. The
 * first two bytes choose the reader: "BM" for BMP, FF D8 for JPEG; other data has no size and
 * keeps its whole length. Both JPEG readers walk the marker segments from offset 2, one stopping
 * at the first frame header, the other going on to the end marker. CapturedPictureSize needs no
 * file and works from the camera type and the capture choice alone.
 */
#include "settings/link/commands/picture_size.h"

#include <algorithm>
#include <cstdlib>

namespace tarnel {

namespace {

// Does no bounds check, so callers first make sure that four bytes follow `at`. The top byte is
// cast before its shift because a plain int would overflow into the sign bit from 0x80 up. Bytes
// 80 02 00 00 give 640.
uint32_t Le32(std::span<const uint8_t> b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

int Be16(std::span<const uint8_t> b, size_t at) { return b[at] << 8 | b[at + 1]; }

std::optional<PictureSize> BmpSize(std::span<const uint8_t> file) {
  // The height field ends at byte 25, so 26 bytes cover both reads below.
  if (file.size() < 26) return std::nullopt;
  // Rows stored top-down have a negative height.
  const auto width = static_cast<int32_t>(Le32(file, 18));
  const auto height = static_cast<int32_t>(Le32(file, 22));
  // INT32_MIN is refused because its absolute value does not fit an int; a height of -480 passes
  // and becomes 480.
  if (width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
  return PictureSize{width, std::abs(height)};
}

bool IsFrameMarker(uint8_t marker) {
  // SOF0 to SOF15, leaving out DHT (C4), JPG (C8) and DAC (CC).
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureSize> JpegSize(std::span<const uint8_t> file) {
  size_t at = 2;
  while (at + 4 <= file.size()) {
    if (file[at] != 0xFF) return std::nullopt;
    const uint8_t marker = file[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame before the scan
    const size_t length = static_cast<size_t>(Be16(file, at + 2));
    if (length < 2) return std::nullopt;
    if (IsFrameMarker(marker)) {
      // Marker, length and one precision byte come before the height, which puts height at +5 and
      // width at +7; nine bytes must be there.
      if (at + 9 > file.size()) return std::nullopt;
      const int height = Be16(file, at + 5), width = Be16(file, at + 7);
      if (width == 0 || height == 0) return std::nullopt;
      return PictureSize{width, height};
    }
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 leads
    // to the next marker at 20.
    at += 2 + length;
  }
  return std::nullopt;
}

std::optional<size_t> BmpLength(std::span<const uint8_t> file) {
  if (file.size() < 26) return std::nullopt;
  const size_t length = Le32(file, 2);
  if (length < 26 || length > file.size()) return std::nullopt;
  return length;
}

// Marker segments up to each scan, the scan's coded data up to the next
// marker that is neither stuffing (FF 00) nor a restart (FF D0 to FF D7),
// until the end marker.
std::optional<size_t> JpegLength(std::span<const uint8_t> file) {
  size_t at = 2;
  while (at + 2 <= file.size()) {
    if (file[at] != 0xFF) return std::nullopt;
    const uint8_t marker = file[at + 1];
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    if (marker == 0xD9) return at + 2;
    // These markers stand alone, without a length field to read.
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;
      continue;
    }
    if (at + 4 > file.size()) return std::nullopt;
    const size_t length = static_cast<size_t>(Be16(file, at + 2));
    if (length < 2) return std::nullopt;
    at += 2 + length;
    if (marker != 0xDA) continue;
    // FF FF also stops this scan, and the outer loop then skips the fill byte. When the data runs
    // out first, the outer loop ends too and no length is told.
    while (at + 1 < file.size() && !(file[at] == 0xFF && file[at + 1] != 0x00 &&
                                     (file[at + 1] < 0xD0 || file[at + 1] > 0xD7)))
      ++at;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> PictureSizeOf(std::span<const uint8_t> file) {
  if (file.size() >= 2 && file[0] == 'B' && file[1] == 'M') return BmpSize(file);
  if (file.size() >= 2 && file[0] == 0xFF && file[1] == 0xD8) return JpegSize(file);
  return std::nullopt;
}

size_t PictureFileLength(std::span<const uint8_t> received) {
  std::optional<size_t> length;
  if (received.size() >= 2 && received[0] == 'B' && received[1] == 'M')
    length = BmpLength(received);
  if (received.size() >= 2 && received[0] == 0xFF && received[1] == 0xD8)
    length = JpegLength(received);
  return length.value_or(received.size());
}

PictureSize CapturedPictureSize(int imageSizeType, const CaptureChoice& choice) {
  const PictureSize camera = imageSizeType == 1   ? PictureSize{752, 480}
                             : imageSizeType == 2 ? PictureSize{800, 600}
                                                  : PictureSize{640, 480};
  static constexpr int kDivisors[] = {1, 2, 4};
  // The clamp keeps the index inside the table: choice 5 counts as 2, so a 752 x 480 camera gives
  // 188 x 120.
  const int divisor = kDivisors[std::clamp(choice.imageSize, 0, 2)];
  return {camera.width / divisor, camera.height / divisor};
}

std::string PictureSizeText(const PictureSize& size) {
  return std::to_string(size.width) + " x " + std::to_string(size.height);
}

}  // namespace tarnel
