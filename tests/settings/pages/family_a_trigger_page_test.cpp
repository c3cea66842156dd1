// Family A's trigger page: the modes a model offers and their order, the
// groups each mode shows, the notes by series and the settings of other
// pages a mode changes.
#include <gtest/gtest.h>

#include <algorithm>

#include "settings/core/strings/family_a_ids.h"
#include "tests/settings/pages/family_a_form_rig.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using testing::FamilyAFormRig;

// The tests fill the host's settings, open the trigger page for a series and compare the radios,
// groups, notes and message boxes with what the mode calls for. TriggerRig offers the keys shared
// by the tests, and each test adds its own before Open, because the page takes them in there. Some
// tests then click a mode radio and look either at the page, at Stored for what it would save, or
// at host.current for settings that the click changed directly. The number passed to Open selects
// the link, with 0 used for a wired one and 2 for Bluetooth.
constexpr int kModeRadios[] = {1111, 1112, 1113, 1171, 1172, 1019, 1119, 1120};
constexpr int kDark[] = {1488, 1489, 1490};

// The note texts have a placeholder that is filled with text 10119, so the expected string has to
// be formatted the same way before it is compared with the page.
std::string ModeNote(int id) {
  return plat::FormatMessageText(FixtureText('A', id), {FixtureText('A', 10119)});
}

// Offers the mode choice, hands-free, both press groups and the other common options. Keys that
// change the list of modes, such as availStandMode and availMomentaryR, are left to the tests that
// need them.
struct TriggerRig : FamilyAFormRig {
  explicit TriggerRig(const std::string& series = "RV41XS")
      : FamilyAFormRig(PageId::Triger, series) {
    auto& t = host.current.Triger;
    t.availMode = 1;
    t.availHandsFree = 1;
    t.availAutopowlevel = 1;
    t.availNgErrsend = 1;
    t.availOneshot = 1;
    host.current.TrigerA.availFullpress = 1;
    host.current.TrigerA.availHalfpress = 1;
  }
  // The shown mode radios from the top down.
  std::vector<int> ModesInOrder() const {
    std::vector<int> shown;
    for (int id : kModeRadios)
      if (Shown(id)) shown.push_back(id);
    // The id table is not in screen order, so the shown radios are sorted by their y position. For
    // example, 1019 stands sixth in kModeRadios but comes first in the three-mode list.
    std::sort(shown.begin(), shown.end(),
              [&](int a, int b) { return page->Control(a)->y() < page->Control(b)->y(); });
    return shown;
  }
};

TEST(FamilyATriggerPage, WithoutTheSwitchModesAutoSenseComesFirstThenTheContinuousModes) {
  TriggerRig rig;
  auto& t = rig.host.current.Triger;
  // With these three keys set and no stand or momentary key added, only three of the eight radios
  // remain.
  t.availAutoOffOff = t.availMomentaryOff = t.availAlternateOff = 1;
  rig.Open();
  EXPECT_EQ(rig.ModesInOrder(), (std::vector<int>{1019, 1171, 1172}));

  TriggerRig usual;
  usual.host.current.Triger.availStandMode = 1;
  usual.host.current.Triger.availMomentaryR = 1;
  usual.Open();
  EXPECT_EQ(usual.ModesInOrder(),
            (std::vector<int>{1111, 1112, 1120, 1113, 1171, 1172, 1019, 1119}));
  // The three-mode list stands further apart than the full one.
  const int wide = rig.page->Control(1171)->y() - rig.page->Control(1019)->y();
  // Each step is taken between the two topmost radios of its own list: 1019 to 1171 in the short
  // one, 1111 to 1112 in the full one.
  const int usualStep = usual.page->Control(1112)->y() - usual.page->Control(1111)->y();
  EXPECT_GT(wide, usualStep);
}

TEST(FamilyATriggerPage, DarkLevelsNeedTheDpmKeyAndTheServiceOptionsEvenInAutoSense) {
  struct Case {
    uint8_t dpm;
    bool service;
    bool dark;
  };
  for (const Case& c :
       {Case{0, false, false}, Case{1, false, false}, Case{0, true, false}, Case{1, true, true}}) {
    TriggerRig rig;
    rig.host.current.FamilyA.availMagicAutosensedpm = c.dpm;
    rig.host.serviceOptions = c.service;
    // Mode 5 is auto sense. Control 1011 must be shown in all four cases, so a missing dark level
    // cannot be put down to the mode's controls being hidden altogether.
    rig.host.current.Triger.mode = 5;
    rig.Open();
    EXPECT_TRUE(rig.Shown(1011));
    for (int id : kDark) EXPECT_EQ(rig.Shown(id), c.dark) << int(c.dpm) << c.service;
  }
}

