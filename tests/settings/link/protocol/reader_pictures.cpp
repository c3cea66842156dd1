/*
 * Builds grey BMP and JPEG files in memory from one computed pattern and assembles them into the
 * lists that a capture command or a scan test yields. A capture command is split at '#', its
 * fields choose format, scale and shading, and the camera size is divided accordingly. The
 * thumbnail, if any, precedes the picture, and a field that is not recognised empties the whole
 * list. The functions share no state, so equal arguments give equal pictures.
 */
#include "tests/settings/link/protocol/reader_pictures.h"

#include <jpeglib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace sim {
namespace {

// Stores the value low byte first, as BMP headers need: 1,078 (0x436) becomes 36 04 00 00. The
// caller makes sure that at + 3 lies inside the picture.
void Put32(Picture& p, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put16(Picture& p, size_t at, uint16_t v) {
  p[at] = static_cast<uint8_t>(v);
  p[at + 1] = static_cast<uint8_t>(v >> 8);
}

// Outside the squares the shade runs from 120 to 219, so it fits a byte and stays well apart from
// the squares' 20. One step of the seed moves the pattern by 7 levels.
uint8_t Shade(int x, int y, int seed) {
  // A soft pattern with a dark square, so every picture looks like a scene.
  const bool square = x % 64 < 24 && y % 64 < 24;
  return square ? 20 : static_cast<uint8_t>(120 + ((x + 2 * y + seed * 7) % 100));
}

}  // namespace

Picture GreyBmp(int width, int height, int seed) {
  const size_t header = 14 + 40 + 256 * 4;
  // Rows are laid out without padding, while BMP pads each row to 4 bytes; that is why the width
  // must be a multiple of 4. The zero fill also supplies the header fields not set below, such as
  // "no compression".
  Picture p(header + static_cast<size_t>(width) * height, 0);
  p[0] = 'B';
  p[1] = 'M';
  Put32(p, 2, static_cast<uint32_t>(p.size()));
  Put32(p, 10, static_cast<uint32_t>(header));
  Put32(p, 14, 40);
  Put32(p, 18, static_cast<uint32_t>(width));
  Put32(p, 22, static_cast<uint32_t>(height));
  Put16(p, 26, 1);
  Put16(p, 28, 8);
  Put32(p, 34, static_cast<uint32_t>(width * height));
  Put32(p, 46, 256);
  for (int i = 0; i < 256; ++i) {
    const size_t at = 54 + static_cast<size_t>(i) * 4;
    // Palette entry i is grey level i, so a pixel byte is its own shade.
    p[at] = p[at + 1] = p[at + 2] = static_cast<uint8_t>(i);
  }
  // A positive height means that BMP rows run bottom-up: with height 60, y = 0 goes into file row
  // 59.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      p[header + static_cast<size_t>(height - 1 - y) * width + x] = Shade(x, y, seed);
  return p;
}

Picture GreyJpeg(int width, int height, int quality, std::string_view comment, int seed) {
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  // The error manager must be in place before jpeg_create_compress, which reports its own errors
  // through it.
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &buffer, &size);
  c.image_width = static_cast<JDIMENSION>(width);
  c.image_height = static_cast<JDIMENSION>(height);
  c.input_components = 1;
  c.in_color_space = JCS_GRAYSCALE;
  // The defaults depend on in_color_space, so they come after it; they also reset the quality
  // tables, so jpeg_set_quality must follow.
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, quality, TRUE);
  jpeg_start_compress(&c, TRUE);
  // libjpeg takes extra markers only between jpeg_start_compress and the first scanline.
  if (!comment.empty())
    jpeg_write_marker(&c, JPEG_COM, reinterpret_cast<const JOCTET*>(comment.data()),
                      static_cast<unsigned>(comment.size()));
  std::vector<JSAMPLE> row(static_cast<size_t>(width));
  while (c.next_scanline < c.image_height) {
    for (int x = 0; x < width; ++x) row[x] = Shade(x, static_cast<int>(c.next_scanline), seed);
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  // `buffer` and `size` are final only after jpeg_finish_compress. The library allocated the
  // memory but leaves it to the caller, so it is copied here and freed below.
  Picture p(buffer, buffer + size);
  jpeg_destroy_compress(&c);
  std::free(buffer);
  return p;
}

