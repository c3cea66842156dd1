// The data-editing rule page's rules: groups by edit mode, block numbers,
// block-sorting positions and the output order.
#include "settings/pages/adf/adf_rule_logic.h"

#include <gtest/gtest.h>

#include <cstring>

#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/vocab/symbology_list.h"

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

// Leaving a position edit: its range first, then the start, digits and end
// kept consistent; only the range warning shows without `warn`.
TEST(AdfRulePositions, LeavingAnEditKeepsStartDigitsAndEndConsistent) {
  struct Case {
    PositionTexts texts;
    int start, end, index, max;
    bool warn;
    PositionTexts after;
    bool ok;
    std::vector<int> messages;
  };
  const Case cases[] = {
      // Digits beyond the maximum are cut to what is left after the start.
      {{"10", "9995", "0"},
       kStartAt,
       kEndDigits,
       kDigitsEdit,
       9999,
       true,
       {"10", "9990", "9999"},
       false,
       {10024}},
      {{"10", "9995", "0"},
       kStartAt,
       kEndDigits,
       kDigitsEdit,
       9999,
       false,
       {"10", "9990", "9999"},
       false,
       {}},
      {{"10", "5", "0"},
       kStartAt,
       kEndDigits,
       kDigitsEdit,
       9999,
       true,
       {"10", "5", "14"},
       true,
       {}},
      // An end before the start moves to the start.
      {{"10", "5", "4"}, kStartAt, kEndAt, kEndEdit, 9999, true, {"10", "1", "10"}, false, {10933}},
      {{"10", "5", "30"}, kStartAt, kEndAt, kEndEdit, 9999, true, {"10", "21", "30"}, true, {}},
      // A start after the end moves to the end; a start that leaves too few
      // digits moves back.
      {{"40", "5", "30"},
       kStartAt,
       kEndAt,
       kStartEdit,
       9999,
       true,
       {"30", "1", "30"},
       false,
       {10933}},
      {{"98", "5", "0"},
       kFirstChar,
       kEndDigits,
       kStartEdit,
       99,
       true,
       {"95", "5", "99"},
       false,
       {10024}},
      // An empty edit takes its default silently; a bad one with the warning.
      {{"", "5", "30"}, kStartAt, kEndAt, kStartEdit, 9999, true, {"1", "30", "30"}, true, {}},
      {{"1", "x", "30"},
       kStartAt,
       kEndDigits,
       kDigitsEdit,
       99,
       false,
       {"1", "99", "30"},
       false,
       {10024}},
      {{"1", "150", "30"},
       kFirstChar,
       kEndDigits,
       kDigitsEdit,
       9999,
       true,
       {"1", "150", "30"},
       true,
       {}},
  };
  for (const Case& c : cases) {
    const PositionCheck check = CheckPositionEdit(c.texts, c.start, c.end, c.index, c.max, c.warn);
    std::vector<int> messages;
    for (const Finding& f : check.messages) messages.push_back(f.textId);
    EXPECT_EQ(check.texts, c.after) << c.texts[0] << "/" << c.texts[1] << "/" << c.texts[2];
    EXPECT_EQ(check.ok, c.ok) << c.texts[0] << "/" << c.texts[1] << "/" << c.texts[2];
    EXPECT_EQ(messages, c.messages) << c.texts[0] << "/" << c.texts[1] << "/" << c.texts[2];
  }
}

TEST(AdfRuleCodeTypes, TheListLeavesOutWhatTheModelDoesNotRead) {
  SETTINGS s;
  std::memset(&s, 0, sizeof s);
  const FamilyProfile& d = FamilyDProfile();
  std::vector<std::string> names = CodeTypeNames(d, s);
  ASSERT_EQ(names.size(), 16u);
  EXPECT_EQ(names[2], "PDF417");
  EXPECT_EQ(names[5], "UPC-A/EAN-13");
  EXPECT_EQ(names.back(), "Code93");  // ISBT 128 only with Code 93+
  s.Head.availCode93Plus = s.Head.availCode32 = s.Standard.availRead = 1;
  s.Aztec.availRunesRead = s.oLV.availRectRead = 1;
  names = CodeTypeNames(d, s);
  ASSERT_EQ(names.size(), 21u);
  for (int i = 0; i < 21; ++i) EXPECT_EQ(names[i], CodeTypeName(d, i));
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
