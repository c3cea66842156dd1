/*
 * Maps each trigger mode to the record's availability keys; the first-mode search asks the same
 * switch, so both agree.
 */
#include "settings/core/checks/trigger_modes.h"

namespace tarnel {

bool TriggerModeOffered(const SETTINGS& s, int mode) {
  const auto& t = s.Triger;
  switch (mode) {
    case 0:
      // Keys ending in "Off" withdraw a mode, the others add one: with all keys zero, modes 0, 1,
      // 2 and 5 are offered.
      return !t.availAutoOffOff;
    case 1:
      return !t.availMomentaryOff;
    case 2:
      return !t.availAlternateOff;
    case 3:
      return t.availContinuous1;
    case 4:
      return t.availContinuous2;
    case 5:
      return !t.availAutoSenseOff;
    case 6:
      return t.availStandMode || t.availIndirect;
    case 7:
      return t.availMomentaryR;
  }
  return false;
}

int FirstOfferedTriggerMode(const SETTINGS& s) {
  for (int mode = 0; mode < kTriggerModeCount; ++mode)
    if (TriggerModeOffered(s, mode)) return mode;
  return 0;
}

}  // namespace tarnel
