// The pickers' logic without their windows: tables, the single string, the
// search/conversion pairs, the code-ID marks and the confirm policy.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "settings/core/family_a/family_a_profile.h"
#include "settings/core/family_b/family_b_profile.h"
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/pickers/char_tables.h"
#include "settings/core/pickers/code_mark_picker_model.h"
#include "settings/core/pickers/code_mark_slots.h"
#include "settings/core/pickers/pair_picker_model.h"
#include "settings/core/pickers/select_ascii_model.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/vocab/char_names.h"
#include "settings/core/vocab/symbology_list.h"

namespace tarnel {
namespace {

const FamilyProfile& D() { return FamilyDProfile(); }

CHAR_CELL Cell(const std::string& text, int code) {
  CHAR_CELL c{};
  SetCellText(c, text);
  c.code = code;
  return c;
}

// Pads the cells to the size a picker expects, with kCellEnd unless the caller asks for
// kCellEmpty, as the 255-ended form and the code marks do. A size below the number of cells given
// would cut them off.
std::vector<CHAR_CELL> Ended(std::vector<CHAR_CELL> cells, int size, int end = kCellEnd) {
  cells.resize(size, Cell("", end));
  return cells;
}

// A text that fills all twelve bytes has no terminator, so the length is bounded rather than left
// to a plain string conversion.
std::string Text(const CHAR_CELL& c) { return std::string(c.text, strnlen(c.text, 12)); }

class PickerTables : public ::testing::Test {
 protected:
  // Runs before each test of this fixture and of SingleString, which derives from it, so the
  // character names are set up before a table or box text is read.
  void SetUp() override { InitSpecificCharNames(); }
};

// Columns and rows count from 1 and a column holds sixteen codes, so a code is (column - 1) * 16 +
// row - 1: column 2, row 14 gives 16 + 13 = 29. The heads are the matching hex digits, "E" for
// column 15 and "A" for row 11. A column past the last yields -1.
TEST_F(PickerTables, CellsStandForCodesByColumnAndRow) {
  PickerOptions o;
  const CharTable basic = BasicCharTable(D(), o, false);
  EXPECT_EQ(basic.CodeColumns(), 16);
  EXPECT_EQ(basic.Code(2, 14), 29);
  EXPECT_EQ(basic.Text(2, 14), "GS");
  EXPECT_EQ(basic.Text(1, 1), "NULL");
  EXPECT_EQ(basic.Text(3, 1), "SP");
  EXPECT_EQ(basic.Text(16, 16), "FF");
  EXPECT_EQ(basic.ColumnHead(15), "E");
  EXPECT_EQ(CharTable::RowHead(11), "A");
  EXPECT_EQ(basic.Code(17, 1), -1);
}

// Eight columns cover the codes 0 to 127. Asking for key names brings back the upper eight, but
// cells without an offered key stay blank: column 9, row 1 is code 128 and has no text, while 229
// shows HOME because homeEnd is set.
TEST_F(PickerTables, EndWith255FormHasEightColumnsUntilKeyNamesWidenIt) {
  PickerOptions o;
  o.end255 = true;
  o.homeEnd = true;
  EXPECT_EQ(BasicCharTable(D(), o, false).CodeColumns(), 8);
  const CharTable widened = BasicCharTable(D(), o, true);
  EXPECT_EQ(widened.CodeColumns(), 16);
  EXPECT_EQ(widened.Text(9, 1), "");
  EXPECT_EQ(widened.Text(15, 6), "HOME");  // 229
  EXPECT_EQ(widened.Text(15, 5), "");      // 228 without BackSpace
}

TEST_F(PickerTables, HeadingRuleOfCodabarOffersOnlyStartStopCharacters) {
  PickerOptions o;
  o.codeType = kCodabar;
  o.heading = true;
  const CharTable t = BasicCharTable(D(), o, false);
  for (int code = 0; code < 256; ++code) {
    const bool offered = !t.Text(code / 16 + 1, code % 16 + 1).empty();
    // strchr also finds the terminating zero of its string, so code 0 would count as a start/stop
    // character without the extra test.
    EXPECT_EQ(offered, std::strchr("ABCDabcd", code) != nullptr && code != 0) << code;
  }
}

// This table starts at 224 instead of 0, so column 1, row 8 is 224 + 7 = 231 and column 2, row 16
// is 255. Keys that are not offered keep their place with an empty text, which leaves the codes of
// the others unchanged.
TEST_F(PickerTables, SpecialKeyTableOffersOnlyTheModelsKeys) {
  const CharTable none = SpecialKeyTable(false, false);
  EXPECT_EQ(none.Code(1, 1), 224);
  EXPECT_EQ(none.Text(1, 5), "");  // 228
  EXPECT_EQ(none.Text(1, 8), "LeftShift");
  EXPECT_EQ(none.Text(2, 16), "");  // 255
  const CharTable all = SpecialKeyTable(true, true);
  EXPECT_EQ(all.Text(1, 5), "BackSpace");
  EXPECT_EQ(all.Text(1, 6), "HOME");
  EXPECT_EQ(all.Text(1, 7), "END");
}

class SingleString : public PickerTables {
 protected:
  SelectAsciiModel model;
  PickerOptions Options(int capacity) {
    PickerOptions o;
    o.capacity = capacity;
    return o;
  }
};

TEST_F(SingleString, CapacityOnePickReturnsOneCellAndLeavesTheRestUntouched) {
  std::vector<CHAR_CELL> caller = Ended({}, 3);
  // A marker in the second cell shows whether GetCells writes beyond the capacity of one.
  caller[1] = Cell("Z", 'Z');
  model.SetCells(D(), Options(1), caller.data());
  EXPECT_TRUE(model.PickCode(29, "GS", false));
  model.GetCells(caller.data());
  EXPECT_EQ(caller[0].code, 29);
  EXPECT_EQ(Text(caller[0]), "GS");
  EXPECT_EQ(caller[1].code, 'Z');
}

TEST_F(SingleString, PicksReplaceTheFocusedBoxAndAnEmptiedBoxEndsTheString) {
  std::vector<CHAR_CELL> caller =
      Ended({Cell("A", 'A'), Cell("B", 'B'), Cell("C", 'C'), Cell("D", 'D')}, 4);
  model.SetCells(D(), Options(4), caller.data());
  model.FocusBox(1);
  // Boxes count from 0, so this empties the one holding B. C and D are still behind it, yet
  // GetCells must end the string at the gap and return A alone.
  model.EraseFocused();
  model.GetCells(caller.data());
  EXPECT_EQ(caller[0].code, 'A');
  for (int i = 1; i < 4; ++i) EXPECT_EQ(caller[i].code, kCellEnd) << i;

  // The vector is a temporary that is gone after this statement, so the picks and reads below rely
  // on the model having its own copy of the cells.
  model.SetCells(D(), Options(2), Ended({}, 2).data());
  model.PickCode('X', "X", false);
  model.PickCode('Y', "Y", false);
  EXPECT_EQ(model.Cell(0).code, 'Y');  // the box does not advance
  EXPECT_EQ(model.Cell(1).code, kCellEnd);
}

TEST_F(SingleString, RefusedPicksChangeNothing) {
  PickerOptions o = Options(2);
  o.codeType = kCodabar;
  o.heading = true;
  model.SetCells(D(), o, Ended({}, 2).data());
  // The wildcard has its own call: as an ordinary pick '?' is refused here because it is no
  // Codabar start/stop character, yet WildCard below puts it in the focused box under the same
  // options.
  EXPECT_FALSE(model.PickCode('?', "?", false));
  EXPECT_FALSE(model.PickCode('1', "1", false));
  EXPECT_TRUE(model.PickCode('a', "a", false));
  model.FocusBox(1);
  model.WildCard();
  EXPECT_EQ(model.Cell(1).code, '?');

  model.SetCells(D(), Options(1), Ended({}, 1).data());
  // The last argument marks a pick from the special keys. HOME is refused since the options leave
  // homeEnd off, 254 since it names no key, and 231 goes through without any option.
  EXPECT_FALSE(model.PickCode(229, "", true));  // HOME not offered
  EXPECT_FALSE(model.PickCode(254, "FE", true));
  EXPECT_TRUE(model.PickCode(231, "LeftShift", true));
}

TEST_F(SingleString, EndWith255FormClearsAndPadsWith255) {
  PickerOptions o = Options(4);
  o.end255 = true;
  std::vector<CHAR_CELL> caller = Ended({Cell("A", 'A'), Cell("B", 'B')}, 4, kCellEmpty);
  model.SetCells(D(), o, caller.data());
  // Clear must write the form's own end value, kCellEmpty, instead of kCellEnd. The pick that
  // follows fills the first box, and GetCells pads the other three the same way, so the old B does
  // not come back.
  model.Clear();
  EXPECT_EQ(model.Cell(0).code, kCellEmpty);
  model.PickCode('Q', "Q", false);
  model.GetCells(caller.data());
  EXPECT_EQ(caller[0].code, 'Q');
  EXPECT_EQ(caller[1].code, kCellEmpty);
  EXPECT_EQ(caller[3].code, kCellEmpty);
}

TEST_F(SingleString, KeyNameSwitchRelabelsWithoutChangingCodes) {
  // 0xE7 is 231, the code of LeftShift. The switch affects the label shown for the box, and the
  // stored code has to survive it in both directions.
  model.SetCells(D(), Options(1), Ended({Cell("E7", 0xE7)}, 1).data());
  model.SetKeyNames(true);
  EXPECT_EQ(model.BoxText(0), "LeftShift");
  model.SetKeyNames(false);
  EXPECT_EQ(model.BoxText(0), "E7");
  EXPECT_EQ(model.Cell(0).code, 0xE7);
}

TEST(SpecialKeySetting, FollowsTheInterfaceAndTheKeyboardConversion) {
  auto s = std::make_unique<SETTINGS>();
  std::memset(s.get(), 0, sizeof *s);
  s->Head.interfaceType = 2;
  // The interface type selects the part of the record that is read and written: 2 is Bluetooth and
  // 0 the keyboard. After the change to 0 the setting reads false although the Bluetooth flag is
  // still 1.
  WriteSpecialKeyTransferSetting(D(), *s, true);
  EXPECT_EQ(s->Bluetooth.specialKeyTransfer, 1);
  EXPECT_EQ(s->Keyboard.specialKeyTransfer, 0);
  s->Head.interfaceType = 0;
  EXPECT_FALSE(SpecialKeyTransferSetting(D(), *s));
  WriteSpecialKeyTransferSetting(D(), *s, true);
  EXPECT_EQ(s->Keyboard.specialKeyTransfer, 1);

  // The index is read in the layout list of the record's own link: on
  // RS-232C or Bluetooth the same places hold the IBM 5576 layouts.
  struct Case {
    int link, type;
    bool czech, utf;
    bool utf16;
  };
  // On link 0 the Czech layout shifts the list: index 7 converts without it but not with it, while
  // 9 does with it. Without availUtf index 7 does not convert, and links 1 and 2 give false for
  // the same indexes.
  for (const Case& c : {Case{0, 6, true, true, false}, Case{0, 7, false, true, true},
                        Case{0, 8, false, true, true}, Case{0, 7, true, true, false},
                        Case{0, 9, true, true, true}, Case{0, 7, false, false, false},
                        Case{1, 7, false, true, false}, Case{1, 8, false, true, false},
                        Case{1, 9, true, true, false}, Case{2, 7, false, true, false}}) {
    // Every case sets all four inputs again, so nothing carries over from the case before.
    s->Head.interfaceType = c.link;
    s->Keyboard.keyboardType = c.type;
    s->Keyboard.availCzech = c.czech;
    s->Keyboard.availUtf = c.utf;
    EXPECT_EQ(ConvertsToUtf16(*s), c.utf16) << c.link << c.type << c.czech << c.utf;
  }
}

class Pairs : public ::testing::Test {
 protected:
  PairPickerModel model;
  // PairCell columns count from 1, whereas these vectors and the model's Search and Conversion
  // count from 0: column 2 in the conversion row is Conversion(1).
  std::vector<CHAR_CELL> search = Ended({}, kPickerPairs);
  std::vector<CHAR_CELL> conversion = Ended({}, kPickerPairs);
};

TEST_F(Pairs, PicksMoveFromSearchToConversionToTheNextPair) {
  model.SetCells(kPickerPairs, search.data(), conversion.data());
  EXPECT_EQ(model.Current(), (PairCell{1, kSearchRow}));
  model.Pick('A', "A");
  EXPECT_EQ(model.Current(), (PairCell{1, kConversionRow}));
  model.Pick('B', "B");
  EXPECT_EQ(model.Current(), (PairCell{2, kSearchRow}));
  // Disabling applies to a conversion, so it is refused while the search cell of pair 2 is
  // current. After C is picked the conversion cell is current, and it takes the code 257, shown as
  // NONE.
  EXPECT_FALSE(model.Disable());  // the search row
  model.Pick('C', "C");
  EXPECT_TRUE(model.Disable());
  EXPECT_EQ(model.Conversion(1).code, 257);
  EXPECT_EQ(model.CellText({2, kConversionRow}), "NONE");
  // Pair 16 is the last one, so a pick in its conversion cell has nowhere to advance to and the
  // position stays.
  model.SetCurrent({16, kConversionRow});
  model.Pick('Z', "Z");
  EXPECT_EQ(model.Current(), (PairCell{16, kConversionRow}));
}

TEST_F(Pairs, StartCellFollowsTheLeadingSearchCharacters) {
  search[0] = Cell("A", 'A');
  search[1] = Cell("B", 'B');
  model.SetCells(kPickerPairs, search.data(), conversion.data());
  EXPECT_EQ(model.Current(), (PairCell{3, kSearchRow}));
  // With two pairs both search cells are taken and no free column is left, so the start falls back
  // to the first cell. A start cell passed by the caller, as below, wins over this search.
  model.SetCells(2, search.data(), conversion.data());
  EXPECT_EQ(model.Current(), (PairCell{1, kSearchRow}));
  model.SetCells(kPickerPairs, search.data(), conversion.data(), PairCell{5, kConversionRow});
  EXPECT_EQ(model.Current(), (PairCell{5, kConversionRow}));
}

TEST_F(Pairs, OkPacksPairsAroundAnEmptyOne) {
  model.SetCells(kPickerPairs, search.data(), conversion.data());
  model.Pick('A', "A");
  model.Pick('B', "B");
  model.SetCurrent({3, kSearchRow});
  model.Pick('C', "C");
  model.Pick('D', "D");
  // An empty result means the pairs are accepted. Pair 2 was left wholly empty, which is no error;
  // GetCells then moves C and D from column 3 to index 1 and ends the lists after them.
  ASSERT_FALSE(model.Confirm());
  model.GetCells(search.data(), conversion.data());
  EXPECT_EQ(search[0].code, 'A');
  EXPECT_EQ(conversion[0].code, 'B');
  EXPECT_EQ(search[1].code, 'C');
  EXPECT_EQ(conversion[1].code, 'D');
  EXPECT_EQ(search[2].code, kCellEnd);
  EXPECT_EQ(conversion[2].code, kCellEnd);
}

TEST_F(Pairs, OkRefusalsNameTheirMessageAndCell) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> pairs;  // search, conversion; 256 empty
    int textId;
    PairCell cell;
  };
  // Duplicates are looked for before missing halves, so an A without conversion still reports
  // 11051. The search goes by the earliest character that is repeated, and the later copy is
  // named: with X, A, A, X it is X in column 4, not A in column 3.
  const Case cases[] = {
      {"duplicate search", {{'A', 'B'}, {'C', 'D'}, {'A', 'E'}}, 11051, {3, kSearchRow}},
      {"first duplicate", {{'X', 'B'}, {'A', 'D'}, {'A', 'E'}, {'X', 'F'}}, 11051, {4, kSearchRow}},
      {"no conversion", {{'A', 'B'}, {'C', 256}}, 11050, {2, kConversionRow}},
      {"no search", {{'A', 'B'}, {256, 'D'}}, 11053, {2, kSearchRow}},
      {"duplicate before missing", {{'A', 256}, {'A', 'B'}}, 11051, {2, kSearchRow}},
  };
  for (const Case& c : cases) {
    std::vector<CHAR_CELL> s = Ended({}, kPickerPairs), v = Ended({}, kPickerPairs);
    model.SetCells(kPickerPairs, s.data(), v.data());
    for (size_t i = 0; i < c.pairs.size(); ++i) {
      const int column = static_cast<int>(i) + 1;
      if (c.pairs[i].first != 256) {
        // A pick advances the current cell, so the position is set explicitly before each one.
        // This also lets a case leave out half of a pair, marked 256, without shifting the rest.
        model.SetCurrent({column, kSearchRow});
        model.Pick(c.pairs[i].first, std::string(1, static_cast<char>(c.pairs[i].first)));
      }
      if (c.pairs[i].second != 256) {
        model.SetCurrent({column, kConversionRow});
        model.Pick(c.pairs[i].second, std::string(1, static_cast<char>(c.pairs[i].second)));
      }
    }
    const auto refusal = model.Confirm();
    ASSERT_TRUE(refusal) << c.name;
    EXPECT_EQ(refusal->textId, c.textId) << c.name;
    EXPECT_EQ(refusal->cell, c.cell) << c.name;
  }
}

