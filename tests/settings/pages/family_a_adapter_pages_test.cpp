// Family A's adapter sheet and USB-keyboard adapter page.
#include <gtest/gtest.h>

#include <QLabel>
#include <string>

#include "settings/core/strings/core_strings.h"
#include "tests/settings/pages/family_a_interface_rig.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using testing::ARig;

constexpr int kPerform = 1026, kSecondAdapter = 1027, kInstruction = 1147;

// The cast is unchecked: the open page must have this control, and it must be a QLabel.
std::string Instruction(const ARig& rig) {
  return static_cast<QLabel*>(rig.page->Control(kInstruction))->text().toStdString();
}

TEST(FamilyAAdapterSheet, InstructionAndPicturesFollowTheModel) {
  struct Case {
    const char* series;
    // Number of the fixture text the label must show; with 0 the label must be empty.
    int text;  // 0: none
    bool threePictures;
  };
  const Case cases[] = {
      {"LM43", 62113, true},  {"LM41", 62133, true},  {"LM52", 62133, true}, {"ZE41", 62133, true},
      {"RV41", 62131, false}, {"RV46", 62132, false}, {"WP43", 0, false},    {"HN57", 0, false},
  };
  for (const Case& c : cases) {
    ARig rig(PageId::ChargerSheet, 2, {}, c.series);
    std::string want = c.text ? FixtureText('A', c.text) : "";
    std::erase(want, '\r');  // the label shows line breaks as they are
    EXPECT_EQ(Instruction(rig), want) << c.series;
    // The two picture controls exclude each other: 1315 shows for the models with three pictures,
    // 1316 for the others.
    EXPECT_EQ(rig.Shown(1315), c.threePictures) << c.series;
    EXPECT_EQ(rig.Shown(1316), !c.threePictures) << c.series;
    EXPECT_FALSE(rig.Shown(kSecondAdapter)) << "one adapter, one switch";
    EXPECT_EQ(rig.page->Button(kPerform)->text().toStdString(), "Perform UO41 settings");
  }
  // Pins the wording itself: LM43 shows a lone dash, which is not the same as the empty label of
  // WP43 and HN57.
  ARig lm43(PageId::ChargerSheet, 2, {}, "LM43");
  EXPECT_EQ(Instruction(lm43), "-");
}

TEST(FamilyAAdapterSheet, AModelOutsideTheRuleGetsNoInstructionOfTheLastModel) {
  ARig rig(PageId::ChargerSheet, 2, {}, "RV41");
  // Without text here at the start, the check for an empty label below would pass even if SetTexts
  // did nothing.
  ASSERT_FALSE(Instruction(rig).empty());
  rig.host.row.productName = "WP43";
  rig.page->SetTexts(2);
  EXPECT_EQ(Instruction(rig), "");
}

TEST(FamilyAAdapterSheet, TheSwitchOpensAndClosesTheAdapterPages) {
  ARig rig(PageId::ChargerSheet, 2, {}, "RV41");
  rig.Click(kPerform);
  rig.Click(kPerform);
  // The first click ticks the button and the second unticks it; the page reports both changes, in
  // that order, through the adapter choice step.
  EXPECT_EQ(rig.host.adapterChoices, (std::vector<bool>{true, false}));
  rig.page->SetTexts(2);
  EXPECT_FALSE(rig.page->Button(kPerform)->isChecked()) << "a model applied clears it";
}

// Runs the four pairs of mode and key. The expected result uses the key alone, so a page that let
// capsMode hide either control would fail in one of them.
TEST(FamilyAAdapterPages, CapsLockFollowsTheModelWhateverTheCapsMode) {
  for (int mode : {0, 1}) {
    for (uint8_t key : {0, 1}) {
      ARig rig(PageId::UoUsbhid, 2, [&](SETTINGS& s) {
        s.UoUsbhid.capsMode = mode;
        s.UoUsbhid.availCapslock = key;
      });
      EXPECT_EQ(rig.Shown(1156), key == 1) << "mode " << mode;
      EXPECT_EQ(rig.Shown(1075), key == 1) << "mode " << mode;
    }
  }
}

}  // namespace
}  // namespace tarnel
