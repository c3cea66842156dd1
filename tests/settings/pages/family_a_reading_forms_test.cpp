// Family A's reverse-code and double-read pages.
#include <gtest/gtest.h>

#include "settings/core/vocab/symbology_list.h"
#include "tests/settings/pages/family_a_form_rig.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using testing::FamilyAFormRig;

// Tests the reverse-code, double-read and multi-line pages, with a focus on how the series, the
// model's keys and related settings change them. Each case sets up a rig for one series, fills
// host.current and opens the page, then looks at captions, at shown and enabled states, or at
// whether ValidateSettings accepts the page. In the multi-line tests the Codabar settings are
// filled too, since the least digits of a Codabar line depend on them. This helper reads the
// caption of one button.
std::string Caption(const FamilyAFormRig& rig, int id) {
  return rig.page->Button(id)->text().toStdString();
}

TEST(FamilyAReverseCodePage, CaptionsFollowTheSeriesAndTheValueIsTheRadiosPlace) {
  struct Case {
    const char* series;
    int firstText;
  };
  for (const Case& c : {Case{"WP52", 10455}, Case{"RV41", 10454}}) {
    FamilyAFormRig rig(PageId::FrReversal, c.series);
    rig.host.current.FrReversal.availRead = 1;
    rig.host.current.FrReversal.mode = 1;
    rig.Open();
    EXPECT_EQ(Caption(rig, 1045), FixtureText('A', c.firstText)) << c.series;
    EXPECT_NE(Caption(rig, 1046), Caption(rig, 1045));
    rig.Click(1045);
    // The stored value is the place of the radio in its group: 1045 is the first and gives 0, in
    // place of the loaded 1.
    EXPECT_EQ(rig.Stored().FrReversal.mode, 0) << c.series;
    // Only the reading group exists.
    EXPECT_EQ(rig.page->Control(1047), nullptr);
    EXPECT_EQ(rig.page->Control(1002), nullptr);
  }
  // No read key is set for this rig, so the group and both radios must stay visible but greyed.
  FamilyAFormRig off(PageId::FrReversal, "RV41");
  off.Open();
  for (int id : {1139, 1045, 1046}) {
    EXPECT_TRUE(off.Shown(id)) << id;
    EXPECT_FALSE(off.Enabled(id)) << id;
  }
}

TEST(FamilyADoubleReadPage, ThePermissionBoxIsGreyedNotHiddenWithoutItsKey) {
  for (uint8_t key : {0, 1}) {
    FamilyAFormRig rig(PageId::Read2prevent, "RV41");
    rig.host.current.Read2prevent.availTime = 1;
    rig.host.current.Read2prevent.availRead2enabled = key;
    rig.Open();
    EXPECT_TRUE(rig.Shown(1014));
    EXPECT_EQ(rig.Enabled(1014), key == 1);
  }
}

}  // namespace
}  // namespace tarnel

namespace tarnel {
namespace {

// A Codabar line needs 3 digits on S5 models whatever the Codabar page
// sends, and 1 elsewhere while the start/stop codes are not sent.
TEST(FamilyAMultiLinePage, TheCodabarLineBoundFollowsTheModelSet) {
  struct Case {
    const char* series;
    int startStop;
    bool accepted;
  };
  // The lines below ask for at least 2 digits. LM52 needs 3, so 2 is refused; WP43 needs 1 while
  // start/stop codes are not sent, so 2 passes; with the codes sent, 2 is refused again.
  for (const Case& c : {Case{"LM52", 0, false}, Case{"WP43", 0, true}, Case{"WP43", 1, false}}) {
    testing::FamilyAFormRig rig(PageId::Stacked, c.series);
    SETTINGS& s = rig.host.current;
    s.Stacked.availRead = 1;
    for (auto& b : s.Stacked.availBlockNum) b = 1;
    s.Stacked.enabled = 1;
    // Without a third line, the two lines filled below are the ones in use.
    s.Stacked.thirdLine = 0;
    s.Codabar.read = s.Code128.read = 1;
    s.Codabar.startStopSend = c.startStop;
    const int codes[] = {kCodabar, kCode128};
    for (int k = 0; k < 2; ++k) {
      StackedLine& line = s.Stacked.line[k];
      // Starts from a blank line so that only the code and the two digit bounds set here differ
      // from the defaults.
      line = StackedLine{};
      line.code = codes[k];
      line.minDigits = 2;
      line.maxDigits = 20;
    }
    rig.Open();
    EXPECT_EQ(rig.page->ValidateSettings(), c.accepted) << c.series << " " << c.startStop;
    // Switching multi-line reading on leaves the bar-code reader mode alone.
    rig.host.current.BarCodeRdrMode.availRead = 1;
    rig.host.current.BarCodeRdrMode.read = 1;
    // Multi-line reading was loaded as on, so it is switched off first to make the second click a
    // real change.
    rig.Click(1045);
    rig.Click(1046);
    EXPECT_EQ(rig.host.current.BarCodeRdrMode.read, 1);
  }
}

// A Codabar line chosen anew shows the range family A keeps for it.
TEST(FamilyAMultiLinePage, AChosenCodabarLineShowsItsFamilyRange) {
  struct Case {
    const char* series;
    int startStop;
    const char* min;
  };
  for (const Case& c : {Case{"LM52", 0, "3"}, Case{"WP43", 0, "1"}, Case{"WP43", 1, "3"}}) {
    testing::FamilyAFormRig rig(PageId::Stacked, c.series);
    SETTINGS& s = rig.host.current;
    s.Stacked.availRead = 1;
    for (auto& b : s.Stacked.availBlockNum) b = 1;
    s.Stacked.enabled = 1;
    s.Codabar.availRead = s.Codabar.read = 1;
    s.Codabar.startStopSend = c.startStop;
    rig.Open();
    auto* list = qobject_cast<QComboBox*>(rig.page->Control(1230));
    // The entry is looked up by its text, so the test does not depend on its position in the list.
    list->setCurrentIndex(list->findText("Codabar(NW-7)"));
    // Qt emits activated for a choice by the user and not for setCurrentIndex, so the test has to
    // emit it itself.
    Q_EMIT list->activated(list->currentIndex());
    // The same bounds as in the validation test, now as the text filled in for the user: 3, 1 and
    // 3, each with a maximum of 99.
    EXPECT_EQ(rig.Text(1235), c.min) << c.series << " " << c.startStop;
    EXPECT_EQ(rig.Text(1236), "99") << c.series << " " << c.startStop;
  }
}

}  // namespace
}  // namespace tarnel
