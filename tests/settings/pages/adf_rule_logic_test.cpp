// The data-editing rule page's rules: groups by edit mode, block numbers,
// block-sorting positions and the output order.
#include "settings/pages/adf/adf_rule_logic.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tarnel::adf_rule {
namespace {

using G = Group;

TEST(AdfRuleView, EachEditModeShowsExactlyItsGroups) {
  struct Case {
    ViewState view;
    std::set<Group> shown;
  };
  const Case cases[] = {
      {{kNonEdit, 0, true, true, true}, {}},
      {{kScript, 0, true, true, true}, {}},
      {{kDelimitedText, 0, true, false, false}, {}},
      {{kDelimitedText, 0, true, true, false}, {G::Condition}},
      {{kConversion, 0, true, false, false}, {G::Conversion}},
      {{kConversion, 0, true, true, false}, {G::Condition, G::Conversion}},
      {{kBlockSorting, 0, true, false, false}, {G::Condition, G::BlockSorting}},
      {{kExtraction, kStringExtraction, true, false, false}, {G::ExtractionMethod, G::Positions}},
      {{kExtraction, kStringExtraction, true, true, true},
       {G::ExtractionMethod, G::Condition, G::Positions, G::CutType}},
      {{kExtraction, kBlockExtraction, true, true, true},
       {G::ExtractionMethod, G::Condition, G::Blocks}},
      {{kExtraction, kAiExtraction, true, true, false},
       {G::ExtractionMethod, G::Condition, G::AiMode, G::AiSplit}},
      {{kExtraction, kAiExtraction, false, true, false},
       {G::ExtractionMethod, G::Condition, G::AiMode}},
      {{9, 0, true, true, true}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShownGroups(c.view), c.shown) << c.view.editMode << " " << c.view.extractMethod;
}

TEST(AdfRuleOutputOrder, ASelectionSwapsWithItsHolderAndTheOrderIsPacked) {
  struct Case {
    std::array<int, 5> before;
    int slot, value;
    std::array<int, 5> after;
  };
  const Case cases[] = {
      // Block 2 chosen in slot 3 while slot 1 holds it: slot 1 takes slot 3's old value.
      {{2, 1, 3, 0, 0}, 2, 2, {3, 1, 2, 0, 0}},
      // The empty entry in slot 1 moves the others forward.
      {{1, 2, 3, 4, 0}, 0, 0, {2, 3, 4, 0, 0}},
      // A choice behind a gap moves to the front of the gap.
      {{1, 0, 0, 0, 0}, 3, 2, {1, 2, 0, 0, 0}},
      // A block swapped with an empty slot leaves that slot empty.
      {{1, 2, 0, 0, 0}, 2, 1, {2, 1, 0, 0, 0}},
      {{1, 2, 3, 0, 0}, 7, 1, {1, 2, 3, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SetOutputOrder(c.before, c.slot, c.value), c.after) << c.slot << "=" << c.value;
}

TEST(AdfRuleBlocks, LeavingABlockEditChecksItsRangeAndDuplicates) {
  struct Case {
    std::array<std::string, 3> texts;
    int index;
    int emptied, textId;
  };
  const Case cases[] = {
      {{"3", "3", ""}, 1, 1, 10527},   {{"3", "3", ""}, 0, 1, 10527},
      {{"4", "", "4"}, 2, 2, 10527},   {{"0", "", ""}, 0, 0, 10024},
      {{"100", "", ""}, 0, 0, 10024},  {{"x", "", ""}, 0, 0, 10024},
      {{" 5 ", "5", ""}, 1, 1, 10527}, {{"5", "", "3"}, 2, -1, 0},
  };
  for (const Case& c : cases) {
    const std::vector<Finding> found = CheckBlockNumber(c.texts, c.index);
    if (c.textId == 0) {
      EXPECT_TRUE(found.empty()) << c.index;
      continue;
    }
    ASSERT_EQ(found.size(), 1u) << c.texts[0] << "," << c.texts[1] << "," << c.texts[2];
    EXPECT_EQ(found[0].edit, c.emptied);
    EXPECT_EQ(found[0].textId, c.textId);
    if (c.textId == 10024) {
      EXPECT_EQ(found[0].low, 1);
      EXPECT_EQ(found[0].high, 99);
    }
  }
}

TEST(AdfRuleBlocks, TheCheckOfThePageNeedsOneBlockAndNoDuplicate) {
  struct Case {
    std::array<std::string, 3> texts;
    bool ok;
    std::vector<int> textIds;
  };
  const Case cases[] = {
      {{"5", "", "3"}, true, {}},
      {{"3", "3", ""}, false, {10527}},  // block 3 remains: no 10525
      {{"3", "3", "3"}, false, {10527, 10527}},
      {{"", "", ""}, false, {10525}},
      {{"0", "", ""}, false, {10024, 10525}},
  };
  for (const Case& c : cases) {
    const BlocksCheck check = ValidateBlocks(c.texts);
    EXPECT_EQ(check.ok, c.ok) << c.texts[0] << "," << c.texts[1] << "," << c.texts[2];
    std::vector<int> ids;
    for (const Finding& f : check.findings) ids.push_back(f.textId);
    EXPECT_EQ(ids, c.textIds);
  }
}

TEST(AdfRuleSorting, SeparatePositionsIncreaseAndLeaveRoomForTheLaterOnes) {
  // Three blocks, positions 5 and 5: the second becomes 6, warned 6 to 8192.
  PositionsCheck check = ValidateSeparatePositions({"5", "5", "", ""}, 3);
  EXPECT_FALSE(check.ok);
  ASSERT_EQ(check.findings.size(), 1u);
  EXPECT_EQ(check.findings[0].edit, 1);
  EXPECT_EQ(check.findings[0].newText, "6");
  EXPECT_EQ(check.findings[0].textId, 10024);
  EXPECT_EQ(check.findings[0].low, 6);
  EXPECT_EQ(check.findings[0].high, 8192);
  EXPECT_EQ(check.focus, 1);

  EXPECT_TRUE(ValidateSeparatePositions({"8189", "8190", "8191", "8192"}, 5).ok);
  check = ValidateSeparatePositions({"8190", "", "", ""}, 5);
  ASSERT_GE(check.findings.size(), 1u);
  EXPECT_EQ(check.findings[0].high, 8189);
  // Only the first blocks - 1 edits count.
  EXPECT_TRUE(ValidateSeparatePositions({"10", "x", "", ""}, 2).ok);
  // A corrected value feeds the next lower bound.
  check = ValidateSeparatePositions({"", "1", "", ""}, 3);
  ASSERT_EQ(check.findings.size(), 2u);
  EXPECT_EQ(check.findings[0].newText, "1");
  EXPECT_EQ(check.findings[1].newText, "2");
}

// The reverse of the GTIN page's rule: an edit mode ends GTIN conversion
// once; a second choice finds it off and says nothing.
TEST(AdfRuleGtin, AnEditModeEndsGtinConversionOnce) {
  struct Case {
    uint8_t availRead;
    int convert, mode;
    bool ended;
  };
  const Case cases[] = {{1, 1, kExtraction, true},
                        {1, 1, kScript, true},
                        {1, 1, kNonEdit, false},
                        {1, 0, kConversion, false},
                        {0, 1, kBlockSorting, false}};
  for (const Case& c : cases) {
    SETTINGS s;
    std::memset(&s, 0, sizeof s);
    s.Gtin.availRead = c.availRead;
    s.Gtin.convert = c.convert;
    EXPECT_EQ(EndGtinConversion(s, c.mode), c.ended) << c.mode;
    EXPECT_EQ(s.Gtin.convert, c.ended ? 0 : c.convert);
    EXPECT_FALSE(EndGtinConversion(s, c.mode));
  }
}

}  // namespace
}  // namespace tarnel::adf_rule
