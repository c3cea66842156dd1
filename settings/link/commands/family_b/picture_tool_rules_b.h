#pragma once
// Family B's picture tools: family A's, with fixed thumbnail marks (its own
// on the VGA camera) and the handshake in one write.
#include "settings/link/commands/family_a/picture_tool_rules_a.h"

namespace tarnel {

inline PictureToolRules PictureToolRulesB() {
  PictureToolRules rules = PictureToolRulesA();
  rules.jpegThumbnailMarks = {"41X_T", "THUMB", "THUMB"};
  rules.separateHandshake = false;
  return rules;
}

}  // namespace tarnel
