#pragma once
#include "settings/core/family_profile.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// Fresh record: all zero, RS-232C, empty strings, code marks empty (255),
// code-type references -1, every availability byte 0.
bool InitSettings(SETTINGS& settings, const FamilyProfile& family);

}  // namespace tarnel
