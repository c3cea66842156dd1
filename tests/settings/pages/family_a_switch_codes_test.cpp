// Family A's switching-code list of the magic key page.
#include <gtest/gtest.h>

#include <cstring>

#include "settings/core/family_a/family_a_profile.h"
#include "settings/core/family_profile.h"
#include "settings/core/vocab/symbology_list.h"
#include "settings/pages/family_a/switch_code_names.h"
#include "settings/pages/operation/code_type_lists.h"

namespace tarnel {
namespace {

// EveryRowRead zeroes the whole record and then sets the five keys that keep the basic rows in the
// list, so the optional symbologies start switched off. The tests change single keys on that
// record, pass it with family A's profile to SwitchCodeNames, and check the length and entries of
// the list that comes back.
SETTINGS EveryRowRead() {
  SETTINGS s;
  std::memset(&s, 0, sizeof s);
  s.Standard.availRead = s.Head.availCode32 = 1;
  s.Aztec.availFullRead = s.oLV.availSquareRead = s.Datacmp.availAnyCode = 1;
  return s;
}

TEST(FamilyASwitchCodes, TheOptionalSymbologiesDecideHowManyRowsAreListed) {
  const FamilyProfile& a = FamilyAProfile();
  struct Case {
    uint8_t ocr, code93, rss;
    size_t rows;
    const char* last;
  };
  // One key alone decides where the list ends. OCR by itself gives 21 rows, four more than the 17
  // without options, so the rows before it stay listed although the Code93 and RSS keys are 0.
  const Case cases[] = {{0, 0, 0, 17, "Standard 2 of 5(STF)"},
                        {0, 0, 1, 19, "GS1 Composite"},
                        {0, 1, 0, 20, "Code93"},
                        {1, 0, 0, 21, "OCR"}};
  for (const Case& c : cases) {
    SETTINGS s = EveryRowRead();
    s.Head.availOcr = c.ocr;
    s.Head.availCode93Plus = c.code93;
    s.FamilyA.availRssCmpsScrt = c.rss;
    const auto names = family_a::SwitchCodeNames(a, s);
    ASSERT_EQ(names.size(), c.rows);
    EXPECT_EQ(names.back(), c.last);
  }
}

TEST(FamilyASwitchCodes, RowsTheModelDoesNotReadGoAndUpcEanIsGroupedByItsKey) {
  const FamilyProfile& a = FamilyAProfile();
  SETTINGS s = EveryRowRead();
  // Clearing these three keys takes the 17 basic rows down to 14 and leaves QR in front.
  s.Standard.availRead = s.Head.availCode32 = s.Datacmp.availAnyCode = 0;
  auto names = family_a::SwitchCodeNames(a, s);
  EXPECT_EQ(names.front(), "QR");
  EXPECT_EQ(names.size(), 14u);
  EXPECT_EQ(FindEntryByPrefix(names, kUpcEanGroupName), -1);

  // Grouping puts one entry in place of three, so 14 rows become 12.
  s.FamilyA.availMagicReadcodeupcean = 1;
  names = family_a::SwitchCodeNames(a, s);
  EXPECT_EQ(names.size(), 12u);
  const int group = FindEntryByPrefix(names, kUpcEanGroupName);
  ASSERT_GE(group, 0);
  // UPC-E and EAN-8 find no entry of their own.
  EXPECT_EQ(FindEntryByPrefix(names, std::string(CodeTypeName(a, kUpce))), -1);
  EXPECT_EQ(FindEntryByPrefix(names, std::string(CodeTypeName(a, kEan8))), -1);
}

}  // namespace
}  // namespace tarnel