TEST_F(Pairs, ClearAndEraseEmptyCells) {
  search[0] = Cell("A", 'A');
  conversion[0] = Cell("B", 'B');
  model.SetCells(kPickerPairs, search.data(), conversion.data());
  model.SetCurrent({1, kConversionRow});
  // Erasing touches the current cell alone and ends it; Clear below empties the pairs and returns
  // to the first search cell.
  model.EraseCurrent();
  EXPECT_EQ(model.Conversion(0).code, kCellEnd);
  model.Clear();
  EXPECT_EQ(model.Search(0).code, kCellEnd);
  EXPECT_EQ(model.Current(), (PairCell{1, kSearchRow}));
}

class Marks : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starts from a zeroed record and then turns on the flags that control rows, so that family D
    // shows its full list and a test can remove rows by clearing a flag.
    std::memset(model.get(), 0, sizeof *model);
    model->Standard.availRead = 1;
    model->Head.availCode93Plus = 1;
    model->Head.availCode39ascii = 1;
    model->Head.availCode32 = 1;
    model->oLV.availSquareRead = model->oLV.availRectRead = model->oLV.availOlvEdit = 1;
    model->Aztec.availFullRead = 1;
    model->Head.availOcr = 1;
    model->TessikCode.availRead = 1;
    model->ISBT128.availRead = 1;
  }
  std::unique_ptr<SETTINGS> model = std::make_unique<SETTINGS>();
  std::vector<CHAR_CELL> marks = Ended({}, kCodeMarkCells, kCellEmpty);
  CodeMarkPickerModel picker{FamilyDProfile()};
};

