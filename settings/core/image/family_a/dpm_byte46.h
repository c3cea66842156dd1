#pragma once
// Byte 46 of family A's block holds the binary conversion, the DPM
// brightness mode and the DPM read mode. A manual DPM read mode is written
// last: it sets the brightness mode's bit and puts its condition's code in
// the threshold's bits, so the pages of those two show what it writes.
#include "settings/core/record/settings_record.h"

namespace tarnel {

bool DpmReadModeWritesByte46(const SETTINGS& s);
// A manual condition's code in bits 4-7: 2, 6, 10 or 14 (6 for others).
int DpmConditionCode(int condition);

}  // namespace tarnel
