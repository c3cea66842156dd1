// Family A's black/white inversion, lighting and auto-sense level pages.
#include <gtest/gtest.h>

#include <QSlider>

#include "tests/settings/pages/family_a_form_rig.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using testing::FamilyAFormRig;

// Opens the inversion, lighting and auto-sense pages on a form rig and checks which controls are
// shown, enabled or ticked. A test writes the model's keys and the loaded values into
// rig.host.current, calls Open to build the page from them, and then reads the controls. Clicks go
// through the page's own buttons, and Stored gives the record the page would write back. Rigs are
// built anew inside the loops, so one case never inherits the state of another.
TEST(FamilyAWbReversalPage, TheReadingGroupAloneGreyedByTheModel) {
  struct Case {
    uint8_t read, autoRead;
    bool enabled, autoShown;
  };
  // The third case separates the two keys: with read 0 and autoRead 1, 1045 is shown but greyed
  // while 1072 still shows.
  for (const Case& c : {Case{1, 1, true, true}, Case{1, 0, true, false}, Case{0, 1, false, true}}) {
    FamilyAFormRig rig(PageId::WbReversal, "LM52");
    rig.host.current.WbReversal.availRead = c.read;
    rig.host.current.Head.availAutoread = c.autoRead;
    rig.host.current.WbReversal.mode = 1;
    rig.Open();
    EXPECT_EQ(rig.Enabled(1045), c.enabled);
    EXPECT_TRUE(rig.Shown(1045));
    EXPECT_EQ(rig.Shown(1072), c.autoShown);
    EXPECT_EQ(rig.page->Control(1497), nullptr);  // no choice per symbology
    // The loaded mode 1 must come back in the greyed case too, so a group the user cannot reach
    // does not lose its value.
    EXPECT_EQ(rig.Stored().WbReversal.mode, 1);
  }
}

TEST(FamilyALightPage, TheLevelGroupOnlyOnTheWp43WithServiceOptionsAndAutomaticLed) {
  struct Case {
    const char* series;
    bool service;
    int led;
    bool shown;
  };
  // The first row meets all three conditions, and each later row breaks exactly one of them: the
  // led value, the service options, or the series (twice).
  const Case cases[] = {{"WP43", true, 1, true},
                        {"WP43", true, 0, false},
                        {"WP43", false, 1, false},
                        {"RV41", true, 1, false},
                        {"LM52", true, 1, false}};
  for (const Case& c : cases) {
    FamilyAFormRig rig(PageId::Light, c.series);
    rig.host.serviceOptions = c.service;
    rig.host.current.Light.availMode = 1;
    rig.host.current.ExpsrCtrlA.led = c.led;
    rig.Open();
    EXPECT_EQ(rig.Shown(1129), c.shown) << c.series << c.service << c.led;
    // The std::string makes this a comparison of characters; two const char pointers would be
    // compared by address.
    if (c.series == std::string("WP43") && c.service) {
      // With led 1 the click goes to 1058 and the shown group must hide; with led 0 it goes to
      // 1059 and the hidden group must appear.
      rig.Click(c.led == 1 ? 1058 : 1059);  // the group follows the click
      EXPECT_EQ(rig.Shown(1129), !c.shown);
    }
  }
  FamilyAFormRig rig(PageId::Light, "WP43");
  rig.Open();
  EXPECT_EQ(rig.page->Control(1067), nullptr);  // no visible-level or standby groups
  EXPECT_EQ(rig.page->Control(1006), nullptr);
}

