// Family A's output data and output signal pages.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QLineEdit>

#include "settings/core/record/char_cells.h"
#include "tests/settings/pages/family_a_page_rig.h"

namespace tarnel {
namespace {

using testing::FamilyAPageRig;

// Checks the output data and output signal pages through FamilyAPageRig, mostly for what a page
// does to values the user cannot see or may not enter. Open builds the page and loads
// host.current; Stored copies that record and lets the page write into the copy, so the loaded
// record stays available for comparison. Box entries are judged when focus leaves the box, which
// is why a typed text is followed by Leave before the box and the messages are read.
TEST(FamilyAOutputDataPage, OnlyTheTimingShowsAndTheUnscannedCodePassesThrough) {
  FamilyAPageRig rig;
  OutDataValues& d = rig.host.current.OutData;
  d.timing = 0;
  d.unscannedOn = 1;
  // Blanks the whole array first, so that the three cells set below are the only ones the store
  // can count.
  ClearCharCells(d.unscanned, kUnscannedChars);
  d.unscanned[0] = CHAR_CELL{'N'};
  d.unscanned[1] = CHAR_CELL{'G'};
  d.unscanned[2] = CHAR_CELL{'!'};
  d.unscannedCount = 0;  // the store counts
  rig.Open(PageId::OutData);
  std::vector<int> shown;
  // Group and note boxes are left out, so the list holds the remaining shown controls in the order
  // of their declaration.
  for (const ControlDecl& c : rig.page->Declaration().controls)
    if (c.kind != ControlKind::GroupBox && c.kind != ControlKind::NoteBox && rig.Shown(c.id))
      shown.push_back(c.id);
  EXPECT_EQ(shown, (std::vector<int>{1111, 1112}));
  rig.Click(1112);
  const SETTINGS s = rig.Stored();
  EXPECT_EQ(s.OutData.timing, 1);
  EXPECT_EQ(s.OutData.unscannedOn, 1);
  EXPECT_EQ(s.OutData.unscannedCount, 3);
  // Compares the full array, blank tail included. d still refers to the loaded record, because
  // Stored works on a copy.
  EXPECT_EQ(0, std::memcmp(s.OutData.unscanned, d.unscanned, sizeof d.unscanned));

  ClearCharCells(rig.host.current.OutData.unscanned, kUnscannedChars);
  // The open page was filled from the old cells, so the emptied ones have to be loaded again; the
  // count then goes from 3 to 0.
  rig.Load();
  EXPECT_EQ(rig.Stored().OutData.unscannedCount, 0);
}

// Builds the expected range message, for instance "Specify a value from 10 to 2550". It is
// compared for equality, so the wording must match the page's exactly.
std::string FamilyAOutputRangeText(int low, int high) {
  char text[64];
  std::snprintf(text, sizeof text, "Specify a value from %d to %d", low, high);
  return text;
}
std::string StepText(int step) {
  char text[64];
  std::snprintf(text, sizeof text, "Enter a value in %d units.", step);
  return text;
}

// A refused entry becomes 500 ms or 100 ms, also where the reference holds
// times the boxes refuse (a reader's 0 and 50).
TEST(FamilyAOutputSignalPage, TimesAreCheckedForRangeThenStep) {
  struct Case {
    int box;
    const char* entry;
    std::string after;
    std::vector<std::string> messages;
  };
  // 2555 breaks both the range and the step of 10 yet gives only the range message, so the range
  // is checked first; 2545 is in range and gives the step message. Both ends of a range are
  // accepted. An emptied 1015 gives a message, an emptied 1016 falls back silently.
  const Case cases[] = {
      {1015, "2555", "500", {FamilyAOutputRangeText(10, 2550)}},
      {1015, "2545", "500", {StepText(10)}},
      {1015, "10", "10", {}},
      {1015, "2550", "2550", {}},
      {1015, "", "500", {FamilyAOutputRangeText(10, 2550)}},
      {1016, "9950", "100", {FamilyAOutputRangeText(0, 9900)}},
      {1016, "150", "100", {StepText(100)}},
      {1016, "9900", "9900", {}},
      {1016, "0", "0", {}},
      {1016, "", "100", {}},
  };
  for (const Case& c : cases) {
    FamilyAPageRig rig;
    rig.host.defaults.OutTerminal.outputTime = 0;
    rig.host.defaults.OutTerminal.outputDelay = 50;
    // The loaded times 200 and 300 differ from both fallbacks, so a 500 or 100 in the box can only
    // come from leaving it.
    rig.host.current.OutTerminal = {1, 0, 2, 1, 200, 300};
    rig.Open(PageId::OutPut);
    rig.page->Box(c.box)->setText(c.entry);
    rig.Leave(c.box);
    EXPECT_EQ(rig.Text(c.box), c.after) << c.box << " " << c.entry;
    EXPECT_EQ(rig.Messages(), c.messages) << c.box << " " << c.entry;
  }
}

TEST(FamilyAOutputSignalPage, ArrowsWritePlainDigitsAndTheHiddenNotUsedSurvives) {
  FamilyAPageRig rig;
  rig.host.current.OutTerminal = {1, 1, 2, 0, 990, 900};
  rig.Open(PageId::OutPut);
  EXPECT_FALSE(rig.Shown(1119));
  EXPECT_TRUE(rig.Checked(1119));
  auto* delay = qobject_cast<QAbstractSlider*>(rig.page->Control(1298));
  auto* time = qobject_cast<QAbstractSlider*>(rig.page->Control(1297));
  // One step adds 100 to the delay of 900 and 10 to the time of 990. Both reach 1000, the first
  // value where a digit grouping sign could appear.
  delay->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  time->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(rig.Text(1016), "1000");
  EXPECT_EQ(rig.Text(1015), "1000");
  // Typed separators and signs never get into a number box.
  rig.page->Box(1016)->setText("");
  int pos = 0;
  // validate takes its text by non-const reference, so the loop variable has to be a modifiable
  // copy.
  for (QString typed : {QString("1,000"), QString("1.000"), QString("+100"), QString("1 000")})
    EXPECT_NE(rig.page->Box(1016)->validator()->validate(typed, pos), QValidator::Acceptable)
        << typed.toStdString();
  rig.page->Box(1016)->setText("1000");
  const SETTINGS s = rig.Stored();
  // The loaded 2 is stored again although the radio that is checked for it is hidden.
  EXPECT_EQ(s.OutTerminal.readyTerminal, 2);
  EXPECT_EQ(s.OutTerminal.outputDelay, 1000);
  EXPECT_EQ(s.OutTerminal.outputTime, 1000);
}

}  // namespace
}  // namespace tarnel
