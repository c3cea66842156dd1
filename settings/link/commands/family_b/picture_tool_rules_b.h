#pragma once
// Family B's picture tools: family A's, with the fixed mark of its VGA
// thumbnails and the handshake in one write.
#include "settings/link/commands/family_a/picture_tool_rules_a.h"

namespace tarnel {

inline PictureToolRules PictureToolRulesB() {
  PictureToolRules rules = PictureToolRulesA();
  rules.vgaJpegThumbnailMark = "41X_T";
  rules.thumbnailMarkOfModel = false;
  rules.separateHandshake = false;
  return rules;
}

}  // namespace tarnel