TEST(FamilyATriggerPage, NotesFollowTheSeriesAndWhetherTheModeWasLoadedOrClicked) {
  struct Case {
    const char* series;
    int mode;
    int onLoad;
    int clickId;
    int onClick;
  };
  // Loading and clicking can give different notes for the same mode: WP52 in mode 3 loads with
  // 10566 and shows 11578 once 1171 is clicked, whereas WP43 keeps 10566 both ways.
  const Case cases[] = {
      {"RV46XX", 0, ids::a::kAutoOffTenSeconds, 1111, ids::a::kAutoOffTenSeconds},
      {"RV41XS", 0, 11665, 1111, 11665},
      {"WP52", 3, 10566, 1171, 11578},
      {"WP52", 4, 10567, 1172, 11579},
      {"WP43", 3, 10566, 1171, 10566},
      {"RV46XX", 5, ids::a::kAutoSenseMarker, 1019, ids::a::kAutoSenseMarker},
      {"WP52", 5, 11568, 1019, 11568},
      {"LM52", 5, 10271, 1019, 10271},
  };
  for (const Case& c : cases) {
    TriggerRig rig(c.series);
    rig.host.current.Triger.mode = c.mode;
    rig.Open();
    EXPECT_EQ(rig.Note(), ModeNote(c.onLoad)) << c.series << " " << c.mode;
    // The loaded mode's radio is already checked, so another one is clicked first to make the next
    // click a real change of mode. That other radio is 1111, or 1112 when 1111 is itself the one
    // under test.
    rig.Click(c.clickId == 1111 ? 1112 : 1111);
    rig.Click(c.clickId);
    EXPECT_EQ(rig.Note(), ModeNote(c.onClick)) << c.series << " " << c.mode;
  }
}

TEST(FamilyATriggerPage, AutoSenseOnAWiredLinkTurnsTheMagicKeysAutoSenseSwitchingOffSilently) {
  TriggerRig wired;
  wired.host.current.Magickey.mode = 6;
  wired.host.current.Bluetooth.autoDisconnectMinutes = 5;
  wired.Open(0);
  wired.Click(1019);
  // On the wired link only the magic key gives way, from 6 to 0. The Bluetooth disconnect time
  // keeps its 5 minutes and no box appears.
  EXPECT_EQ(wired.host.current.Magickey.mode, 0);
  EXPECT_EQ(wired.host.current.Bluetooth.autoDisconnectMinutes, 5);
  EXPECT_TRUE(wired.Boxes().empty());

  TriggerRig bluetooth;
  bluetooth.host.current.Magickey.mode = 6;
  bluetooth.host.current.Bluetooth.autoDisconnectMinutes = 5;
  bluetooth.host.current.ConsCurrent.autoPowerOff = 10;
  bluetooth.Open(2);
  bluetooth.Click(1019);
  // Over Bluetooth the same click clears the disconnect time and the automatic power-off, with one
  // box each in this order, and leaves the magic key's mode at 6.
  EXPECT_EQ(bluetooth.Boxes(), (std::vector<int>{10984, 10985}));
  EXPECT_EQ(bluetooth.host.current.Bluetooth.autoDisconnectMinutes, 0);
  EXPECT_EQ(bluetooth.host.current.ConsCurrent.autoPowerOff, 0);
  EXPECT_EQ(bluetooth.host.current.Magickey.mode, 6);
}

// Continuous mode 2 cannot go through the keyboard interface: chosen there,
// the page turns it into mode 1 at once, with the keyboard page's words.
TEST(FamilyATriggerPage, ContinuousModeTwoThroughTheKeyboardTurnsIntoModeOneAtOnce) {
  for (const int keyboard : {0, 1}) {
    TriggerRig rig;
    rig.host.current.Bluetooth.profile = keyboard;  // the interface kind
    rig.Open(0);
    rig.Click(1172);
    EXPECT_EQ(rig.page->Button(1172)->isChecked(), keyboard == 0) << keyboard;
    EXPECT_EQ(rig.page->Button(1171)->isChecked(), keyboard == 1) << keyboard;
    // Radio 1172 stands for mode 4 and 1171 for mode 3, so the stored value must agree with the
    // radio that ends up checked: 3 through the keyboard, 4 otherwise.
    EXPECT_EQ(rig.Stored().Triger.mode, keyboard ? 3 : 4) << keyboard;
    EXPECT_EQ(rig.Boxes(), keyboard ? std::vector<int>{11848} : std::vector<int>{}) << keyboard;
  }
}

