#pragma once
// Whether the magic key's function can work with the trigger's reading
// mode; the trigger page and the window ask the same rule.
#include "settings/core/record/settings_record.h"

namespace tarnel {

inline bool ModeCombinationAllowed(const SETTINGS& s, int readingMode, int magicKeyFunction) {
  // Reading on/off may be tied to the continuous modes only.
  if (magicKeyFunction == 2 && s.Magickey.availMagicReadonoffContonly && readingMode != 3 &&
      readingMode != 4)
    return false;
  // Switching the auto sense makes no sense while auto sense or hands-free reads.
  if (magicKeyFunction == 6 && (readingMode == 5 || readingMode == 6)) return false;
  return true;
}

}  // namespace tarnel
