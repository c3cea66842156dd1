#pragma once
// Family A's picture tools: short "VER" replies, no SVGA camera (type 2 is
// taken as VGA), short scan-test files without cross marks, the thumbnail
// mark of the reader's model, and a handshake written piece by piece.
#include "settings/link/picture_tool_rules.h"

namespace tarnel {

inline PictureToolRules PictureToolRulesA() {
  return {.replyBytes = 3000,
          .cameraOfSizeType = {0, 1, 0},
          .jpegThumbnailMarks = {},
          .scanTestDataBytes = 300,
          .scanTestFigureLetters = "DELPRS",
          .markWithoutJpegStart = "P52_T",
          .separateHandshake = true};
}

}  // namespace tarnel
