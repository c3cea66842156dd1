#pragma once
// Which trigger modes a model offers, shared by the trigger page and the
// default files (a default mode the model does not offer shows no radio).
#include "settings/core/record/settings_record.h"

namespace tarnel {

inline constexpr int kTriggerModeCount = 8;

// Mode values: 0 auto-off, 1 momentary, 2 alternate, 3 continuous 1,
// 4 continuous 2, 5 auto sense, 6 stand / indirect, 7 momentary (R).
bool TriggerModeOffered(const SETTINGS& s, int mode);
// The first mode the model offers, in value order; 0 when it offers none.
int FirstOfferedTriggerMode(const SETTINGS& s);

}  // namespace tarnel
