#pragma once
// Whether the reader sends its data as a keyboard. The pages and the window
// ask the same question: data verification there needs a preset.
#include "settings/core/family_profile.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// The link can send as a keyboard: USB or Bluetooth on a model with the
// keyboard interface, or any Bluetooth link where the family's HID profile
// is one.
bool KeyboardSide(const FamilyProfile& family, const SETTINGS& s);

// The keyboard side with the keyboard chosen.
bool KeyboardOutput(const FamilyProfile& family, const SETTINGS& s);

}  // namespace tarnel
