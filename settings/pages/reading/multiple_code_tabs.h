#pragma once
// The codes of multiple-code reading, edited one tab at a time: a working
// copy of the eight codes and of the separator lives from a load to a store,
// the controls of the tab page show the current tab's code, and a tab whose
// range is refused or overlaps another code's is selected again.
#include "settings/pages/framework/binding.h"

namespace tarnel::multi_code {

// Control ids of the page.
inline constexpr int kReadingGroup = 1139, kDisabled = 1045, kEnabled = 1046;
inline constexpr int kIndividualGroup = 1550, kIndividualOff = 1551, kIndividualOn = 1552;
inline constexpr int kCountGroup = 1538, kCount = 1539;
inline constexpr int kNumbers[8] = {1535, 1536, 1537, 1507, 1508, 1509, 1510, 1511};
inline constexpr int kCodeNames[8] = {1532, 1533, 1534, 1032, 1033, 1034, 1035, 1036};
inline constexpr int kFormatGroup = 1141, kComma = 1079, kHeadTerm = 1080, kUserDefined = 1238;
inline constexpr int kSeparatorGroup = 1531, kSeparator1 = 1544, kSeparator2 = 1429;
inline constexpr int kSeparatorSelect = 1541, kSeparatorClear = 1542;
inline constexpr int kTabs = 1530, kCodeGroup = 1528, kTypeGroup = 1165, kSymbology = 1002;
inline constexpr int kHeading1 = 1545, kHeading2 = 1546, kHeadingSelect = 1547,
                     kHeadingClear = 1548;
inline constexpr int kRangeGroup = 1164, kMinLabel = 1145, kMaxLabel = 1146;
inline constexpr int kMin = 1026, kMax = 1027;
inline constexpr int kTimerGroup = 1446, kTimer = 1015, kTimerSpin = 1448, kTimerUnit = 1447;
inline constexpr int kNote = 1190;

inline constexpr int kCodes = 8;

// The tabs, the code list, the symbology list, the headings, the ranges and
// the separator, and the page check. Declared after the radios, the number
// of codes and the timer, whose controls it reads.
BindingPtr CodeTabs();

}  // namespace tarnel::multi_code