CameraSize CameraOf(int imageSizeType) {
  if (imageSizeType == 1) return {752, 480};
  if (imageSizeType == 2) return {800, 600};
  return {640, 480};
}

namespace {

Picture BmpThumbnail(int imageSizeType) {
  // 1,078 header bytes plus the pixels make 5,878, 6,838 or 7,990 bytes.
  if (imageSizeType == 1) return GreyBmp(96, 60, 3);
  if (imageSizeType == 2) return GreyBmp(96, 72, 3);
  return GreyBmp(80, 60, 3);
}

// The loop runs one step past the end to close the last field. "IMAGEOUT#B#0#F" gives four fields,
// a trailing '#' adds an empty fifth, and an empty command gives one empty field.
std::vector<std::string> Fields(std::string_view command) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t i = 0; i <= command.size(); ++i)
    if (i == command.size() || command[i] == '#') {
      fields.emplace_back(command.substr(start, i - start));
      start = i + 1;
    }
  return fields;
}

}  // namespace

std::vector<Picture> CapturePictures(std::string_view command, int imageSizeType,
                                     std::string_view jpegThumbnailMark) {
  const std::vector<std::string> f = Fields(command);
  if (f.size() < 4 || f.size() > 5 || f[0] != "IMAGEOUT") return {};
  const CameraSize camera = CameraOf(imageSizeType);
  // 0 marks a scale that is not understood and is rejected before the division. Scale "2" on a
  // 752x480 camera gives 376x240.
  const int divisor = f[2] == "0" ? 1 : f[2] == "2" ? 2 : f[2] == "4" ? 4 : 0;
  if (divisor == 0 || (f[3] != "F" && f[3] != "C")) return {};
  const int width = camera.width / divisor, height = camera.height / divisor;
  const int seed = f[3] == "C" ? 5 : 1;
  Picture picture;
  if (f[1] == "B") {
    picture = GreyBmp(width, height, seed);
  } else if (f[1] == "J" || f[1] == "J1" || f[1] == "J2") {
    const int quality = f[1] == "J1" ? 90 : f[1] == "J2" ? 40 : 70;
    picture = GreyJpeg(width, height, quality, "", seed);
  } else {
    return {};
  }
  std::vector<Picture> files;
  // A missing fifth field and an empty one both mean the BMP thumbnail; "2" asks for a JPEG one
  // and "0" for none.
  const std::string thumbnail = f.size() == 5 ? f[4] : "";
  if (thumbnail.empty())
    files.push_back(BmpThumbnail(imageSizeType));
  else if (thumbnail == "2")
    files.push_back(GreyJpeg(80, 60, 60, jpegThumbnailMark, 3));
  else if (thumbnail != "0")
    return {};
  files.push_back(std::move(picture));
  return files;
}

CameraSize ScanTestPictureOf(int imageSizeType) {
  return imageSizeType == 1 ? CameraSize{376, 240} : CameraSize{320, 240};
}

std::vector<Picture> ScanTestPictures(int imageSizeType, int count, std::string_view testData,
                                      std::string_view vgaMark) {
  std::vector<Picture> files;
  const std::string marker = imageSizeType == 1 ? "THUMB" : std::string(vgaMark);
  const CameraSize size = ScanTestPictureOf(imageSizeType);
  // The index serves as the seed, so successive pictures differ in shade.
  for (int i = 0; i < count; ++i)
    files.push_back(GreyJpeg(size.width, size.height, 60, marker + std::string(testData), i));
  const std::string end = "END OF TEST";
  files.emplace_back(end.begin(), end.end());
  return files;
}

}  // namespace sim
