// Text units, field separation, width lists, wildcards and the escape form.
#include <gtest/gtest.h>

#include <random>

#include "adf_interpreter/adf_escape.h"
#include "adf_interpreter/adf_fields.h"
#include "adf_interpreter/adf_units.h"
#include "adf_interpreter/adf_wildcard.h"
#include "adf_interpreter/adformat.h"

namespace {

// The second bytes of these three are also the ASCII codes of "A", "C" and "E", so code that looks
// at single bytes finds letters that are not there.
const std::string kA = "\x83\x41";   // katakana a
const std::string kI = "\x83\x43";   // katakana i
const std::string kU = "\x83\x45";   // katakana u
const std::string kPo = "\x83\x7C";  // katakana po: second byte "|"

TEST(AdfUnits, LengthInCharactersAndBytes) {
  EXPECT_EQ(adf::unitLength("a" + kA + "b", false), 3);
  EXPECT_EQ(adf::unitLength("a" + kA + "b", true), 4);
  // The literal is four bytes: a, two backslashes, b. The backslash pair counts as one unit, hence
  // 3.
  EXPECT_EQ(adf::unitLength("a\\\\b", false), 3);
  EXPECT_EQ(adf::unitLength("\x83", false), 1);      // lead byte at the end
  EXPECT_EQ(adf::unitLength("\x83\x7F", false), 2);  // invalid trail byte
  EXPECT_EQ(adf::unitLength("\xF0\x41", false), 2);  // outside the fixed lead range
  EXPECT_TRUE(adf::isDoubleByteValue(0x8341));
  EXPECT_FALSE(adf::isDoubleByteValue(0x837F));
}

TEST(AdfUnits, LeftRightMidAndFind) {
  const std::string aiu = kA + kI + kU;
  EXPECT_EQ(adf::unitLeft(aiu, 2, false), kA + kI);
  EXPECT_EQ(adf::unitRight(aiu, 2, false), kI + kU);
  // Positions start at 1, and a count that runs past the end is cut: only one of the five units
  // asked for is left.
  EXPECT_EQ(adf::unitMid(aiu, 3, 5, false), kU);
  EXPECT_EQ(adf::unitMidToEnd(aiu, 2, false), kI + kU);
  EXPECT_EQ(adf::unitMidToEnd(aiu, 4, false), "");
  EXPECT_EQ(adf::unitLeft(aiu, 0, false), "");
  EXPECT_EQ(adf::unitRight(aiu, -1, false), "");
  EXPECT_EQ(adf::unitRight("abc", 9, true), "abc");
  EXPECT_EQ(adf::unitMid("abcdef", 2, 3, true), "bcd");
  EXPECT_EQ(adf::unitMid("abc", 4, 1, true), "");
  // Walking backwards pairs the last two backslashes; reading forwards again
  // pairs the first two, so the one unit taken holds two bytes.
  EXPECT_EQ(adf::unitRight("\\\\\\", 1, false), "\\\\");
  EXPECT_EQ(adf::unitRight("\x83", 1, false), "\x83");
  // The result is a position from 1, so 0 is free to mean "not found"; an empty search text is
  // found at 1.
  EXPECT_EQ(adf::unitFind("ABCDE", "CD", false), 3);
  EXPECT_EQ(adf::unitFind("ABC", "X", false), 0);
  EXPECT_EQ(adf::unitFind("ABC", "", false), 1);
  EXPECT_EQ(adf::unitFind("ABC", "", true), 1);
  // The bytes are 83 41 41. A bytewise search would stop at 2, inside the katakana; the true "A"
  // is byte 3.
  EXPECT_EQ(adf::unitFind(kA + "A", "A", true), 3);  // the trail byte is skipped
}

// The running count must agree with counting the whole text afresh,
// however the text is cut into pieces.
TEST(AdfUnits, RunningCountMatchesFullCount) {
  // Backslashes, lead bytes and trail bytes are mixed so that cuts fall inside pairs. "\x83" alone
  // is one unit and stays one when "\x41" follows, so adding up the counts of the pieces would
  // give 2.
  const std::string alphabet = "a\\\x83\x41\x7F\xE0\xFC";
  // The fixed seed gives the same texts in each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 500; ++round) {
    adf::UnitCounter counter(false);
    std::string text;
    for (int piece = 0; piece < 6; ++piece) {
      std::string part;
      const int length = static_cast<int>(random() % 4);
      for (int i = 0; i < length; ++i) part += alphabet[random() % alphabet.size()];
      // Asked before append, with the old text: the count it foretells must be the one that append
      // then reaches.
      EXPECT_EQ(counter.unitsWith(text, part),
                static_cast<uint64_t>(adf::unitLength(text + part, false)));
      counter.append(text, part);
      // Stops at the first mismatch, since each later count builds on this one.
      ASSERT_EQ(counter.units(), static_cast<uint64_t>(adf::unitLength(text, false))) << text;
    }
  }
}

