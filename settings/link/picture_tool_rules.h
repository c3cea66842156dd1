#pragma once
// What the picture tools (image capture, scan test) do differently in each
// family's library on the link they run on. Family D's values are the
// defaults.
#include <cstddef>
#include <string_view>

namespace tarnel {

struct PictureToolRules {
  // Bytes the "VER" handshake collects; more fails it.
  unsigned replyBytes = 8000;
  // The mark a JPEG thumbnail from a VGA camera carries in its first 100
  // bytes; the other cameras' thumbnails carry "THUMB".
  std::string_view vgaJpegThumbnailMark = "THUMB";
  // Image size type 2 is an SVGA camera; without it every type but WVGA is
  // taken as VGA.
  bool svgaCamera = true;
  // Bytes of each scan-test file read for its result and figures.
  size_t scanTestDataBytes = 1024;
  // The scan test draws cross marks; without them a "C" token is no letter.
  bool scanTestCrosses = true;
  // A capture's thumbnail carries the mark of the reader's model (the link's
  // thumbnail mark, which the window sets by model and camera) instead.
  bool thumbnailMarkOfModel = false;
  // A capture's thumbnail with this model mark is a JPEG one by the mark
  // alone: those readers do not begin it with the JPEG start bytes.
  std::string_view markWithoutJpegStart;
  // The capture's handshake sends the header, "VER" and each terminator byte
  // as writes of their own.
  bool separateHandshake = false;

  // The camera the tools reckon with: 0 VGA, 1 WVGA, 2 SVGA.
  int Camera(int imageSizeType) const {
    if (imageSizeType == 1) return 1;
    return imageSizeType == 2 && svgaCamera ? 2 : 0;
  }

  static PictureToolRules FamilyD() { return {}; }
  static PictureToolRules FamilyA() {
    return {.replyBytes = 3000,
            .svgaCamera = false,
            .scanTestDataBytes = 300,
            .scanTestCrosses = false,
            .thumbnailMarkOfModel = true,
            .markWithoutJpegStart = "P52_T",
            .separateHandshake = true};
  }
  static PictureToolRules FamilyB() {
    return {.replyBytes = 3000,
            .vgaJpegThumbnailMark = "41X_T",
            .svgaCamera = false,
            .scanTestDataBytes = 300,
            .scanTestCrosses = false};
  }
};

}  // namespace tarnel
