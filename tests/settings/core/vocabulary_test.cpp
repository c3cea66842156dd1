/*
 * Pins the settings core's word lists to exact values: symbology names, character names, serial
 * line choices, code mark rows, the GS1 identifier table and the string table. Positions matter as
 * much as texts, so many checks name an index, often a last or boundary one. Lists that differ by
 * family are reached through the family profiles. The language is shared state, which the last
 * test switches and puts back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/core/family_a/family_a_profile.h"
#include "settings/core/family_b/family_b_profile.h"
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/family_profile.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/vocab/char_names.h"
#include "settings/core/vocab/code_mark_types.h"
#include "settings/core/vocab/comm_lists.h"
#include "settings/core/vocab/gs1_ai_table.h"
#include "settings/core/vocab/symbology_list.h"

namespace tarnel {
namespace {

class Vocabulary : public ::testing::Test {};

TEST_F(Vocabulary, SymbologyListsByFamily) {
  const FamilyProfile& d = FamilyDProfile();
  // OCR is the last of family D's 22 entries, index 21, and the NoOcr search answers -1 for it.
  // Names match by exact case, so "code128" fails where "Code128" gives 10.
  EXPECT_EQ(FindCodeNameIndex(d, "OCR"), 21);
  EXPECT_EQ(FindCodeNameIndexNoOcr(d, "OCR"), -1);
  EXPECT_EQ(FindCodeNameIndex(d, "code128"), -1);
  EXPECT_EQ(FindCodeNameIndex(d, "Code128"), 10);
  EXPECT_EQ(FindCodeNameIndexNoOcr(d, "ISBT 128"), 20);
  EXPECT_EQ(CodeTypeName(d, 12), "Codabar(NW-7)");
  EXPECT_EQ(CodeTypeCount(d), 22);
  const FamilyProfile& a = FamilyAProfile();
  EXPECT_EQ(FindCodeNameIndex(a, "OCR"), 20);
  EXPECT_EQ(FindCodeNameIndex(a, "ISBT 128"), -1);
  EXPECT_EQ(FindCodeNameIndexNoOcr(a, "OCR"), -1);
  EXPECT_EQ(CodeTypeName(FamilyBProfile(), 18), "COMPOSITE");
}

TEST_F(Vocabulary, CharacterNames) {
  EXPECT_STREQ(ControlCharName(0), "NULL");
  EXPECT_STREQ(ControlCharName(4), "EOT");
  EXPECT_STREQ(ControlCharName(31), "US");
  EXPECT_STREQ(ControlCharName(32), "SP");
  EXPECT_STREQ(ControlCharName('~'), "~");
  EXPECT_STREQ(ControlCharName(127), "DEL");
  EXPECT_STREQ(ExtendedCharName(0x80), "80");
  EXPECT_STREQ(ExtendedCharName(0xFF), "FF");
  EXPECT_EQ(SpecificCharName(228), "BackSpace");
  EXPECT_EQ(SpecificCharName(240), "DownArrow");
  // F1 to F12 take one code each, 241 + 11 = 252. Codes 227 and 254 lie just outside the named
  // range and give an empty name.
  EXPECT_EQ(SpecificCharName(241), "F1");
  EXPECT_EQ(SpecificCharName(252), "F12");
  EXPECT_EQ(SpecificCharName(253), "RightCtrl");
  EXPECT_EQ(SpecificCharName(227), "");
  EXPECT_EQ(SpecificCharName(254), "");
}

TEST_F(Vocabulary, CommunicationLists) {
  // The reader's own line offers every speed of the adapter's but 14400.
  EXPECT_EQ(std::vector<std::string>(kBaudRates8.begin(), kBaudRates8.end()),
            (std::vector<std::string>{"1200", "2400", "4800", "9600", "19200", "38400", "57600",
                                      "115200"}));
  // The extra 14400 at index 4 shifts the faster speeds: 115200 is index 8 here but 7 in
  // kBaudRates8.
  EXPECT_STREQ(kBaudRates9[4], "14400");
  EXPECT_STREQ(kBaudRates9[8], "115200");
  EXPECT_STREQ(kLineParities[2], "ODD");
}

TEST_F(Vocabulary, CodeMarkTablesByFamily) {
  const auto d = CodeMarkTypesD();
  // Stops the test on a wrong count, since rows up to index 59 are read below.
  ASSERT_EQ(d.size(), 60u);
  EXPECT_STREQ(d[3].secondMark, "FF");
  EXPECT_STREQ(d[57].name, "Tessik");
  for (size_t row : {0u, 4u, 5u, 12u, 41u, 59u})
    EXPECT_STREQ(d[row].firstMark, d[row].secondMark) << row;
  for (size_t row : {1u, 2u, 3u, 6u, 11u}) EXPECT_STRNE(d[row].firstMark, d[row].secondMark);
  EXPECT_EQ(FamilyAProfile().codeMarkTypes.size(), 57u);
  EXPECT_STREQ(FamilyAProfile().codeMarkTypes[56].name, "rMQR");
  EXPECT_EQ(FamilyBProfile().codeMarkTypes.size(), 56u);
  EXPECT_EQ(FamilyDProfile().codeMarkCells(), 240);
  EXPECT_EQ(FamilyAProfile().ParamImageSize(), 1040);
}

TEST_F(Vocabulary, Gs1AiTableWithAndWithout7003) {
  Gs1AiTable table;
  EXPECT_EQ(InitGs1AiTable(table, false), 125);
  EXPECT_EQ(table[0].ai, "00");
  EXPECT_EQ(table[0].description, "Identification of a Logistic Unit (SSCC)");
  EXPECT_EQ(table[1].description, "Identification of a Trade Item (GTIN)");
  EXPECT_EQ(table[97].ai, "7001");
  EXPECT_EQ(table[99].ai, "7030");
  EXPECT_EQ(table[124].ai, "99");
  EXPECT_EQ(table[124].description, "Internal");
  EXPECT_TRUE(table[125].ai.empty());
  // Filling the same table again with 7003 puts it at row 99, moves 7030 to row 100 and "Internal"
  // from row 124 to 125, which was empty before.
  EXPECT_EQ(InitGs1AiTable(table, true), 126);
  EXPECT_EQ(table[99].ai, "7003");
  EXPECT_EQ(table[99].description, "Expiration Date (YYMMDDHHMM)");
  EXPECT_EQ(table[100].ai, "7030");
  EXPECT_EQ(table[100].description, LoadResString(10907));
  EXPECT_EQ(table[125].ai, "99");
}

TEST(StringTable, LanguageAndUnknownIds) {
  EXPECT_EQ(LoadResString(1), "");
  EXPECT_EQ(LoadResString(11790), "Beeper");
  // A failed EXPECT does not leave the test, so the switch back to English below is still reached.
  SetLanguage(plat::Language::Japanese);
  EXPECT_EQ(LoadResString(11790), "ブザー");
  EXPECT_EQ(LoadResString(11000), "Enter");  // no Japanese text: the English one
  SetLanguage(plat::Language::English);
}

}  // namespace
}  // namespace tarnel
