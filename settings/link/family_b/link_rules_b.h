#pragma once
// Family B's link: family A's, with the Bluetooth port kept open across
// operations and two thumbnail BMP sizes.
#include "settings/link/commands/family_b/picture_tool_rules_b.h"
#include "settings/link/family_a/link_rules_a.h"

namespace tarnel {

inline LinkFamilyRules LinkRulesB() {
  LinkFamilyRules rules = LinkRulesA();
  rules.keepBluetoothOpen = true;
  rules.thumbnailBmpSizes = {5878, 6838, 5878};
  rules.tools = PictureToolRulesB();
  return rules;
}

}  // namespace tarnel
