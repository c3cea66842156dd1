#pragma once
// The reader's picture commands and files: the capture and scan-test command
// texts, the size a picture is expected to have, and which received files are
// thumbnails (or scan-test pictures) rather than the picture asked for.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "settings/link/picture_tool_rules.h"

namespace tarnel {

struct CaptureChoice {
  int imageType = 0;      // 0 BMP, 1 JPEG
  int range = 0;          // 0 full field of view, 1 centre
  int thumbnailType = 0;  // 0 BMP thumbnail, 1 none, 2 JPEG thumbnail
  int imageSize = 0;      // 0 1/1, 1 1/4, 2 1/16
  int jpegQuality = 1;    // 0 Low, 1 Normal, 2 High
};

// "IMAGEOUT#B#0#F", "IMAGEOUT#J#2#C#0", ...
std::string BuildCaptureCommand(const CaptureChoice& choice);
// "IMAGEOUT#B#0#F#2#L" with an area test, else "...#D"; a reader that
// sends its test pictures in the larger form asks "IMAGEOUT#B#7#F#4#D".
std::string BuildTestCommand(bool areaTest, bool largerForm = false);
// Bytes the picture is expected to have, by camera (0 VGA, 1 WVGA, 2 SVGA;
// any other value VGA); it only feeds the progress display.
int ExpectedImageSize(int imageSizeType, const CaptureChoice& choice);

enum class PictureKind { None, Bmp, Jpeg };

// A BMP of exactly `bmpSize` bytes (by its header), or a JPEG with `marker`
// starting at one of the positions 0 to 99 (after the JPEG start bytes
// unless `jpegStart` is false). The scans stay within the file.
PictureKind MarkedPicture(std::span<const uint8_t> file, uint32_t bmpSize,
                          std::string_view jpegMarker, bool jpegStart = true);
// A thumbnail of the capture: 5,878 / 6,838 / 7,990-byte BMP or a JPEG with
// "THUMB" (a VGA camera's with the family's mark), by the family's camera;
// where the family marks thumbnails by model, a JPEG with `modelMark`
// (without the start bytes for the family's mark that stands alone).
PictureKind CaptureThumbnail(std::span<const uint8_t> file, int imageSizeType,
                             const PictureToolRules& rules = {}, std::string_view modelMark = {});
// A picture of the scan test: WVGA 6,838-byte BMP or "THUMB" JPEG; others
// 5,878-byte BMP or a JPEG with `vgaMark` ("41X_T" unless the model's own).
PictureKind ScanTestPicture(std::span<const uint8_t> file, int imageSizeType,
                            std::string_view vgaMark = "41X_T");

// "Thumb.bmp" or "Thumb.jpg" in the data folder.
std::string ThumbnailPath(const std::string& dataFolder, PictureKind kind);
// True when `path` names one of the two thumbnail files of the data folder.
bool IsThumbnailPath(const std::string& path, const std::string& dataFolder);

}  // namespace tarnel
