#pragma once
// Family A's picture tools: short "VER" replies, no SVGA camera, short
// scan-test files without cross marks, the thumbnail mark of the reader's
// model, and a handshake written piece by piece.
#include "settings/link/picture_tool_rules.h"

namespace tarnel {

inline PictureToolRules PictureToolRulesA() {
  return {.replyBytes = 3000,
          .svgaCamera = false,
          .scanTestDataBytes = 300,
          .scanTestCrosses = false,
          .thumbnailMarkOfModel = true,
          .separateHandshake = true};
}

}  // namespace tarnel
