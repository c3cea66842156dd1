/*
 * Gives code for the trigger page compile-time handles on the fields of the Triger block and the
 * ids of the controls that show them. The two meet in the mode table: a radio's index there is the
 * mode CheckedMode returns, so the order of the table carries meaning. Everything is inline, so
 * several sources can include the header without defining anything twice.
 */
#pragma once
// The trigger page's fields and controls that every family's form of the
// page shares, and the mode its radios hold.
#include <iterator>

#include "settings/core/record/field_ref.h"
#include "settings/pages/framework/page_controls.h"

namespace tarnel::trigger_page {

inline constexpr auto kMode = Field<&SETTINGS::Triger, &TrigerValues::mode>();
inline constexpr auto kStand = Field<&SETTINGS::Triger, &TrigerValues::standOperation>();
inline constexpr auto kIfSwitch = Field<&SETTINGS::Triger, &TrigerValues::ifSwitchAtPowerOn>();
inline constexpr auto kLevel = Field<&SETTINGS::Triger, &TrigerValues::sensitivity>();
inline constexpr auto kError = Field<&SETTINGS::Triger, &TrigerValues::errorOnFail>();
inline constexpr auto kOneShot = Field<&SETTINGS::Triger, &TrigerValues::oneShot>();
inline constexpr auto kOneShotTime = Field<&SETTINGS::Triger, &TrigerValues::oneShotTime>();
inline constexpr auto kStandSwitch = Field<&SETTINGS::Triger, &TrigerValues::autoSenseSwitch>();
inline constexpr auto kStandTime = Field<&SETTINGS::Triger, &TrigerValues::autoSenseTime>();
inline constexpr auto kPowerSave = Field<&SETTINGS::Triger, &TrigerValues::autoSensePowerSave>();
inline constexpr auto kPresentation = Field<&SETTINGS::Triger, &TrigerValues::presentation>();

// The mode radios in value order.
inline constexpr int kModeRadios[] = {1111, 1112, 1113, 1171, 1172, 1019, 1119, 1120};
inline constexpr int kModeGroup = 1153;
inline constexpr int kOneShotRadio = 1431;
inline constexpr int kStandManual = 1435, kStandAutoSwitch = 1436;
inline constexpr int kPowerOff = 1025, kPowerOn = 1026, kPowerSlider = 1374;

inline constexpr int kLevelGroup[] = {1129, 1011, 1012, 1013};
inline constexpr int kErrorGroup[] = {1222, 1006, 1007};
// Ends with 1431, which is also kOneShotRadio, so a new id for that radio has to go in at both
// places.
inline constexpr int kAutoOffGroup[] = {1429, 1430, 1431};
inline constexpr int kOneShotTimeControls[] = {1433, 1379};
inline constexpr int kPowerGroup[] = {1375, 1025, 1026, 1374, 1376, 1377, 1378};
inline constexpr int kStandTimeControls[] = {1003, 1380};
inline constexpr int kPresentationGroup[] = {1443, 1444};
inline constexpr int kHandsFreeGroup[] = {1287, 1008, 1009};

// The mode of the checked mode radio, -1 when none is.
inline int CheckedMode(const PageControls& c) {
  // With only 1171 checked the loop stops at index 3 and returns mode 3. Were several checked, the
  // lowest index would win.
  for (int mode = 0; mode < static_cast<int>(std::size(kModeRadios)); ++mode)
    if (c.Checked(kModeRadios[mode])) return mode;
  // Not a valid index, so a caller tests for it first.
  return -1;
}

}  // namespace tarnel::trigger_page