TEST_F(Marks, RowsFollowTheModelAndKeepTheirCodeTypes) {
  picker.SetCells(*model, marks.data());
  EXPECT_EQ(picker.RowCount(), kCodeMarkTypes);
  // Clearing two flags costs three rows, because ISBT 128 accounts for types 58 and 59. Rows count
  // from 1, which leaves 0 free to mean that a type has no row. The rows close up while the type
  // numbers stay, so the two must be converted and not used for each other.
  model->Head.availCode93Plus = 0;
  model->ISBT128.availRead = 0;
  picker.SetCells(*model, marks.data());
  EXPECT_EQ(picker.RowCount(), kCodeMarkTypes - 3);
  EXPECT_EQ(picker.RowOfCodeType(23), 0);
  EXPECT_EQ(picker.CodeTypeOfRow(24), 24);  // Code 128 takes the row of Code 93
  EXPECT_EQ(CodeMarkLabel(picker.CodeTypeOfRow(24)), "Code 128");
  EXPECT_EQ(picker.RowOfCodeType(58), 0);
  EXPECT_EQ(picker.RowOfCodeType(59), 0);
}

// Family B's code-mark page is family A's form: both offer the GS1 DataBar
// and composite slots by their one key, where family D's page lists them
// whenever the symbologies are read.
TEST_F(Marks, FamilyAFormsOfferDataBarAndCompositesByTheirKey) {
  // SetUp leaves this flag off. It is needed here because the expected row count starts from the
  // full slot count of each family.
  model->rMQR.availRead = 1;
  const struct {
    const FamilyProfile* family;
    bool keyed;
  } cases[] = {{&FamilyDProfile(), false}, {&FamilyAProfile(), true}, {&FamilyBProfile(), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family->letter);
    for (int key : {0, 1}) {
      model->FamilyA.availRssCmpsScrt = key;
      // Family D ignores the key, so its slots are offered for both values. For the keyed families
      // slots 26 to 40 come and go together, which is the 15 taken from the row count below.
      const bool offered = !c.keyed || key == 1;
      for (int slot = 26; slot <= 40; ++slot)
        EXPECT_EQ(CodeMarkSlotOffered(*c.family, *model, slot), offered) << slot;
      // Hides the fixture's picker, which is bound to family D.
      CodeMarkPickerModel picker(*c.family);
      picker.SetCells(*model, marks.data());
      EXPECT_EQ(picker.RowCount(), CodeMarkSlotCount(*c.family) - (offered ? 0 : 15)) << key;
    }
  }
}

