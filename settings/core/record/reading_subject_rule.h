#pragma once
// Family D's reading subject where the model also offers the illumination
// LED control: the reader keeps the subject in the LED's bits, so the LED's
// choice decides what the subject is. The page, the listing and the printed
// report all show the subject by this one rule.
#include "settings/core/record/settings_record.h"

namespace tarnel {

inline bool LedDecidesReadingSubject(const SETTINGS& s) {
  return s.ReadTarget.availRead == 1 && s.Light.availMode == 1 &&
         s.Light.availLightControlDisable != 1;
}

// The subject the LED's bits read as (always off: a display, automatic:
// both, always on: paper); bits the subject has no value for leave it. A
// display is a subject only where the model's definition offers it;
// elsewhere an LED that stays off reads codes on a display and on paper.
inline int SubjectOfLed(const SETTINGS& s) {
  const int bits = s.Light.availOnRead == 1 && s.Light.led == 2 ? 3 : s.Light.led & 3;
  switch (bits) {
    case 0:
      return s.ReadTarget.availLcd == 1 ? 2 : 0;
    case 1:
      return 0;
    case 2:
      return 1;
    default:
      return s.ReadTarget.subject;
  }
}

// The subject the reader keeps for this record.
inline int ReadingSubjectKept(const SETTINGS& s) {
  return LedDecidesReadingSubject(s) ? SubjectOfLed(s) : s.ReadTarget.subject;
}

}  // namespace tarnel
