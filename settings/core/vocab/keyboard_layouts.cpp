/*
 * Builds the layout text ids for one link, then looks the stored keyboard type up in the list
 * built for the record's own link.
 */
#include "settings/core/vocab/keyboard_layouts.h"

#include "settings/core/record/record_roles.h"

namespace tarnel {

std::vector<int> KeyboardLayoutTextIds(const SETTINGS& s, int link) {
  std::vector<int> ids{10165, 10166, 10167, 10168, 10169, 10170, 10171};
  // Czech takes index 7 when present, so the pair added after it starts at 8 instead of 7.
  if (s.Keyboard.availCzech) ids.push_back(11667);
  if (link != 0) {
    ids.insert(ids.end(), {kLayoutIbm5576A, kLayoutIbm5576B});
  } else if (s.Keyboard.availUtf) {
    ids.insert(ids.end(), {kLayoutSjisUtf16, kLayoutUtf8Utf16});
  }
  return ids;
}

bool ChosenLayoutConvertsToUtf16(const SETTINGS& s) {
  const std::vector<int> ids = KeyboardLayoutTextIds(s, roles::LinkType(s));
  const int type = s.Keyboard.keyboardType;
  if (type < 0 || type >= static_cast<int>(ids.size())) return false;
  return ids[type] == kLayoutSjisUtf16 || ids[type] == kLayoutUtf8Utf16;
}

}  // namespace tarnel
