#pragma once
// The pictures the simulated reader's camera sends: real grey BMP and JPEG
// files of the camera's sizes, thumbnails of the sizes the tool recognises,
// and scan-test pictures carrying their result and figures.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

using Picture = std::vector<uint8_t>;

// An 8-bit grey BMP (1,078-byte header with palette); `width` a multiple of 4.
Picture GreyBmp(int width, int height, int seed);
// A baseline grey JPEG; `comment` (when not empty) goes into a comment
// segment right after the JFIF header, within the file's first 100 bytes.
Picture GreyJpeg(int width, int height, int quality, std::string_view comment, int seed);

struct CameraSize {
  int width;
  int height;
};
// 0 VGA 640x480, 1 WVGA 752x480, 2 SVGA 800x600 (others VGA).
CameraSize CameraOf(int imageSizeType);

// A scan-test picture: the test window's area at scale 1, 376x240 for
// WVGA, 320x240 for the others.
CameraSize ScanTestPictureOf(int imageSizeType);

// The files one "IMAGEOUT#..." command makes the reader send, in order;
// empty for a command it does not understand. A JPEG thumbnail carries
// `jpegThumbnailMark`.
std::vector<Picture> CapturePictures(std::string_view command, int imageSizeType,
                                     std::string_view jpegThumbnailMark = "THUMB");
// The pictures of a scan test: `count` JPEG pictures with `testData`, then a
// file that is no picture, which ends the test; a VGA camera's carry
// `vgaMark`.
std::vector<Picture> ScanTestPictures(int imageSizeType, int count, std::string_view testData,
                                      std::string_view vgaMark = "41X_T");

}  // namespace sim
