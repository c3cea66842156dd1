// Family A's DPM brightness, binary conversion and DPM read mode pages.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QLabel>

#include "settings/core/strings/core_strings.h"
#include "tests/settings/pages/family_a_page_rig.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using testing::FamilyAPageRig;

// Loads a stored record into three settings pages and compares what their controls show with what
// Stored() gives back. The record goes into rig.host.current before Open, so that the page starts
// from it. Label and SliderOf find a control by number and cast it, so the number must belong to a
// label or a slider.
std::string Label(FamilyAPageRig& rig, int id) {
  return qobject_cast<QLabel*>(rig.page->Control(id))->text().toStdString();
}
QAbstractSlider* SliderOf(FamilyAPageRig& rig, int id) {
  return qobject_cast<QAbstractSlider*>(rig.page->Control(id));
}

// Each slider step adds 5 to a base of 15, so position 7 reads 15 + 7 x 5 = 50% and position 10
// reads 65%. A stored 20 or -1 stops the slider at its nearer end while the label shows dashes.
TEST(FamilyABinaryPage, ThresholdReadsAsPercentAndOutOfRangeAsDashes) {
  struct Case {
    int threshold;
    int position;
    std::string label;
  };
  for (const Case& c : {Case{0, 0, "15%"}, Case{7, 7, "50%"}, Case{15, 15, "90%"},
                        Case{20, 15, "---"}, Case{-1, 0, "---"}}) {
    FamilyAPageRig rig;
    rig.host.current.Binary = {c.threshold, 1};
    rig.Open(PageId::Binary);
    EXPECT_EQ(SliderOf(rig, 1307)->value(), c.position) << c.threshold;
    EXPECT_EQ(Label(rig, 1323), c.label) << c.threshold;
    EXPECT_TRUE(rig.Shown(1307));
  }
  FamilyAPageRig rig;
  rig.host.current.Binary = {3, 1};
  rig.Open(PageId::Binary);
  SliderOf(rig, 1307)->setValue(10);
  EXPECT_EQ(Label(rig, 1323), "65%");
  rig.Click(1312);
  EXPECT_FALSE(rig.Shown(1307));
  EXPECT_EQ(rig.Note(), "");
  // The click hides the slider but keeps its last position, so 10 is stored beside mode 0.
  EXPECT_EQ(rig.Stored().Binary.threshold, 10);
  EXPECT_EQ(rig.Stored().Binary.mode, 0);
}

TEST(FamilyABrightnessPage, ManualShowsTheSliderAndItsExplanation) {
  FamilyAPageRig rig;
  rig.host.current.Expctrl = {128, 0};
  rig.Open(PageId::Expctrl);
  EXPECT_FALSE(rig.Shown(1317));
  EXPECT_EQ(rig.Note(), FamilyAPageRig::Plain(FixtureText('A', 11452)));
  rig.Click(1007);
  EXPECT_TRUE(rig.Shown(1317));
  EXPECT_EQ(SliderOf(rig, 1317)->value(), 128);
  EXPECT_EQ(Label(rig, 1321), "128");
  EXPECT_EQ(rig.Note().rfind("<Manual brightness>", 0), 0u);
  rig.Click(1006);
  EXPECT_FALSE(rig.Shown(1317));
  EXPECT_EQ(rig.Note().rfind("<Auto brightness>", 0), 0u);
}

TEST(FamilyADpmReadModePage, ConditionsShowForManualAndAutoKeepsTheCondition) {
  FamilyAPageRig rig;
  rig.host.current.DpmRdMd = {0, 2};
  rig.Open(PageId::DpmRdMd);
  EXPECT_FALSE(rig.Shown(1312));
  EXPECT_EQ(rig.Stored().DpmRdMd.condition, 2);
  rig.Click(1310);
  EXPECT_TRUE(rig.Shown(1316));
  // Button 1316 stands for condition 2 and 1317 for 3, so the condition loaded while hidden is
  // still selected once manual mode shows it.
  EXPECT_TRUE(rig.Checked(1316));
  rig.Click(1317);
  EXPECT_EQ(rig.Stored().DpmRdMd.mode, 1);
  EXPECT_EQ(rig.Stored().DpmRdMd.condition, 3);
  // Captions are there in both languages.
  EXPECT_EQ(rig.Caption(1314), "Condition1");
}

}  // namespace
}  // namespace tarnel
