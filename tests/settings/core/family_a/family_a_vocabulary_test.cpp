/*
 * Checks family A's fixed vocabulary: code letters, connection keywords, line speeds, character
 * names and preset code marks. Code types are addressed by row, and the letter lookup and its
 * reverse must agree on that row, with the number of usable rows passed in as a limit. The mark
 * table is compared with family D's over the first 56 slots.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/core/family_a/family_a_profile.h"
#include "settings/core/family_profile.h"
#include "settings/core/files/setting_file_text.h"
#include "settings/core/record/char_cell.h"
#include "settings/core/vocab/char_names.h"
#include "settings/core/vocab/code_letters.h"
#include "settings/core/vocab/code_mark_types.h"
#include "settings/core/vocab/comm_lists.h"
#include "settings/core/vocab/family_a/vocab_a.h"
#include "settings/core/vocab/symbology_list.h"
#include "tests/settings/core/test_support.h"

namespace tarnel {
namespace {

const FamilyProfile& A() { return FamilyAProfile(); }

TEST(FamilyAVocabulary, CodeLettersFollowTheListWithoutIsbt) {
  const auto letters = CodeLettersA();
  ASSERT_EQ(letters.size(), 21u);
  ASSERT_EQ(CodeTypeCount(A()), 21);
  EXPECT_EQ(CodeLetterIn(letters, 14, 21), 0xA1);
  EXPECT_EQ(CodeTypeName(A(), 14), "Code32(PARAF)");
  EXPECT_EQ(CodeLetterIn(letters, A().ocrCodeType, 21), 'O');
  EXPECT_EQ(CodeLetterIn(letters, 19, 21), 'L');  // Code93
  // Rows -1 and 21 lie just outside 0 to 20 and give 0 instead of reading beyond the list.
  EXPECT_EQ(CodeLetterIn(letters, -1, 21), 0);
  EXPECT_EQ(CodeLetterIn(letters, 21, 21), 0);
  // Every letter names its own row, so a letter reads back as its row.
  for (int row = 0; row < 21; ++row)
    EXPECT_EQ(CodeTypeOfLetterIn(letters, CodeLetterIn(letters, row, 21), 21), row) << row;
  // The ADF rule searches 20 letters: "O" is not among them and reads back as 0.
  EXPECT_EQ(CodeTypeOfLetterIn(letters, 'O', kAdfCodeRowsA, 0), 0);
  // Row 20, where O sits, is inside the list of 21 letters but outside this limit of 20.
  EXPECT_EQ(CodeLetterIn(letters, 20, kAdfCodeRowsA), 0);
  // The magic key byte is a value of its own, so the letter of row 7 cannot stand in for it.
  EXPECT_NE(kMagicKeyUpcEanByteA, CodeLetterIn(letters, 7, 21));
  EXPECT_EQ(kMagicKeyUpcEanByteA, 0x81);
}

TEST(FamilyAVocabulary, KeywordsCommandsAndLineLists) {
  const char* keywords[] = {"UO41", "ADDR", "NAME", "SLAVE", "NOCHG"};
  for (int i = 0; i < 5; ++i) EXPECT_STREQ(kConnectKeywords[i], keywords[i]);
  EXPECT_STREQ(kVersionAssemblyQueryA, "VERASSY");
  EXPECT_STREQ(kAssemblyTableWriteA, "ASSY_TBL_WRITE_");
  EXPECT_EQ(kBaudRates8.size(), 8u);
  EXPECT_EQ(kBaudRates9.size(), 9u);
  EXPECT_STREQ(kBaudRates9[4], "14400");  // inserted after 9600
  EXPECT_STREQ(kBaudRates8[4], "19200");
}

class FamilyACharNames : public testing::CoreFixture {};

TEST_F(FamilyACharNames, NamesOfControlExtendedAndKeyCodes) {
  EXPECT_STREQ(ControlCharName(0x00), "NULL");
  EXPECT_STREQ(ControlCharName(0x20), "SP");
  EXPECT_STREQ(ControlCharName(0x41), "A");
  EXPECT_STREQ(ControlCharName(0x7F), "DEL");
  EXPECT_STREQ(ExtendedCharName(0xA5), "A5");
  InitSpecificCharNames();
  EXPECT_EQ(SpecificCharName(229), "HOME");
  EXPECT_EQ(SpecificCharName(230), "END");
  EXPECT_EQ(SpecificCharName(231), "LeftShift");
  EXPECT_EQ(SpecificCharName(253), "RightCtrl");
}

TEST(FamilyACodeMarks, SlotsAndPresetsOfBothColumns) {
  const auto a = CodeMarkTypesA();
  const auto d = CodeMarkTypesD();
  ASSERT_EQ(a.size(), 57u);
  // Names and marks have to agree in these slots, so a slot number below 56 means the same type in
  // both families.
  for (int i = 0; i < 56; ++i) {
    EXPECT_STREQ(a[i].name, d[i].name) << i;
    EXPECT_STREQ(a[i].firstMark, d[i].firstMark) << i;
    EXPECT_STREQ(a[i].secondMark, d[i].secondMark) << i;
  }
  EXPECT_STREQ(a[56].name, "rMQR");
  // 57 slots with four planes each make 228 cells.
  EXPECT_EQ(A().codeMarkCells(), 228);
  for (const CodeMarkType& t : a) EXPECT_STRNE(t.name, "OCR");

  struct Case {
    int slot;
    // Picks the second preset column instead of the first: slot 1 gives E with it and C without.
    bool second;
    int plane1, plane2;
  } cases[] = {
      {3, true, 'F', 'F'},                                        // EAN-8 "FF"
      {1, true, 'E', kCellEmpty},                                 // UPC-E "E"
      {1, false, 'C', kCellEmpty},                                // UPC-E first column
      {12, false, '-', kCellEmpty},                               // "-" is stored as a mark
      {56, false, 'Q', kCellEmpty}, {56, true, 'Q', kCellEmpty},  // rMQR
      {45, true, 'Q', kCellEmpty},
  };
  for (const Case& c : cases) {
    // Each character of a mark goes to its own plane and the rest stay empty: FF fills planes 0
    // and 1, while E leaves plane 1 empty. No preset tested here reaches planes 2 and 3.
    const PresetMarks m = PresetMarksOf(a, c.slot, c.second);
    EXPECT_EQ(m.plane[0], c.plane1) << c.slot;
    EXPECT_EQ(m.plane[1], c.plane2) << c.slot;
    EXPECT_EQ(m.plane[2], kCellEmpty) << c.slot;
    EXPECT_EQ(m.plane[3], kCellEmpty) << c.slot;
  }
}

}  // namespace
}  // namespace tarnel
