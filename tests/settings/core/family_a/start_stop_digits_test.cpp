// The start/stop minimum-digit checks on the record.
#include "settings/core/checks/start_stop_digits.h"

#include <gtest/gtest.h>

namespace tarnel {
namespace {

struct PairCase {
  int startStop, min, max;
  bool ok;
  int wantMin, wantMax;
};

// Reference 4..40: a corrected pair takes it, its minimum at least 3.
TEST(StartStopDigits, CodabarAndCode39PairsByStartStopTransmission) {
  const PairCase cases[] = {
      {1, 1, 20, false, 4, 20},  {1, 3, 20, true, 3, 20},    {0, 1, 20, true, 1, 20},
      {1, 5, 100, false, 5, 40}, {0, 30, 20, false, 20, 20}, {1, 0, 0, false, 4, 40},
  };
  SETTINGS ref{};
  ref.Codabar.minDigits = ref.Code39.minDigits = 4;
  ref.Codabar.maxDigits = ref.Code39.maxDigits = 40;
  for (const PairCase& c : cases) {
    SETTINGS s{};
    s.Codabar = {0, 0, 0, 0, c.startStop, c.min, c.max, 0};
    EXPECT_EQ(CheckCodabarMinDigits(s, ref), c.ok) << c.min << "-" << c.max;
    EXPECT_EQ(s.Codabar.minDigits, c.wantMin) << c.min << "-" << c.max;
    EXPECT_EQ(s.Codabar.maxDigits, c.wantMax) << c.min << "-" << c.max;
    s.Code39.startStopSend = c.startStop;
    s.Code39.minDigits = c.min;
    s.Code39.maxDigits = c.max;
    EXPECT_EQ(CheckCode39MinDigits(s, ref), c.ok);
    EXPECT_EQ(s.Code39.minDigits, c.wantMin);
  }
  // A reference pair outside the bounds: the bounds stand in.
  SETTINGS zero{};
  SETTINGS s{};
  s.Codabar = {0, 0, 0, 0, 1, 1, 0, 0};
  EXPECT_FALSE(CheckCodabarMinDigits(s, zero));
  EXPECT_EQ(s.Codabar.minDigits, 3);
  EXPECT_EQ(s.Codabar.maxDigits, 3);
}

// Rows of another code type are never checked; the third row only while
// it is in use; fixed bounds: 3 for Codabar, 1 for Code 39.
TEST(StartStopDigits, StackedRowsByCodeTypeAndThirdRowSwitch) {
  SETTINGS ref{};
  ref.Codabar.minDigits = ref.Code39.minDigits = 4;
  ref.Codabar.maxDigits = ref.Code39.maxDigits = 40;
  SETTINGS s{};
  s.Codabar.startStopSend = 1;
  s.Code39.startStopSend = 1;
  s.Stacked.line[0] = {kStackedCodabar, {}, 1, 20, 0};
  s.Stacked.line[1] = {5, {}, 1, 20, 0};
  s.Stacked.line[2] = {kStackedCodabar, {}, 1, 20, 0};
  s.Stacked.thirdLine = 0;
  EXPECT_FALSE(CheckStackedMinDigits(s, ref, kStackedCodabar, false));
  EXPECT_EQ(s.Stacked.line[0].minDigits, 4);
  EXPECT_EQ(s.Stacked.line[1].minDigits, 1);
  EXPECT_EQ(s.Stacked.line[2].minDigits, 1);
  s.Stacked.thirdLine = 1;
  EXPECT_FALSE(CheckStackedMinDigits(s, ref, kStackedCodabar, false));
  EXPECT_EQ(s.Stacked.line[2].minDigits, 4);

  SETTINGS code39{};
  code39.Code39.startStopSend = 1;
  code39.Stacked.line[0] = {kStackedCode39, {}, 1, 20, 0};
  EXPECT_TRUE(CheckStackedMinDigits(code39, ref, kStackedCode39, true));
  EXPECT_FALSE(CheckStackedMinDigits(code39, ref, kStackedCode39, false));
}

}  // namespace
}  // namespace tarnel