TEST(FamilyALightPage, ThirdLedRadioNotesAndEco) {
  struct Case {
    const char* series;
    uint8_t type2;
    int led;
    int note;
    bool thirdEnabled;
  };
  // With led 2 the note depends on the series, 11085 on WP43 and 11466 on the other two. The last
  // row has TYPE2 and led at 1 and expects 11701. Only RV46 greys the third radio.
  const Case cases[] = {{"WP43", 0, 2, 11085, true},
                        {"LM52", 0, 2, 11466, true},
                        {"RV46", 0, 2, 11466, false},
                        {"LM52", 1, 1, 11701, true}};
  for (const Case& c : cases) {
    FamilyAFormRig rig(PageId::Light, c.series);
    SETTINGS& s = rig.host.current;
    s.Light.availMode = 1;
    s.Light.availType2 = c.type2;
    s.ExpsrCtrlA.led = c.led;
    rig.host.serviceOptions = true;  // the third radio shows whatever TYPE2 says
    rig.Open();
    EXPECT_EQ(rig.Note(), FixtureText('A', c.note)) << c.series;
    EXPECT_TRUE(rig.Shown(1060)) << c.series;
    EXPECT_EQ(rig.Enabled(1060), c.thirdEnabled) << c.series;
    EXPECT_EQ(rig.page->Button(1060)->text().toStdString(),
              FixtureText('A', c.type2 ? 11699 : 11078));
    rig.Click(1058);
    EXPECT_EQ(rig.Stored().ExpsrCtrlA.led, 0) << c.series;
  }
  // Only the value 10 counts as on. A loaded 5 leaves the box unticked and is stored as 0, so the
  // 5 is not kept.
  for (const auto& [stored, ticked] : {std::pair{10, true}, std::pair{5, false}}) {
    FamilyAFormRig rig(PageId::Light, "LM52");
    rig.host.current.Light.availEcoMode = 1;
    rig.host.current.Option.ecoMode = stored;
    rig.Open();
    EXPECT_EQ(rig.page->Button(1422)->isChecked(), ticked) << stored;
    EXPECT_EQ(rig.Stored().Option.ecoMode, ticked ? 10 : 0);
  }
}

// A model without the eco mode has no eco group at all (not a greyed one).
TEST(FamilyALightPage, TheEcoGroupShowsOnlyWithTheEcoKey) {
  for (uint8_t eco : {0, 1}) {
    FamilyAFormRig rig(PageId::Light, "RV41");
    rig.host.current.Light.availEcoMode = eco;
    rig.Open();
    for (int id : {1137, 1422}) {
      EXPECT_EQ(rig.Shown(id), eco == 1) << id << " eco " << int(eco);
      EXPECT_TRUE(rig.Enabled(id)) << id << " eco " << int(eco);
    }
  }
}

TEST(FamilyAAutoSenseLevelPage, ThreeModesAndSlidersWithinTheirRanges) {
  FamilyAFormRig rig(PageId::AutoSenseLevel, "LM52");
  AutoSenseModeValues& v = rig.host.current.AutoSenseMode;
  v.mode = 2;
  v.changeMaxRatio = 250;  // above the slider: loads as its end
  v.expMaxHeight = 128;
  // Also above its slider, which ends at 15.
  v.changeCountMdl = 20;
  rig.Open();
  EXPECT_TRUE(rig.page->Button(1008)->isChecked());
  struct Slider {
    int id, position;
  };
  // The loaded 250 shows as 100 and 20 shows as 15, while 128 fits and stays.
  for (const Slider& s : {Slider{1015, 100}, Slider{1016, 128}, Slider{1017, 15}}) {
    auto* slider = qobject_cast<QSlider*>(rig.page->Control(s.id));
    // qobject_cast gives null for a control that is no QSlider, so the test must stop here before
    // using the pointer.
    ASSERT_NE(slider, nullptr) << s.id;
    EXPECT_EQ(slider->value(), s.position) << s.id;
  }
  EXPECT_TRUE(rig.page->ValidateSettings());
  rig.Click(1007);
  // The store takes the slider positions, so 250 and 20 in the record become 100 and 15 although
  // nobody moved a slider.
  const SETTINGS stored = rig.Stored();
  EXPECT_EQ(stored.AutoSenseMode.mode, 1);
  EXPECT_EQ(stored.AutoSenseMode.changeMaxRatio, 100);
  EXPECT_EQ(stored.AutoSenseMode.changeCountMdl, 15);
}

}  // namespace
}  // namespace tarnel
