#pragma once
// The pixel size of a picture file from the reader (BMP or JPEG header), and
// the size the model's camera gives for a capture choice.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "settings/link/commands/image_capture_rules.h"

namespace tarnel {

struct PictureSize {
  int width = 0;
  int height = 0;
  bool operator==(const PictureSize&) const = default;
};

// From a BMP's information header or a JPEG's frame header; none for any
// other file or one cut short before its size.
std::optional<PictureSize> PictureSizeOf(std::span<const uint8_t> file);

// How many of the received bytes are the picture itself: a BMP by its file
// header's size, a JPEG through its end marker. The transfer pads a file to
// whole blocks; a file of another kind, or one whose end cannot be told,
// keeps every byte.
size_t PictureFileLength(std::span<const uint8_t> received);

// The camera's full size (0 VGA 640x480, 1 WVGA 752x480, 2 SVGA 800x600, any
// other VGA), halved for 1/4 and quartered for 1/16.
PictureSize CapturedPictureSize(int imageSizeType, const CaptureChoice& choice);

// "640 x 480".
std::string PictureSizeText(const PictureSize& size);

}  // namespace tarnel
