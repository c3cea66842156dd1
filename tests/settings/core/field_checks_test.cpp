/*
 * Tests the checks that stand between an edit field and the settings record, and the queries that
 * tell whether a code type is read or used by another setting. The field tests look at three
 * results together: the return value, the text left in the field and the messages shown. Most
 * checks can either warn or correct silently, and the cases run both. The code-type tests change
 * one record step by step, so their lines depend on the order in which they stand.
 */
#include "settings/core/checks/field_checks.h"

#include <gtest/gtest.h>

#include "settings/core/checks/symbology_use.h"
#include "settings/core/family_a/family_a_profile.h"
#include "settings/core/family_b/family_b_profile.h"
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/strings/string_ids.h"
#include "test_support.h"
#include "tests/support/comma_locale.h"

namespace tarnel {
namespace {

using testing::CoreFixture;

class FieldChecks : public CoreFixture {
 protected:
  // The text ids of the messages in the order they were shown, so a comparison covers their number
  // and sequence as well.
  std::vector<int> ShownIds() {
    std::vector<int> ids;
    for (const auto& m : box.shown) ids.push_back(m.textId);
    return ids;
  }
};

TEST_F(FieldChecks, CheckEditRangeCases) {
  struct Case {
    std::string text;
    bool warnIfEmpty, warnIfOutOfRange;
    bool result;
    std::string fieldAfter;
    bool warned;
  };
  // The range is 1 to 99 with 50 as the replacement. In each row false goes together with a
  // warning: a value replaced silently, such as 1.5 with the range warning off, still returns
  // true. An accepted text is left as typed, blanks included. The number of twenty nines is too
  // large for an integer type and is treated as out of range rather than wrapped.
  const Case cases[] = {
      {"  12 ", true, true, true, "  12 ", false},
      {"", false, true, true, "50", false},
      {"", true, true, false, "50", true},
      {"-5", true, true, false, "50", true},
      {"1.5", true, false, true, "50", false},
      {"abc", false, true, false, "50", true},
      {"100", true, true, false, "50", true},
      {"99", true, true, true, "99", false},
      {"99999999999999999999", true, true, false, "50", true},
  };
  for (const auto& c : cases) {
    // The cases share one message box, so it is emptied to let the count below speak for this case
    // alone.
    box.shown.clear();
    TextField field(c.text);
    EXPECT_EQ(CheckEditRange(ui, field, 1, 99, 50, c.warnIfEmpty, c.warnIfOutOfRange), c.result)
        << "'" << c.text << "'";
    EXPECT_EQ(field.GetText(), c.fieldAfter) << c.text;
    // Stops the test on a wrong count, since the lines below read the first message.
    ASSERT_EQ(box.shown.size(), c.warned ? 1u : 0u) << c.text;
    if (c.warned) {
      EXPECT_EQ(box.shown[0].text, "Specify a value from 1 to 99");
      EXPECT_EQ(box.shown[0].kind, plat::MsgKind::Warning);
    }
  }
}

// 12 is no multiple of 5 and is replaced by 10 in both modes. The last argument decides whether
// that brings a message and false, or passes quietly with true.
TEST_F(FieldChecks, CheckEditMultipleCases) {
  TextField twelve("12");
  EXPECT_FALSE(CheckEditMultiple(ui, twelve, 5, 10, true));
  EXPECT_EQ(twelve.GetText(), "10");
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(box.shown[0].text, "Enter a value in 5 units.");
  TextField quiet("12");
  EXPECT_TRUE(CheckEditMultiple(ui, quiet, 5, 10, false));
  EXPECT_EQ(quiet.GetText(), "10");
  // An empty field is accepted and stays empty, and 0 counts as a multiple of 5.
  for (std::string ok : {"", "15", "0"}) {
    TextField field(ok);
    EXPECT_TRUE(CheckEditMultiple(ui, field, 5, 10, true)) << ok;
    EXPECT_EQ(field.GetText(), ok);
  }
  EXPECT_EQ(box.shown.size(), 1u);
}

// A minimum above the maximum the user typed stays as typed with the pair
// warning; a stored pair checked silently is put right in place.
TEST_F(FieldChecks, PairCheckKeepsWhatTheUserTyped) {
  const RangeDefaults defaults{4, 40, 0};
  TextField min("30"), max("20");
  // With the last argument true, 30 over 20 is refused but both texts stay for the user to
  // correct.
  EXPECT_FALSE(CheckEditPair(ui, min, max, 1, 99, defaults, true));
  EXPECT_EQ(min.GetText(), "30");
  EXPECT_EQ(max.GetText(), "20");
  EXPECT_EQ(ShownIds(), std::vector<int>{ids::kPairWarning});

  box.shown.clear();
  TextField storedMin("30"), storedMax("20");
  // In the silent mode the minimum is lowered to the maximum, from 30 to 20. The result is still
  // false, so here it means that the pair had to be changed.
  EXPECT_FALSE(CheckEditPair(ui, storedMin, storedMax, 1, 99, defaults, false));
  EXPECT_EQ(storedMin.GetText(), "20");
  EXPECT_TRUE(box.shown.empty());

  // Empty fields take their defaults silently; out-of-range ones warn only when asked.
  box.shown.clear();
  TextField min6(""), max6("abc");
  EXPECT_FALSE(CheckEditPair(ui, min6, max6, 1, 99, defaults, false));
  EXPECT_EQ(min6.GetText(), "4");
  EXPECT_EQ(max6.GetText(), "40");
  EXPECT_TRUE(box.shown.empty());
}

// The multi-line/multiple-code digit check: with fix, empty sides take their
// limits silently, refused sides their defaults with the range warning, and
// the order is checked even after a refusal; without fix nothing changes.
TEST_F(FieldChecks, CheckDigitPairCases) {
  struct Case {
    std::string min, max;
    bool fix;
    bool result;
    std::string minAfter, maxAfter;
    std::vector<int> shown;
  };
  const int range = ids::kRangeWarning, pair = ids::kPairWarning;
  // The limits are 3 to 99 and the defaults 7 and 30, so the result shows which was used: two
  // empty sides give 3 and 99, while the refused pair x and 200 gives 7 and 30. In the fourth-last
  // row 0 becomes 30, which is below 50, so the range warning is followed by the pair warning.
  const Case cases[] = {
      {" 5 ", "20", true, true, " 5 ", "20", {}},
      {"", "", true, true, "3", "99", {}},
      {"2", "20", true, false, "7", "20", {range}},
      {"x", "200", true, false, "7", "30", {range, range}},
      {"20", "10", true, false, "20", "10", {pair}},
      // The refused maximum's default lies below the minimum: both warnings.
      {"50", "0", true, false, "50", "30", {range, pair}},
      {"", "10", false, false, "", "10", {}},
      {"20", "10", false, false, "20", "10", {}},
      {"5", "20", false, true, "5", "20", {}},
  };
  for (const Case& c : cases) {
    box.shown.clear();
    TextField min(c.min), max(c.max);
    EXPECT_EQ(CheckDigitPair(ui, min, max, 3, 99, {7, 30, 0}, c.fix), c.result)
        << c.min << "/" << c.max;
    EXPECT_EQ(min.GetText(), c.minAfter) << c.min << "/" << c.max;
    EXPECT_EQ(max.GetText(), c.maxAfter) << c.min << "/" << c.max;
    EXPECT_EQ(ShownIds(), c.shown) << c.min << "/" << c.max;
  }
  box.shown.clear();
  TextField min("2"), max("20");
  CheckDigitPair(ui, min, max, 3, 99, {7, 30, 0}, true);
  EXPECT_EQ(box.shown[0].text, "Specify a value from 3 to 99");
}

// The digit check takes digits alone, without sign or blank, though a leading zero is fine. The
// decimal check is looser: a lone sign or point counts as zero, but an empty text fails. It has no
// exponents, so 1e3 fails although 1000 would be in range.
TEST_F(FieldChecks, NumberPredicates) {
  EXPECT_FALSE(IsDigitsInRange("", 0, 9));
  EXPECT_FALSE(IsDigitsInRange(" 5", 0, 9));
  EXPECT_FALSE(IsDigitsInRange("+5", 0, 9));
  EXPECT_TRUE(IsDigitsInRange("09", 0, 9));
  for (std::string zero : {"-", "+", "."}) EXPECT_TRUE(CheckDecimalInRange(zero, -1, 1)) << zero;
  EXPECT_FALSE(CheckDecimalInRange("1.2.3", 0, 10));
  EXPECT_TRUE(CheckDecimalInRange("-.5", -1, 0));
  EXPECT_FALSE(CheckDecimalInRange("", -1, 1));
  EXPECT_FALSE(CheckDecimalInRange("1e3", 0, 10000));
  EXPECT_FALSE(CheckDecimalInRange("2.5", 0, 2));
  // Parsing must not follow the locale. Reading that stopped at the point would make 1.50 into 1,
  // below 1.4, and 99.999 into 99, which would wrongly pass the limit of 99.99.
  quorell_test::CommaLocale comma;
  ASSERT_TRUE(comma.active()) << "no locale with a decimal comma";
  EXPECT_TRUE(CheckDecimalInRange("1.50", 1.4, 1.6));
  EXPECT_FALSE(CheckDecimalInRange("99.999", 1.00, 99.99));
}

TEST_F(FieldChecks, PinCodeRules) {
  const FamilyProfile& d = FamilyDProfile();
  SETTINGS s;
  InitSettings(s, d);
  struct Case {
    std::string pin;
    uint8_t checkByte;
    int messageId;  // 0: accepted
  };
  // The check byte selects the stricter alphanumeric rule: 12 34 passes with 0 and fails with 1
  // because of its blank. Nine digits fail under both, so length counts too. The last bytes of the
  // ninth text are outside ASCII.
  const Case cases[] = {
      {"123456789", 1, ids::kPinAlphanumeric},
      {"123456789", 0, ids::kPinPrintable},
      {"", 0, ids::kPinPrintable},
      {"NAK1", 0, ids::kPinReserved},
      {"Init 1", 0, ids::kPinReserved},
      {"Init1", 1, 0},
      {"12 34", 0, 0},
      {"12 34", 1, ids::kPinAlphanumeric},
      {"ab\xC3\xA9", 0, ids::kPinPrintable},
      {"nak1", 1, 0},
  };
  for (const auto& c : cases) {
    box.shown.clear();
    s.Bluetooth.availBluetoothPincodeCheck = c.checkByte;
    TextField field(c.pin);
    EXPECT_EQ(CheckPinCodeText(ui, d, field, s), c.messageId == 0) << c.pin;
    if (c.messageId == 0) {
      EXPECT_TRUE(box.shown.empty());
      EXPECT_EQ(field.GetText(), c.pin);
    } else {
      // A refusal shows exactly one error and empties the field, whereas an accepted PIN stays
      // untouched.
      EXPECT_EQ(ShownIds(), std::vector<int>{c.messageId}) << c.pin;
      EXPECT_EQ(box.shown[0].kind, plat::MsgKind::Error);
      EXPECT_EQ(field.GetText(), "");
    }
  }
  // Family A knows only the printable rule.
  box.shown.clear();
  // The check byte is on, and with it family D refused this same text above; family A accepts it.
  s.Bluetooth.availBluetoothPincodeCheck = 1;
  TextField spaced("12 34");
  EXPECT_TRUE(CheckPinCodeText(ui, FamilyAProfile(), spaced, s));
}

class SymbologyUse : public CoreFixture {
 protected:
  void SetUp() override {
    // The base set-up runs first, then the record gets family D's start values, on which the tests
    // below build.
    CoreFixture::SetUp();
    InitSettings(s, d);
  }
  const FamilyProfile& d = FamilyDProfile();
  SETTINGS s;
};

// The record is never reset between the lines, so each expectation rests on all the flags set
// above it.
TEST_F(SymbologyUse, ReadingEnabledByCodeType) {
  EXPECT_FALSE(IsCodeTypeReadingEnabled(d, s, -1));
  EXPECT_TRUE(IsCodeTypeReadingEnabled(d, s, 1));  // QR: readOff 0 means on
  s.QrCode.readOff = 1;
  EXPECT_FALSE(IsCodeTypeReadingEnabled(d, s, 1));
  // One UPC/EAN flag is enough for -2 and for its own row 8, while row 7 depends on another flag
  // and stays off.
  s.Upcean.readUpce = 1;
  EXPECT_TRUE(IsCodeTypeReadingEnabled(d, s, -2));
  EXPECT_TRUE(IsCodeTypeReadingEnabled(d, s, 8));
  EXPECT_FALSE(IsCodeTypeReadingEnabled(d, s, 7));
  s.Code39.read = 1;
  s.Code39.toCode32 = 1;
  EXPECT_FALSE(IsCodeTypeReadingEnabled(d, s, 14));  // Code32 also needs both availability bytes
  s.Head.availCode32 = s.Code39.availCode32 = 1;
  EXPECT_TRUE(IsCodeTypeReadingEnabled(d, s, 14));
  s.Rss.groupStacked = 1;
  EXPECT_TRUE(IsCodeTypeReadingEnabled(d, s, 17));
  s.Rss.availRssDetail = 1;
  EXPECT_FALSE(IsCodeTypeReadingEnabled(d, s, 17));  // individual mode looks at the five flags
  s.Rss.limited = 1;
  EXPECT_TRUE(IsCodeTypeReadingEnabled(d, s, 17));
  s.Ocr.passportRead = 1;
  EXPECT_TRUE(IsCodeTypeReadingEnabled(d, s, -3));
  EXPECT_TRUE(IsCodeTypeReadingEnabled(d, s, 21));
  EXPECT_FALSE(IsCodeTypeReadingEnabled(d, s, 20));  // ISBT 128: never
  EXPECT_FALSE(IsCodeTypeReadingEnabled(d, s, 22));
  const FamilyProfile& a = FamilyAProfile();
  EXPECT_TRUE(IsCodeTypeReadingEnabled(a, s, 20));  // OCR is row 20 there
  EXPECT_FALSE(IsCodeTypeReadingEnabled(a, s, -3));
}

TEST_F(SymbologyUse, UsedElsewhereNamesTheSetting) {
  EXPECT_FALSE(IsCodeTypeUsedElsewhere(d, s, 7));
  s.Magickey.mode = 3;
  // Naming row 7 marks 7, 8 and 9 as used, because family D treats the UPC/EAN rows as one here.
  s.Magickey.readCode1 = 7;
  for (int code : {7, 8, 9}) EXPECT_TRUE(IsCodeTypeUsedElsewhere(d, s, code)) << code;
  EXPECT_FALSE(IsCodeTypeUsedElsewhere(d, s, 10));

  s.Stacked.enabled = 1;
  s.Stacked.line[0].code = 10;
  s.Stacked.line[2].code = 13;
  EXPECT_TRUE(IsCodeTypeUsedElsewhere(d, s, 10));
  EXPECT_FALSE(IsCodeTypeUsedElsewhere(d, s, 13));  // third line only with three lines
  s.Stacked.thirdLine = 1;
  EXPECT_TRUE(IsCodeTypeUsedElsewhere(d, s, 13));

  s.Datacmp.mode = 1;
  s.Datacmp.presetOn = 1;
  s.Datacmp.presetCode = 8;
  s.Stacked.line[1].code = 8;
  // True means refused. Row 8 is now in use three times: through the magic key's folded row 7, the
  // second line and the preset. The message lists them in its own order, not in the order they
  // were set here.
  EXPECT_TRUE(RefuseWhenCodeTypeUsed(ui, d, s, 8, ids::kCannotDisableUsed));
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(box.shown[0].text,
            "You cannot disable the present reading already enabled in another setting.\n"
            "Used by: Multi-line reading, Magic key, Data verification");
  box.shown.clear();
  EXPECT_FALSE(RefuseWhenCodeTypeUsed(ui, d, s, 12, ids::kCannotDefaultUsed));
  EXPECT_TRUE(box.shown.empty());

  // Families A and B fold UPC/EAN only on request.
  SETTINGS m;
  InitSettings(m, d);
  m.Magickey.mode = 3;
  m.Magickey.readCode2 = 7;
  const FamilyProfile& b = FamilyBProfile();
  EXPECT_FALSE(IsCodeTypeUsedElsewhere(b, m, 9, false));
  EXPECT_TRUE(IsCodeTypeUsedElsewhere(b, m, 9, true));
  EXPECT_TRUE(IsCodeTypeUsedElsewhere(b, m, 7, false));
}

TEST_F(SymbologyUse, CountEnabledCodeTypes) {
  // Zero although QR reads as enabled in a newly initialised record, so QR is not part of this
  // count.
  EXPECT_EQ(CountEnabledCodeTypes(s), 0);
  s.Upcean.readUpcaEan13 = 1;
  s.Stacked.enabled = 1;
  s.Rss.groupNonStacked = 1;
  // Multi-line reading counts as one of its own, beside UPC/EAN and the DataBar group: 1 + 1 + 1.
  EXPECT_EQ(CountEnabledCodeTypes(s), 3);
  s.Rss.availRssDetail = 1;
  s.Rss.stacked = 1;  // without GS1 DataBar itself it does not count
  s.Rss.expanded = 1;
  s.Rss.expandedStacked = 1;
  // Three more flags are set in individual mode, yet the total rises only from 3 to 4.
  EXPECT_EQ(CountEnabledCodeTypes(s), 4);
}

TEST(ListTexts, SeparatorOnlyBetweenValues) {
  EXPECT_EQ(JoinListTexts({}, ", "), "");
  EXPECT_EQ(JoinListTexts({"A"}, ", "), "A");
  EXPECT_EQ(JoinListTexts({"A", "B", "C"}, ", "), "A, B, C");
}

}  // namespace
}  // namespace tarnel