TEST_F(Marks, PicksAdvanceAndSkipTheSeparateRows) {
  picker.SetCells(*model, marks.data());  // two marks
  // With two marks, column 2 is the last of its row, so the pick moves on to the next row that
  // takes part, which is 17.
  picker.SetCurrent(12, 2);
  picker.Pick('X', "X");
  EXPECT_EQ(picker.CurrentRow(), 17);  // past rows 13 to 16
  EXPECT_EQ(picker.CurrentColumn(), 1);
  picker.SetCurrent(14, 1);
  picker.Pick('Y', "Y");
  // Rows count from 1 but Mark from 0, so row 17 is Mark(16, ...). A pick on a separate row does
  // not write there; it jumps ahead first, stores Y in column 1 and then advances to column 2.
  EXPECT_EQ(picker.Mark(16, 0).code, 'Y');  // went to row 17 first
  EXPECT_EQ(picker.CurrentRow(), 17);
  EXPECT_EQ(picker.CurrentColumn(), 2);

  // This flag widens each row to four marks, so a pick in column 2 now goes on to column 3 instead
  // of the next row.
  model->Markdig.availUsercodemark4 = 1;
  picker.SetCells(*model, marks.data());
  picker.SetCurrent(1, 2);
  picker.Pick('A', "A");
  EXPECT_EQ(picker.CurrentColumn(), 3);
  picker.SetCurrent(picker.RowCount(), 4);
  picker.Pick('B', "B");
  EXPECT_EQ(picker.CurrentRow(), picker.RowCount());  // stays on the last row
}