// Groups by mode, with the hands-free stand on "Auto sense mode".
TEST(FamilyATriggerPage, EachModeShowsItsGroups) {
  struct Case {
    int mode;
    bool level, error, autoOff, stand, presentation;
  };
  // Mode 6 is the only row that shows both the automatic-off and the stand group, and mode 3 the
  // only one with the error group. Group 1375 has no column because it is expected in every mode.
  const Case cases[] = {
      {0, true, false, true, false, false}, {1, true, false, false, false, false},
      {3, true, true, false, false, true},  {5, true, false, false, false, true},
      {6, true, false, true, true, true},   {7, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    TriggerRig rig;
    rig.host.current.Triger.availPrsntmode = 1;
    rig.host.current.Triger.availStandMode = 1;
    rig.host.current.Triger.availMomentaryR = 1;
    rig.host.extraPages = true;
    rig.host.current.Triger.mode = c.mode;
    rig.host.current.Triger.standOperation = 1;
    rig.Open();
    EXPECT_EQ(rig.Shown(1129), c.level) << c.mode;
    EXPECT_TRUE(rig.Shown(1375)) << c.mode;
    EXPECT_EQ(rig.Shown(1222), c.error) << c.mode;
    EXPECT_EQ(rig.Shown(1429), c.autoOff) << c.mode;
    EXPECT_EQ(rig.Shown(1434), c.stand) << c.mode;
    EXPECT_EQ(rig.Shown(1443), c.presentation) << c.mode;
  }
  // Clicking mode 7 hides the level group its load showed.
  TriggerRig rig;
  // Mode 1 is loaded here so that mode 7 is reached by a click. The last row of the table above
  // covers mode 7 reached by loading, where 1129 is shown.
  rig.host.current.Triger.availMomentaryR = 1;
  rig.host.current.Triger.mode = 1;
  rig.host.current.Triger.standOperation = 1;
  rig.Open();
  rig.Click(1120);
  EXPECT_FALSE(rig.Shown(1129));
  EXPECT_TRUE(rig.Shown(1375));
}

TEST(FamilyATriggerPage, NoPressReadingIsRefusedOnlyWhileAPressGroupIsShown) {
  struct Case {
    uint8_t full, half;
    int fullValue, halfValue;
    bool passes;
  };
  // A full press value of 0 reads and so does a half press value of 1. Hidden groups still count
  // while the other group is shown, as the last two rows prove, but with both hidden the values 1
  // and 0 pass although the first row refuses them.
  const Case cases[] = {
      {1, 1, 1, 0, false},  // marker and marker
      {1, 1, 0, 0, true},   // full press reads
      {1, 1, 2, 1, true},   // half press reads
      {0, 0, 1, 0, true},   // neither group shown: nothing to choose
      {0, 1, 0, 0, true},   // the hidden full press reads
      {1, 0, 2, 0, false},  // the hidden half press does not read
  };
  for (const Case& c : cases) {
    TriggerRig rig;
    rig.host.current.TrigerA.availFullpress = c.full;
    rig.host.current.TrigerA.availHalfpress = c.half;
    rig.host.current.TrigerA.fullPress = c.fullValue;
    rig.host.current.TrigerA.halfPress = c.halfValue;
    rig.Open();
    EXPECT_EQ(rig.page->ValidateSettings(), c.passes) << int(c.full) << int(c.half);
    EXPECT_EQ(rig.Boxes().empty(), c.passes);
    if (!c.passes) {
      EXPECT_EQ(rig.Boxes().front(), ids::a::kPressNeedsReading);
    }
  }
}

TEST(FamilyATriggerPage, PowerSavingStoresTheSliderAndPresentationKeepsItsValueWithoutTheKey) {
  TriggerRig rig;
  rig.host.current.Triger.mode = 5;
  // A stored level of 3 opens the page with slider 1374 enabled. Clicking 1025 disables the
  // slider, and 0 is then saved in place of its level.
  rig.host.current.Triger.autoSensePowerSave = 3;
  rig.host.current.Triger.presentation = 1;
  rig.Open();
  EXPECT_TRUE(rig.Enabled(1374));
  EXPECT_EQ(rig.Stored().Triger.autoSensePowerSave, 3);
  rig.Click(1025);
  EXPECT_FALSE(rig.Enabled(1374));
  SETTINGS s = rig.Stored();
  EXPECT_EQ(s.Triger.autoSensePowerSave, 0);
  // This test never sets availPrsntmode, so the loaded 1 has to come through saving unchanged
  // instead of being reset.
  EXPECT_EQ(s.Triger.presentation, 1);
}

}  // namespace
}  // namespace tarnel
