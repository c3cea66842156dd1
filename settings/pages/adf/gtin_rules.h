#pragma once
// Behaviour of the GTIN conversion page that no shared binding kind covers.
#include "settings/pages/framework/binding.h"

namespace tarnel {

namespace gtin_ctl {
inline constexpr int kSwitchGroup = 1139;
inline constexpr int kDisabled = 1045;
inline constexpr int kEnabled = 1046;
inline constexpr int kToEanGroup = 1140;
inline constexpr int kToEan14 = 1047;
inline constexpr int kToEan13 = 1048;
inline constexpr int kToEanNone = 1051;
inline constexpr int kToGtinGroup = 1141;
inline constexpr int kToGtin16 = 1049;
inline constexpr int kToGtin14 = 1050;
inline constexpr int kToGtinNone = 1052;
inline constexpr int kPiGroup = 1269;
inline constexpr int kPi = 1270;
}  // namespace gtin_ctl

// Switching the conversion on or off: the page's tree icon follows at once,
// and switching it on ends an ADF edit mode (with a warning), because the
// reader cannot do both.
BindingPtr GtinSwitch();
// The package indicator: one digit; while the conversion is on, leaving the
// page needs exactly one digit in the box.
BindingPtr PackageIndicator(FieldRef field);

}  // namespace tarnel