TEST_F(Marks, BasicMarksAndPackingOnGet) {
  picker.SetCells(*model, marks.data());
  EXPECT_FALSE(picker.AnySet());
  picker.ApplyBasicMarks(true);
  // A two-character mark is split over the cells of its row, one character in each. A
  // one-character mark leaves the second cell at kCellEmpty, as UPC-A shows.
  EXPECT_EQ(Text(picker.Mark(3, 0)), "F");  // EAN-8: "FF"
  EXPECT_EQ(Text(picker.Mark(3, 1)), "F");
  EXPECT_EQ(picker.Mark(12, 0).code, '-');
  EXPECT_EQ(picker.Mark(0, 1).code, kCellEmpty);  // UPC-A: "A" only
  EXPECT_TRUE(picker.AnySet());
  picker.Clear();
  EXPECT_FALSE(picker.AnySet());

  // An empty ID1 before a set ID2 packs to the front.
  picker.SetCurrent(1, 2);
  picker.Pick('Q', "Q");
  std::vector<CHAR_CELL> out = Ended({}, kCodeMarkCells, kCellEmpty);
  picker.GetCells(out.data());
  EXPECT_EQ(out[0].code, 'Q');
  // The cells lie mark by mark: the first mark of every code type, then the second, so index
  // kCodeMarkTypes is the second mark of the first type. It has to be empty once Q has moved to
  // the front.
  EXPECT_EQ(out[kCodeMarkTypes].code, kCellEmpty);
}

}  // namespace
}  // namespace tarnel
