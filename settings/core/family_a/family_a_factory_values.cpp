#include "settings/core/family_a/family_a_profile.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// Family A's readers start with the values their pages restore: the A/D
// conversion's references, the read mode's times (x 100 ms; ms for the
// delay), the output signal's length and delay; and keep a code from being
// read twice for a second, also where the block has no byte for it. (The
// line they leave the factory on is every family's.)
void ApplyFamilyAFactoryValues(SETTINGS& s) {
  if (s.ADChange.upper == 0 && s.ADChange.lower == 0) {
    s.ADChange.upper = 174;
    s.ADChange.lower = 46;
  }
  for (int32_t* time :
       {&s.ReadMode.secondScanPrevention, &s.ReadMode.triggerDelay, &s.ReadMode.oneShotTime})
    if (*time == 0) *time = 10;
  if (s.OutTerminal.outputTime == 0) s.OutTerminal.outputTime = 500;    // ms
  if (s.OutTerminal.outputDelay == 0) s.OutTerminal.outputDelay = 100;  // ms
  if (s.Read2prevent.period == 0 && s.Read2prevent.doubleReadEnabled == 0)
    s.Read2prevent.period = 10;  // x 100 ms
}

}  // namespace tarnel