TEST(AdfUnits, CaseConversionLeavesDoubleByteCharacters) {
  // The trail byte 0x61 is also the code of "a"; changing it to 0x41 would turn the character into
  // another one.
  EXPECT_EQ(adf::upperCase("aBc" + std::string("\x83\x61")), "ABC\x83\x61");
  EXPECT_EQ(adf::lowerCase("AbC\xB1"), "abc\xB1");
  // Compared as bytes, 0xB1 would come after 0x82. Compared as characters, 0xB1 is smaller than
  // 0x82A0.
  EXPECT_LT(adf::charAwareCompare("\xB1", "\x82\xA0"), 0);
  EXPECT_LT(adf::charAwareCompare("10", "9"), 0);
  EXPECT_GT(adf::charAwareCompare("ab", "a"), 0);
}

struct SplitCase {
  std::string input;
  std::string separators;
  std::vector<std::string> fields;  // 1, 2, ...; the rest up to 50 empty
};

TEST(AdfFields, SeparatorSplit) {
  // Each character of the separator list separates by itself, and a double-byte one counts as a
  // whole. A "|" that is only the trail byte of a character does not split, and an empty list
  // leaves the input in field 1.
  const std::vector<SplitCase> cases = {
      {"a,b,,c", ",", {"a", "b", "", "c"}},
      {"a,b,", ",", {"a", "b"}},
      {"", ",", {}},
      {"a,b", "", {"a,b"}},
      {"x" + kPo + "y", "|", {"x" + kPo + "y"}},
      {"a;b c", "; ", {"a", "b", "c"}},
      {"a" + kA + "b", kA, {"a", "b"}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.input);
    std::string fields[100];
    // The old text shows what the split writes: fields 1 to 50 are all replaced, with empty text
    // where the input has run out, while field 51 must keep it.
    for (auto& f : fields) f = "old";
    adf::splitBySeparators(c.input, c.separators, fields);
    for (int n = 1; n <= 50; ++n) {
      const std::string expected = n <= static_cast<int>(c.fields.size()) ? c.fields[n - 1] : "";
      EXPECT_EQ(fields[n], expected) << "field " << n;
    }
    EXPECT_EQ(fields[51], "old");
  }
}

TEST(AdfFields, FiftiethFieldTakesTheRest) {
  std::string input;
  // Builds "0,1,...,60" with no comma at the end: 61 values for 50 fields, field n starting with
  // the number n-1.
  for (int i = 0; i < 61; ++i) input += std::to_string(i) + (i < 60 ? "," : "");
  std::string fields[100];
  adf::splitBySeparators(input, ",", fields);
  EXPECT_EQ(fields[49], "48");
  EXPECT_EQ(fields[50], "49,50,51,52,53,54,55,56,57,58,59,60");
}

