// Family A's exposure control and A/D change pages.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "tests/settings/pages/family_a_page_rig.h"

namespace tarnel {
namespace {

using testing::FamilyAPageRig;

// Tests the limits of numeric boxes at two moments: when a box loses the focus and when
// ValidateSettings checks the page. A value outside its range gives way to a reference value from
// host.defaults or to a fixed one, and the message is compared with the sentence RangeText builds.
// On the exposure page OfferEverything runs before Open, so that the controls are on offer before
// a test varies a key or the series.
std::string RangeText(int low, int high) {
  char text[64];
  std::snprintf(text, sizeof text, "Specify a value from %d to %d", low, high);
  return text;
}

void OfferEverything(SETTINGS& s) {
  ExpsrCtrlAAvail& a = s.ExpsrCtrlA;
  a.availShutterspd = a.availGain = a.availGainDigital = a.availObclamp = 1;
  a.availExposureinf = a.availPreexposure = a.availLed = a.availSensor = a.availTshutterspd = 1;
  s.ExpsrCtrl.availMode = 1;
}

TEST(FamilyAExposurePage, RangesFollowModelGroupGAndRefusalsTakeTheReferenceValue) {
  struct Case {
    const char* series;
    int box;
    const char* entry;
    bool ok;
    int chars;
    int low, high;
  };
  const Case cases[] = {
      {"LM43", 1015, "4095", true, 4, 0, 4095}, {"RV41", 1015, "525", false, 3, 0, 524},
      {"RV41", 1015, "524", true, 3, 0, 524},   {"LM5", 1016, "128", false, 3, 0, 127},
      {"RV41", 1016, "1023", true, 4, 0, 1023}, {"RV41", 1017, "16", false, 2, 0, 15},
      {"ZE41", 1017, "127", true, 3, 0, 127},   {"RV41", 1016, "", false, 4, 0, 1023},
      {"LM43", 1018, "525", false, 3, 0, 524},  {"RV41", 1020, "256", false, 3, 0, 255},
  };
  // A box takes as many characters as its upper limit has digits: 4 for 4095 or 1023, 3 for 524, 2
  // for 15. An empty entry is refused like a number beyond the range. The series matters too: box
  // 1016 accepts 1023 for RV41 but refuses 128 for LM5.
  for (const Case& c : cases) {
    FamilyAPageRig rig;
    rig.host.row.productName = c.series;
    OfferEverything(rig.host.current);
    rig.host.current.ExpsrCtrl.mode = 7;
    // The members are not in box order: 300 belongs to 1015, 40 to 1016, 50 to 1020, 6 to 1017 and
    // the last, 200, to 1018. These five differ, so a box restored from another box's member is
    // noticed.
    rig.host.defaults.ExpsrCtrlA = {0, 300, 40, 50, 6, 0, 1, 0, 200};
    rig.Open(PageId::ExpsrCtrl);
    EXPECT_EQ(rig.Limit(c.box), c.chars) << c.series << " " << c.box;
    rig.Load();
    rig.page->Box(c.box)->setText(c.entry);
    EXPECT_EQ(rig.page->ValidateSettings(), c.ok) << c.series << " " << c.box << " " << c.entry;
    if (c.ok) {
      EXPECT_TRUE(rig.Messages().empty());
      continue;
    }
    EXPECT_EQ(rig.Messages(), std::vector<std::string>{RangeText(c.low, c.high)}) << c.entry;
    // The reference values of 1015, 1016, 1017, 1018 and 1020.
    const std::pair<int, int> reference[] = {
        {1015, 300}, {1016, 40}, {1017, 6}, {1018, 200}, {1020, 50}};
    for (const auto& [box, value] : reference)
      if (box == c.box) {
        EXPECT_EQ(rig.Text(box), std::to_string(value));
      }
  }
}

TEST(FamilyAExposurePage, ManualGroupsShowForFixedByTheirKeysAndPreExposureCaptionsFollowMode2) {
  FamilyAPageRig rig;
  OfferEverything(rig.host.current);
  rig.host.current.ExpsrCtrlA.availObclamp = 0;
  rig.host.current.ExpsrCtrl.mode = 3;
  rig.Open(PageId::ExpsrCtrl);
  for (int id : {1231, 1232, 1233, 1234, 1235}) EXPECT_FALSE(rig.Shown(id)) << id;
  rig.Click(1120);  // Fixed
  for (int id : {1231, 1232, 1234, 1235}) EXPECT_TRUE(rig.Shown(id)) << id;
  // The obclamp key was cleared above, so 1233 stays hidden even in the mode that shows the other
  // four.
  EXPECT_FALSE(rig.Shown(1233));
  rig.Click(1171);  // Type3
  for (int id : {1231, 1232, 1233, 1234, 1235}) EXPECT_FALSE(rig.Shown(id)) << id;
  EXPECT_EQ(rig.Stored().ExpsrCtrl.mode, 3);

  struct Case {
    uint8_t mode2;
    std::vector<std::string> captions;
  };
  // A mode2 key of 0 gives two choices and 1 gives three, so the captions are collected from those
  // buttons of 1116 to 1118 that show.
  for (const Case& c :
       {Case{0, {"Disabled", "Enabled"}}, Case{1, {"Disabled", "Mode 1", "Mode 2"}}}) {
    FamilyAPageRig r;
    OfferEverything(r.host.current);
    r.host.current.ExpsrCtrlA.availPreexpMode2 = c.mode2;
    r.Open(PageId::ExpsrCtrl);
    std::vector<std::string> shown;
    for (int id : {1116, 1117, 1118})
      if (r.Shown(id)) shown.push_back(r.Caption(id));
    EXPECT_EQ(shown, c.captions);
  }
}

TEST(FamilyAExposurePage, TheLedIsTheDpmLightingPagesField) {
  FamilyAPageRig rig;
  OfferEverything(rig.host.current);
  rig.host.current.ExpsrCtrlA.led = 2;
  rig.Open(PageId::ExpsrCtrl);
  EXPECT_TRUE(rig.Checked(1060));
  // Button 1060 stands for the stored value 2 and 1058 for 0.
  rig.Click(1058);
  EXPECT_EQ(rig.Stored().ExpsrCtrlA.led, 0);
}

TEST(FamilyAADChangePage, EachBoxHasItsRangeAndTheLowerNeverExceedsTheUpper) {
  struct Case {
    const char *upper, *lower;
    int left;  // the box left
    std::string upperAfter, lowerAfter;
    std::vector<std::string> messages;
  };
  const std::string kPair =
      "Enter maximum and minimum values correctly\nMaximum value smaller than minimum value and "
      "minimum value larger than maximum value are invalid.";
  const Case cases[] = {
      {"300", "46", 1015, "174", "46", {RangeText(1, 255)}},
      {"0", "46", 1015, "174", "46", {RangeText(1, 255)}},
      {"200", "", 1016, "200", "46", {}},
      {"200", "255", 1016, "200", "46", {RangeText(0, 254)}},
      {"40", "46", 1015, "40", "46", {}},  // the pair waits for the page check
      {"255", "0", 1016, "255", "0", {}},
  };
  for (const Case& c : cases) {
    FamilyAPageRig rig;
    // A box left takes 174 or 46 whatever the reference holds.
    rig.host.defaults.ADChange = {0, 0};
    rig.host.current.ADChange = {100, 20};
    rig.Open(PageId::ADChange);
    rig.page->Box(1015)->setText(c.upper);
    rig.page->Box(1016)->setText(c.lower);
    // The box left is judged by its own range: 300 or 0 in the upper box becomes 174 and 255 in
    // the lower becomes 46, each with a range message, while an empty lower box is filled without
    // one. 40 over 46 passes here because each number lies within its own range.
    rig.Leave(c.left);
    EXPECT_EQ(rig.Text(1015), c.upperAfter) << c.upper << "/" << c.lower;
    EXPECT_EQ(rig.Text(1016), c.lowerAfter) << c.upper << "/" << c.lower;
    EXPECT_EQ(rig.Messages(), c.messages) << c.upper << "/" << c.lower;
  }
  // The page check refuses a crossed pair with the pair warning and keeps it
  // as typed for the user to put right.
  FamilyAPageRig rig;
  rig.host.defaults.ADChange = {174, 46};
  rig.Open(PageId::ADChange);
  rig.page->Box(1015)->setText("40");
  rig.page->Box(1016)->setText("46");
  EXPECT_FALSE(rig.page->ValidateSettings());
  EXPECT_EQ(rig.Text(1015), "40");
  EXPECT_EQ(rig.Text(1016), "46");
  EXPECT_EQ(rig.Messages(), std::vector<std::string>{kPair});
  rig.page->Box(1016)->setText("30");
  EXPECT_TRUE(rig.page->ValidateSettings());
  EXPECT_EQ(rig.Stored().ADChange.lower, 30);
  EXPECT_EQ(rig.Stored().ADChange.upper, 40);
}

// The page check of the box holding the focus restores the reference where
// the box takes it, else 174 or 46.
TEST(FamilyAADChangePage, TheCheckOfTheFocusedBoxTakesTheReferenceItsRangeHolds) {
  struct Case {
    int upper, lower;  // the reference
    std::string upperAfter, lowerAfter;
  };
  // 200 and 30 lie in the ranges 1 to 255 and 0 to 254, so they come back. The second reference
  // has 0 for the upper and 255 for the lower, each one step outside, so 174 and 46 are used.
  for (const Case& c : {Case{200, 30, "200", "30"}, Case{0, 255, "174", "46"}}) {
    FamilyAPageRig rig;
    rig.host.defaults.ADChange = {c.upper, c.lower};
    rig.Open(PageId::ADChange);
    // A hidden widget cannot hold the focus, so the page has to be visible before setFocus.
    rig.page->show();
    for (int box : {1015, 1016}) {
      rig.page->Box(box)->setText("300");
      rig.page->Box(box)->setFocus();
      EXPECT_FALSE(rig.page->ValidateSettings()) << box;
      rig.Messages();
    }
    EXPECT_EQ(rig.Text(1015), c.upperAfter);
    EXPECT_EQ(rig.Text(1016), c.lowerAfter);
  }
}

}  // namespace
}  // namespace tarnel
