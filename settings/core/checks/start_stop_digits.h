#pragma once
// Minimum readable digits of Codabar and Code 39 while their start/stop codes
// are transmitted: such readers need at least 3 digits, else 1; at most 99.
// The checks work on the record: a pair outside its bounds takes the
// reference record's values (the minimum raised to its lower bound), and
// the check answers false.
#include "settings/core/record/settings_record.h"

namespace tarnel {

// Code types of the multi-line reading rows.
inline constexpr int kStackedCodabar = 12;
inline constexpr int kStackedCode39 = 13;

bool CheckCodabarMinDigits(SETTINGS& s, const SETTINGS& reference);
bool CheckCode39MinDigits(SETTINGS& s, const SETTINGS& reference);
// The multi-line rows of one code type (the third only while it is in use);
// `fixedBounds`: models whose rows need 3 digits for Codabar and 1 for
// Code 39 whatever the symbology page says.
bool CheckStackedMinDigits(SETTINGS& s, const SETTINGS& reference, int codeType, bool fixedBounds);

}  // namespace tarnel