TEST(AdfFields, WidthListsAndFixedSplit) {
  struct ListCase {
    std::string list;
    std::vector<int32_t> entries;
    int read;
  };
  // An empty entry ends the list, so "5,,3" yields only the 5. Characters after the digits are
  // skipped up to the comma, and a number too large for 32 bits is held at 2147483647.
  const std::vector<ListCase> lists = {
      {"5,3,10", {5, 3, 10}, 3}, {"5,,3", {5}, 1},
      {"2x,4", {2, 4}, 2},       {"", {}, 0},
      {" -2,+7", {-2, 7}, 2},    {"99999999999", {2147483647}, 1},
  };
  for (const ListCase& c : lists) {
    SCOPED_TRACE(c.list);
    int32_t widths[50];
    // 77 shows that entries beyond those read are set to 0 and not just left alone.
    for (auto& w : widths) w = 77;
    EXPECT_EQ(adf::parseIntList(c.list, widths, 50), c.read);
    for (int i = 0; i < 50; ++i) {
      EXPECT_EQ(widths[i], i < static_cast<int>(c.entries.size()) ? c.entries[i] : 0) << i;
    }
  }

  int32_t widths[50] = {};
  std::string fields[100];
  // Widths 3 and 2 take "ABC" and "DE". The next width is 0, so field 3 takes the remaining "FG"
  // and field 4 stays empty.
  widths[0] = 3;
  widths[1] = 2;
  adf::splitByWidths("ABCDEFG", widths, false, fields);
  EXPECT_EQ(fields[1], "ABC");
  EXPECT_EQ(fields[2], "DE");
  EXPECT_EQ(fields[3], "FG");
  EXPECT_EQ(fields[4], "");
  // Fifty positive widths drop what lies beyond them.
  for (auto& w : widths) w = 1;
  // Ten of the sixty characters are lost here, whereas the separator split puts its whole
  // remainder into field 50.
  adf::splitByWidths(std::string(60, 'z'), widths, true, fields);
  EXPECT_EQ(fields[50], "z");
}

TEST(AdfWildcard, MatchTable) {
  struct Case {
    std::string text, pattern;
    bool match;
  };
  const std::vector<Case> cases = {
      {"ABC", "A*", true},      {"ABC", "*C", true},    {"ABC", "A?C", true},
      {"ABC", "*", true},       {"ABC", "***", true},   {"ABC", "AB", false},
      {"ABC", "?B", false},     {"ABC", "abc", false},  {"", "*", true},
      {"", "", true},           {"", "?", false},       {"ABCBC", "*BC", true},
      {"AXBXC", "A*B*C", true}, {"AB", "A*B*C", false}, {kA, "??", true},
      {kA, "?", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(adf::wildMatch(c.text, c.pattern), c.match) << c.text << " ~ " << c.pattern;
  }
  // Many stars against a long text stay fast.
  EXPECT_FALSE(adf::wildMatch(std::string(200000, 'a'), std::string(1000, '*') + "b"));
}

TEST(AdfEscapes, TableBothDirections) {
  CAdformat adf;
  struct Case {
    std::string raw, escaped;
  };
  // Control bytes, 0x7F included, become a backslash and two lower-case hex digits, and a
  // backslash is doubled. Bytes from 0x80 up stay as they are.
  const std::vector<Case> cases = {
      {"\t\\A", "\\09\\\\A"},
      {"\r\n", "\\0d\\0a"},
      {std::string("\x7F\x1F\x80\xFF", 4), "\\7f\\1f\x80\xFF"},
      {"\x83\x5C", "\x83\\\\"},  // a trail byte "\" is escaped like any other
      {"plain", "plain"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(adf.toEscapeStrings(c.raw), c.escaped);
    EXPECT_EQ(adf.fromEscapeStrings(c.escaped), c.raw);
  }
  struct FromCase {
    std::string escaped, raw;
  };
  // Forms that are read but not written by toEscapeStrings, so they are tested one way only. One
  // hex digit is enough ("\9" is a tab, "\4g" is 0x04 and "g"), a backslash before another
  // character just drops out, and so does a single one at the end. "\00" yields no byte at all.
  const std::vector<FromCase> fromCases = {
      {"\\41\\9\\\\\\", "A\t\\"}, {"\\0D\\0a", "\r\n"}, {"\\00x", "x"}, {"\\0", ""},
      {"\\g\\;", "g;"},           {"\\4g", "\x04g"},    {"\\", ""},
  };
  for (const FromCase& c : fromCases)
    EXPECT_EQ(adf.fromEscapeStrings(c.escaped), c.raw) << c.escaped;

  std::string all;
  // Starts at 1 because a zero byte would not survive the round trip: its escape form is read back
  // as nothing.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(adf.fromEscapeStrings(adf.toEscapeStrings(all)), all);
}

}  // namespace
