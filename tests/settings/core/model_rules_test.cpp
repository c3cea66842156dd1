#include "settings/core/model/model_rules.h"

#include <gtest/gtest.h>

namespace tarnel {
namespace {

// A longer prefix before a shorter one of the same start, as the family
// tables order their groups; two prefixes sharing one rule's name.
constexpr SeriesRule kSeries[] = {
    {"wide", "LM52"}, {"narrow", "LM5"}, {"old", "LM41"}, {"old", "RV41"}, {"all", ""},
};
constexpr SeriesRule kNoCatchAll[] = {{"wide", "LM52"}, {"narrow", "LM5"}};

TEST(ModelRules, FirstMatchingPrefixNamesTheSeriesRule) {
  const ModelRules rules{.series = kSeries};
  struct Case {
    const char* series;
    const char* rule;
  } cases[] = {{"LM52-R", "wide"}, {"LM53", "narrow"}, {"LM5", "narrow"}, {"LM41X", "old"},
               {"RV41", "old"},    {"lm52", "all"},    {"LM", "all"},     {"", "all"}};
  for (const Case& c : cases) {
    EXPECT_EQ(rules.RuleOf(c.series), c.rule) << c.series;
    EXPECT_TRUE(rules.Holds(c.rule, c.series)) << c.series;
  }
  // A series belongs to its first match only.
  EXPECT_FALSE(rules.Holds("narrow", "LM52"));
  EXPECT_FALSE(rules.Holds("all", "LM52"));
}

TEST(ModelRules, NoMatchHoldsNoRule) {
  const ModelRules rules{.series = kNoCatchAll};
  for (const char* series : {"LM4", "lm52", "XLM52", ""}) {
    EXPECT_TRUE(rules.RuleOf(series).empty()) << series;
    EXPECT_FALSE(rules.Holds("wide", series)) << series;
    EXPECT_FALSE(rules.Holds("", series)) << series;
  }
  EXPECT_TRUE(ModelRules{}.RuleOf("LM52").empty());
}

}  // namespace
}  // namespace tarnel
