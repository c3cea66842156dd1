#pragma once
// What the picture tools (image capture, scan test) do differently in each
// family's library on the link they run on. The defaults are the reference
// tools'; each family's folder holds its values.
#include <array>
#include <cstddef>
#include <string_view>

namespace tarnel {

struct PictureToolRules {
  // Bytes the "VER" handshake collects; more fails it.
  unsigned replyBytes = 8000;
  // The camera (0 VGA, 1 WVGA, 2 SVGA) of image size types 0, 1 and 2.
  std::array<int, 3> cameraOfSizeType = {0, 1, 2};
  // The mark a JPEG thumbnail carries in its first 100 bytes, by camera;
  // empty: the mark of the reader's model (the link's thumbnail mark, which
  // the window sets by model and camera).
  std::array<std::string_view, 3> jpegThumbnailMarks = {"THUMB", "THUMB", "THUMB"};
  // Bytes of each scan-test file read for its result and figures.
  size_t scanTestDataBytes = 1024;
  // The letters that open an item of a scan-test file ('D' the result, 'L'
  // 'R' 'C' 'P' lines, rectangles, cross marks and points, 'S' and 'E' its
  // start and end); a token ending in any other letter is no item.
  std::string_view scanTestFigureLetters = "CDELPRS";
  // A capture's thumbnail with this model mark is a JPEG one by the mark
  // alone: those readers do not begin it with the JPEG start bytes.
  std::string_view markWithoutJpegStart;
  // Does the capture's handshake send the header, "VER" and each terminator
  // byte as writes of their own? Default no: the framed command in one
  // write. Family A answers yes (family B, which takes family A's rules,
  // answers no again).
  bool separateHandshake = false;

  // The camera the tools reckon with.
  int Camera(int imageSizeType) const {
    return imageSizeType >= 0 && imageSizeType <= 2 ? cameraOfSizeType[imageSizeType] : 0;
  }
};

}  // namespace tarnel
