#pragma once
// The keyboard layouts a model lists for its link, in list order: the
// keyboard type setting is an index into this list.
#include <vector>

#include "settings/core/record/settings_record.h"

namespace tarnel {

inline constexpr int kLayoutIbm5576A = 10172, kLayoutIbm5576B = 10173;
inline constexpr int kLayoutSjisUtf16 = 11733, kLayoutUtf8Utf16 = 11734;

// The text ids of the layouts: the model adds Czech, a serial or Bluetooth
// link the two IBM 5576 layouts, a USB link with UTF the two UTF-16
// conversions. `link` is the interface type (0 USB).
std::vector<int> KeyboardLayoutTextIds(const SETTINGS& s, int link);

// The layout chosen for the record's own link converts to UTF-16.
bool ChosenLayoutConvertsToUtf16(const SETTINGS& s);

}  // namespace tarnel
