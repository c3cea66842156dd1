// Number texts read and written without regard to the process locale.
#include "adf_interpreter/adf_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(AdfNumbers, ParsesTheScanGrammarOnly) {
  struct Case {
    const char* text;
    double value;
  };
  // Reading stops where the grammar no longer fits, so "1e+" gives 1 and "0x10" gives its leading
  // 0. A text that does not start with a number gives 0, and a comma is never a decimal point.
  const Case cases[] = {
      {"12", 12},      {"  -3.5", -3.5}, {"+.5", 0.5}, {"5.", 5},        {"1e3", 1000},
      {"1E+3x", 1000}, {"1e", 1},        {"1e+", 1},   {".", 0},         {"", 0},
      {"x1", 0},       {"0x10", 0},      {"inf", 0},   {"-nan", 0},      {"infinity", 0},
      {"1,5", 1},      {"\t7", 7},       {"-0", 0},    {"2.5e-1", 0.25},
  };
  for (const Case& c : cases) EXPECT_EQ(adf::parseNumber(c.text), c.value) << c.text;
  // Values out of range raise no failure: too large becomes infinity, too small becomes 0.
  EXPECT_TRUE(std::isinf(adf::parseNumber("1e400")));
  EXPECT_EQ(adf::parseNumber("1e-400"), 0.0);
}

TEST(AdfNumbers, FormatsFifteenDigitsWithTidyExponent) {
  struct Case {
    double value;
    const char* text;
  };
  // Exponent form begins where 15 digits no longer hold the whole number: 1e14 is written out,
  // 1e15 is not. On the small side 0.0001 is still plain and 0.00001 is not. The exponent carries
  // no leading zeros.
  const Case cases[] = {
      {6, "6"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {1e20, "1E+20"},
      {1e15, "1E+15"},
      {1e14, "100000000000000"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {-2.5e-7, "-2.5E-7"},
      {1e100, "1E+100"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {-0.0, "-0"},
  };
  for (const Case& c : cases) EXPECT_EQ(adf::formatNumber(c.value), c.text) << c.value;
}

TEST(AdfNumbers, IntegersAndTruncation) {
  int32_t value = 0;
  EXPECT_TRUE(adf::parseLeadingInt(" -12x", value));
  EXPECT_EQ(value, -12);
  EXPECT_FALSE(adf::parseLeadingInt("x1", value));
  EXPECT_FALSE(adf::parseLeadingInt("+", value));
  EXPECT_TRUE(adf::parseLeadingInt("4294967296", value));
  EXPECT_NE(value, 0);  // a large number is not zero
  EXPECT_EQ(adf::truncateToInt32(-1.9), -1);
  // The fraction is dropped before the range is judged, so 2147483647.9 still fits.
  EXPECT_EQ(adf::truncateToInt32(2147483647.9), 2147483647);
  // Too large a value and NaN both give the smallest 32-bit integer, so that result alone does not
  // tell a failure from a real -2147483648.
  EXPECT_EQ(adf::truncateToInt32(3e9), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(adf::truncateToInt32(std::nan("")), std::numeric_limits<int32_t>::min());
}

}  // namespace
