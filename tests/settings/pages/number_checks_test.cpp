/*
 * Checks number boxes against limits and puts a usable value in place of a bad entry, with or
 * without a warning. The tests type into bare Qt line edits, call the check and then look at three
 * things: the returned verdict, the text left in the boxes and the messages recorded. An empty box
 * is filled from the fallback without a message throughout, but the whole-pair check returns false
 * for it while the single-side and range checks return true.
 */
#include "settings/pages/framework/number_checks.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace tarnel::boxes {
namespace {

// The result is true only where both boxes keep their text, and then even the spaces in " 7 "
// stay.
struct PairCase {
  const char* min;
  const char* max;
  bool warn;
  bool result;
  const char* minAfter;
  const char* maxAfter;
  std::vector<int> warnings;
};

TEST(NumberChecks, WholePairCorrectsAndWarnsAsAsked) {
  const PairCase cases[] = {
      {"5", "30", true, true, "5", "30", {}},
      {" 7 ", "30", true, true, " 7 ", "30", {}},
      {"", "30", true, false, "3", "30", {}},  // empty: silent fallback
      {"x", "30", true, false, "3", "30", {10024}},
      {"0", "30", false, false, "3", "30", {}},
      {"5", "100", true, false, "5", "40", {10024}},
      {"20", "10", true, false, "10", "10", {10036}},
      {"20", "10", false, false, "10", "10", {}},
      {"99999999999999999999", "10", true, false, "3", "10", {10024}},
  };
  for (const PairCase& c : cases) {
    QLineEdit min, max;
    min.setText(c.min);
    max.setText(c.max);
    plat::RecordingMessageBox messages;
    // The limits are 1 to 99 and the fallbacks 3 and 40. So 0 becomes 3 and 100 becomes 40, while
    // a crossed 20 and 10 lowers the minimum to 10.
    EXPECT_EQ(CheckEditPair(&min, &max, 1, 99, 3, 40, c.warn, messages), c.result) << c.min;
    EXPECT_EQ(min.text().toStdString(), c.minAfter) << c.min;
    EXPECT_EQ(max.text().toStdString(), c.maxAfter) << c.min;
    std::vector<int> ids;
    for (const auto& m : messages.shown) ids.push_back(m.textId);
    EXPECT_EQ(ids, c.warnings) << c.min << "/" << c.max;
  }
}

TEST(NumberChecks, SingleSidesMirrorEachOther) {
  QLineEdit min, max;
  plat::RecordingMessageBox messages;
  min.setText("50");
  max.setText("10");
  EXPECT_FALSE(CheckEditPairMin(&min, &max, 1, 99, 3, 40, messages));
  EXPECT_EQ(min.text(), "10");
  min.setText("50");
  // The side being checked gives way: the minimum was lowered to 10 above, and here the maximum is
  // raised to 50.
  EXPECT_FALSE(CheckEditPairMax(&min, &max, 1, 99, 3, 40, messages));
  EXPECT_EQ(max.text(), "50");
  max.setText("");
  // The fallback is 60 here, so the filled-in maximum stays above the minimum of 50.
  EXPECT_TRUE(CheckEditPairMax(&min, &max, 1, 99, 3, 60, messages));
  EXPECT_EQ(max.text(), "60");
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].textId, 10036);
}

TEST(NumberChecks, RangeCheckWarnsOnlyWhenAsked) {
  QLineEdit box;
  plat::RecordingMessageBox messages;
  box.setText("");
  EXPECT_TRUE(CheckEditRange(&box, 1, 9, 4, false, true, messages));
  EXPECT_EQ(box.text(), "4");
  box.setText("12");
  // 12 lies above 9, yet with the last flag off the check passes and says nothing.
  EXPECT_TRUE(CheckEditRange(&box, 1, 9, 4, true, false, messages));
  EXPECT_TRUE(messages.shown.empty());
  box.setText("-1");
  EXPECT_FALSE(CheckEditRange(&box, 1, 9, 4, true, true, messages));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Specify a value from 1 to 9");
}

}  // namespace
}  // namespace tarnel::boxes
