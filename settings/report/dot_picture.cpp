/*
 * Paints filled rectangles into a grey raster and encodes it as PGM or PNG text. The constructor
 * fixes the size and background, FillDots overwrites parts of it, and both writers read the same
 * row-by-row buffer of one byte per dot without changing it. Colours arrive as 0xRRGGBB and become
 * grey on entry.
 */
#include "settings/report/dot_picture.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace tarnel {
namespace {

// The weights add up to 1000, so white stays 255; pure red gives 76245 / 1000 = 76.
uint8_t GreyOf(uint32_t rgb) {
  const uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return static_cast<uint8_t>((r * 299 + g * 587 + b * 114) / 1000);
}

// Most significant byte first, as PNG requires.
void Put32(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

// The length counts the data only, while the checksum covers type and data.
void PutChunk(std::string& out, const char type[4], const std::string& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  Put32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                         static_cast<uInt>(body.size()))));
}

}  // namespace

DotPicture::DotPicture(int width, int height, int dotsPerInch, uint32_t rgb)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      dpi_(dotsPerInch),
      grey_(static_cast<size_t>(width_) * height_, GreyOf(rgb)) {}

void DotPicture::FillDots(int x, int y, int width, int height, uint32_t rgb) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  // Clips to the picture: x = -2 with width 5 paints columns 0 to 2.
  const int x1 = std::min(x + width, width_), y1 = std::min(y + height, height_);
  // Without this, a negative width would turn into a huge size_t in memset.
  if (x0 >= x1) return;
  const uint8_t grey = GreyOf(rgb);
  for (int row = y0; row < y1; ++row)
    std::memset(&grey_[static_cast<size_t>(row) * width_ + x0], grey, static_cast<size_t>(x1 - x0));
}

std::string DotPicture::ToPgm() const {
  std::string out = "P5\n" + std::to_string(width_) + " " + std::to_string(height_) + "\n255\n";
  out.append(grey_.begin(), grey_.end());
  return out;
}

std::string DotPicture::ToPng() const {
  std::string raw;
  raw.reserve(grey_.size() + height_);
  for (int row = 0; row < height_; ++row) {
    raw.push_back('\0');  // no filter
    raw.append(reinterpret_cast<const char*>(&grey_[static_cast<size_t>(row) * width_]), width_);
  }
  // Capacity on entry to compress2, actual length afterwards; hence the resize below.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                Z_BEST_SPEED) != Z_OK)
    return {};
  packed.resize(packedSize);

  std::string out = "\x89PNG\r\n\x1a\n";
  std::string header;
  Put32(header, static_cast<uint32_t>(width_));
  Put32(header, static_cast<uint32_t>(height_));
  // The explicit length keeps the zero bytes, which would otherwise end the string.
  header += std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit grey, deflate, no filter, no interlace
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace tarnel
