// The ISBT 128 output tables' item rules and OK check without the window.
#include "settings/core/pickers/isbt_output_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "settings/core/vocab/char_names.h"

namespace tarnel {
namespace {

using Items = std::vector<IsbtOutputItem>;
// Kind 1 is a structure and kind 2 an ASCII character. The number goes into one byte, which has
// room for the highest structure used here, 202.
constexpr IsbtOutputItem S(int v) { return {1, static_cast<uint8_t>(v)}; }
constexpr IsbtOutputItem C(int v) { return {2, static_cast<uint8_t>(v)}; }

// An index of -1 appends and any other index inserts before that item. A refused item must leave
// the list exactly as it was, which is why the list is compared as well as the result.
TEST(IsbtOutputTable, InsertRules) {
  struct Case {
    const char* name;
    Items before;
    int at;
    IsbtOutputItem item;
    IsbtAdd result;
    Items after;
  };
  // Twenty items is the limit, so one more is refused even though repeated characters are allowed.
  const Items full(20, C('A'));
  const Case cases[] = {
      {"append", {S(1)}, -1, S(2), IsbtAdd::Added, {S(1), S(2)}},
      {"before selected", {S(1), C('x')}, 1, S(3), IsbtAdd::Added, {S(1), S(3), C('x')}},
      {"ASCII equal to a structure", {C(5)}, -1, S(5), IsbtAdd::SameNumber, {C(5)}},
      {"same structure", {S(101)}, 0, S(101), IsbtAdd::SameNumber, {S(101)}},
      {"ASCII may repeat", {C('A')}, -1, C('A'), IsbtAdd::Added, {C('A'), C('A')}},
      {"21st item", full, -1, C('B'), IsbtAdd::Full, full},
  };
  for (const Case& c : cases) {
    Items items = c.before;
    EXPECT_EQ(InsertIsbtItem(items, c.at, c.item), c.result) << c.name;
    EXPECT_EQ(items, c.after) << c.name;
  }
}

TEST(IsbtOutputTable, StructureRowsAndTexts) {
  struct Case {
    int row;
    int value;
    const char* text;
  };
  // Rows 0 to 38 are structures 1 to 39, rows 39 to 64 are 101 to 126, and 201 follows at row 65.
  // The hundreds become a letter in the text: 126 reads U026 and 201 reads S001.
  for (const Case& c : {Case{0, 1, "001"}, Case{38, 39, "039"}, Case{39, 101, "U001"},
                        Case{64, 126, "U026"}, Case{65, 201, "S001"}, Case{66, 202, "S002"}}) {
    EXPECT_EQ(IsbtStructureItem(c.row), S(c.value)) << c.row;
    EXPECT_EQ(IsbtItemText(S(c.value)), c.text) << c.row;
  }
  EXPECT_EQ(IsbtItemText(C(0x85)), GetCharName(0x85));
  EXPECT_EQ(IsbtItemText(C('A')), "A");
  EXPECT_EQ(GetCharName(0xFF), "");
  // The index counts from zero while the message counts from one, so 41 gives 042.
  EXPECT_STREQ(IsbtCompoundMessage(41), "042:[001][002][003][005][010][012][014][027]");
}

// A keyboard output that transfers specific characters names 229 (or 231) to
// 253 as keys, in the grid and in the output order alike.
TEST(IsbtOutputTable, SpecificCharacterNamesFollowTheKeyboardOutput) {
  // The names must be there before they are compared. The ASSERT below makes sure of it, since two
  // empty names would also be equal.
  InitSpecificCharNames();
  struct Case {
    const char* name;
    int profile, usbTransfer, bluetoothTransfer, firstCodePage;
    int first;
  };
  // Either transfer switch is enough on a keyboard output. The code page byte then picks the
  // start, 229 for 1 and 231 for 0. Profile 0 gives no names even with both switches on.
  const Case cases[] = {
      {"no transfer", 1, 0, 0, 1, kNoSpecificNames},
      {"USB transfer, code page byte 1", 1, 1, 0, 1, 229},
      {"Bluetooth transfer", 1, 0, 1, 0, 231},
      {"not a keyboard output", 0, 1, 1, 1, kNoSpecificNames},
  };
  for (const Case& c : cases) {
    auto s = std::make_unique<SETTINGS>();
    s->Bluetooth.profile = c.profile;
    s->Keyboard.specialKeyTransfer = c.usbTransfer;
    s->Bluetooth.specialKeyTransfer = c.bluetoothTransfer;
    s->Head.availSpkeyHe = c.firstCodePage;
    EXPECT_EQ(FirstSpecificName(*s), c.first) << c.name;
  }
  ASSERT_FALSE(SpecificCharName(229).empty());
  // The second argument is the first number that takes a specific name. With 231, number 230 keeps
  // its extended name, and 254 lies past the last one, 253. Left out, no number is specific.
  EXPECT_EQ(GetCharName(229, 229), SpecificCharName(229));
  EXPECT_EQ(GetCharName(253, 231), SpecificCharName(253));
  EXPECT_EQ(GetCharName(230, 231), ExtendedCharName(230));
  EXPECT_EQ(GetCharName(254, 229), ExtendedCharName(254));
  EXPECT_EQ(GetCharName(229), ExtendedCharName(229));
  EXPECT_EQ(IsbtItemText(C(240), 229), SpecificCharName(240));
}

TEST(IsbtOutputTable, WriteZeroesTheRestAndReadsBack) {
  Isbt128ConcatEntry table{};
  // Five items go in first, so the three written next leave old entries at positions 3 and 4 that
  // have to be cleared.
  WriteItems(Items(5, C(7)), table);
  const Items items = {S(3), C(0x90), S(201)};
  WriteItems(items, table);
  EXPECT_EQ(table.itemCount, 3);
  EXPECT_EQ(table.itemKinds[3], 0);
  EXPECT_EQ(table.itemValues[4], 0);
  EXPECT_EQ(ReadItems(table), items);
}

TEST(IsbtOutputTable, TwoLabelFormNeedsTwoItemsInEveryEnabledTable) {
  IsbtOutputTables tables{};
  tables[0] = {.enabled = 1, .itemCount = 2};
  EXPECT_EQ(FirstUnconfirmedTable(tables, false), std::nullopt);
  // Three items are too many for the two-label form but pass when the flag is true. Table 4 has
  // one item and is skipped because it is disabled.
  tables[6] = {.enabled = 1, .itemCount = 3};
  tables[4] = {.enabled = 0, .itemCount = 1};
  EXPECT_EQ(FirstUnconfirmedTable(tables, false), 6);
  EXPECT_EQ(FirstUnconfirmedTable(tables, true), std::nullopt);
  // Tables 2 and 6 both fail now, and the lower index is the one reported.
  tables[2] = {.enabled = 1, .itemCount = 1};
  EXPECT_EQ(FirstUnconfirmedTable(tables, false), 2);
}

}  // namespace
}  // namespace tarnel
