/*
 * Turns the user's capture choice into the reader's command text and an expected byte count, and
 * sorts received files by their content. The functions keep no state. Both CaptureThumbnail and
 * ScanTestPicture only choose a BMP size and a JPEG mark, and leave the byte checks to
 * MarkedPicture.
 */
#include "settings/link/commands/image_capture_rules.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace tarnel {

// Quality and size are clamped to their tables. JPEG, High, 1/4, centre and a BMP thumbnail give
// "IMAGEOUT#J1#2#C"; the BMP thumbnail adds no suffix.
std::string BuildCaptureCommand(const CaptureChoice& c) {
  std::string command = "IMAGEOUT#";
  if (c.imageType == 0) {
    command += "B";
  } else {
    static constexpr const char* kQuality[] = {"J2", "J", "J1"};
    command += kQuality[std::clamp(c.jpegQuality, 0, 2)];
  }
  static constexpr const char* kSize[] = {"0", "2", "4"};
  command += "#";
  command += kSize[std::clamp(c.imageSize, 0, 2)];
  command += "#";
  command += c.range == 1 ? "C" : "F";
  if (c.thumbnailType == 1) command += "#0";
  if (c.thumbnailType == 2) command += "#2";
  return command;
}

std::string BuildTestCommand(bool areaTest, bool largerForm) {
  // The area test wins: largerForm has no effect with it.
  if (areaTest) return "IMAGEOUT#B#0#F#2#L";
  return largerForm ? "IMAGEOUT#B#7#F#4#D" : "IMAGEOUT#B#0#F#2#D";
}

int ExpectedImageSize(int imageSizeType, const CaptureChoice& c) {
  const int pixels = imageSizeType == 1 ? 360960 : imageSizeType == 2 ? 480000 : 307200;
  // Each JPEG base is a sixth of the pixel count above, for example 307200 / 6 = 51200.
  const int jpeg = imageSizeType == 1 ? 60160 : imageSizeType == 2 ? 80000 : 51200;
  const int size = std::clamp(c.imageSize, 0, 2);
  if (c.imageType == 0) {
    static constexpr int kBmp[] = {1, 4, 16};
    return pixels / kBmp[size];
  }
  // At full size a VGA camera gives 12800 for Low, 25600 for Normal and 51200 for High.
  switch (std::clamp(c.jpegQuality, 0, 2)) {
    case 0: {
      static constexpr int kLow[] = {4, 16, 64};
      return jpeg / kLow[size];
    }
    case 1:
      // Half the base first, then a quarter or a sixteenth of that.
      return size == 0 ? jpeg / 2 : (jpeg / 2) / (size == 1 ? 4 : 16);
    default: {
      static constexpr int kHigh[] = {1, 4, 16};
      return jpeg / kHigh[size];
    }
  }
}

PictureKind MarkedPicture(std::span<const uint8_t> file, uint32_t bmpSize,
                          std::string_view jpegMarker, bool jpegStart) {
  if (file.size() >= 6 && file[0] == 'B' && file[1] == 'M') {
    // The size field is little-endian: F6 16 00 00 reads as 5878. It is compared as declared in
    // the header, not with the number of bytes received. The top byte is widened to unsigned
    // first, so the shift cannot run into a sign bit.
    const uint32_t size = file[2] | file[3] << 8 | file[4] << 16 | uint32_t{file[5]} << 24;
    if (size == bmpSize) return PictureKind::Bmp;
  }
  const bool started = !jpegStart || (file.size() >= 2 && file[0] == 0xFF && file[1] == 0xD8);
  // An empty marker would match at position 0 and turn every JPEG into a thumbnail, so it is ruled
  // out first.
  if (started && !jpegMarker.empty()) {
    for (size_t pos = 0; pos <= 99 && pos + jpegMarker.size() <= file.size(); ++pos)
      if (std::memcmp(file.data() + pos, jpegMarker.data(), jpegMarker.size()) == 0)
        return PictureKind::Jpeg;
  }
  return PictureKind::None;
}

PictureKind CaptureThumbnail(std::span<const uint8_t> file, int imageSizeType,
                             const PictureToolRules& rules, std::string_view modelMark) {
  static constexpr uint32_t kBmpSizes[] = {5878, 6838, 7990};
  // The result indexes the tables unchecked and has to stay within 0 to 2.
  const int camera = rules.Camera(imageSizeType);
  const bool ofModel = rules.jpegThumbnailMarks[camera].empty();
  // If modelMark is empty too, only the BMP size can identify a thumbnail.
  const std::string_view mark = ofModel ? modelMark : rules.jpegThumbnailMarks[camera];
  const bool alone =
      ofModel && !rules.markWithoutJpegStart.empty() && mark == rules.markWithoutJpegStart;
  return MarkedPicture(file, kBmpSizes[camera], mark, !alone);
}

PictureKind ScanTestPicture(std::span<const uint8_t> file, int imageSizeType,
                            std::string_view vgaMark) {
  if (imageSizeType == 1) return MarkedPicture(file, 6838, "THUMB");
  return MarkedPicture(file, 5878, vgaMark);
}

std::string ThumbnailPath(const std::string& dataFolder, PictureKind kind) {
  return (std::filesystem::path(dataFolder) /
          (kind == PictureKind::Jpeg ? "Thumb.jpg" : "Thumb.bmp"))
      .string();
}

// Compares normalised path text, so neither file has to exist: with the folder "data",
// "data/x/../Thumb.jpg" counts as the thumbnail.
bool IsThumbnailPath(const std::string& path, const std::string& dataFolder) {
  namespace fs = std::filesystem;
  const fs::path chosen = fs::path(path).lexically_normal();
  for (PictureKind kind : {PictureKind::Bmp, PictureKind::Jpeg})
    if (chosen == fs::path(ThumbnailPath(dataFolder, kind)).lexically_normal()) return true;
  return false;
}

}  // namespace tarnel
