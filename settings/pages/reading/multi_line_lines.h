#pragma once
// The three lines of the multi-line reading page: each line's symbology
// list, its two heading characters and its readable digits, and the page's
// check over the lines in use.
#include <array>

#include "settings/pages/framework/binding.h"

namespace tarnel::multi_line {

inline constexpr int kDisabled = 1045, kEnabled = 1046;
inline constexpr int kTwoLines = 1077, kThreeLines = 1078;

struct LineControls {
  int group, codeGroup, list;
  std::array<int, 2> heading;
  int select, clear;
  int digitGroup, minLabel, minBox, maxLabel, maxBox;
};

inline constexpr std::array<LineControls, 3> kLines = {{
    {1142, 1229, 1230, {1015, 1018}, 1026, 1027, 1147, 1237, 1235, 1238, 1236},
    {1143, 1231, 1232, {1016, 1019}, 1028, 1029, 1150, 1148, 1072, 1149, 1073},
    {1144, 1233, 1234, {1017, 1020}, 1030, 1031, 1153, 1151, 1074, 1152, 1075},
}};

// A line's digit range: the lowest minimum, the highest maximum and the
// values a refused field falls back to.
struct DigitLimits {
  int lowest;
  int highest;
  int defaultMin, defaultMax;
};
DigitLimits GetDigitLimits(int code, const SETTINGS& reference);

// Codes without a digit range of their own (the UPC/EAN family, none).
bool HasDigitRange(int code);

// A family's digit range of a line, from the model defaults, the current
// record and the applied model.
using LineLimits = DigitLimits (*)(int code, const SETTINGS& reference, const SETTINGS& current,
                                   const PageModel& model);

// The lines' binding; without limits, GetDigitLimits.
BindingPtr Lines(LineLimits limits = nullptr);

}  // namespace tarnel::multi_line
