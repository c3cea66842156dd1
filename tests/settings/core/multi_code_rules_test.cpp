// Multiple-code reading rules: colliding headings, overlapping ranges, the
// range limits by symbology and the symbology list by model.
#include "settings/core/checks/multi_code_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "settings/core/vocab/symbology_list.h"

namespace tarnel {
namespace {

// Up to two heading characters; "" is an empty heading.
std::array<CHAR_CELL, 2> Heading(const std::string& text) {
  std::array<CHAR_CELL, 2> cells{};
  // Positions past the end of the text get kCellEnd, so "A" becomes 'A' then an end cell, and ""
  // becomes two end cells; a third character would be dropped.
  for (size_t i = 0; i < 2; ++i) cells[i].code = i < text.size() ? text[i] : kCellEnd;
  return cells;
}

MultiCode Code(int type, const std::string& heading, int min, int max) {
  MultiCode c{};
  c.code = type;
  const auto h = Heading(heading);
  // Both heading cells are copied, end cells included, so a short heading stays terminated in the
  // code as it is in the array compared against it.
  std::copy(h.begin(), h.end(), c.heading);
  c.minLimit = min;
  c.maxLimit = max;
  return c;
}

TEST(MultiCodeRules, HeadingsCollide) {
  struct Case {
    const char *a, *b;
    bool collide;
  };
  // The expectations fit a comparison position by position that stops at the first end cell of
  // either side, with '?' matching whatever stands opposite. "A" therefore collides with "AB", as
  // nothing is left to tell them apart, while "?B" and "CD" differ at the second position and "B?"
  // and "AC" already at the first.
  const Case cases[] = {
      {"", "", true},     {"", "AB", true},    {"AB", "AC", false}, {"A", "AB", true},
      {"A?", "AB", true}, {"?B", "CD", false}, {"?B", "CB", true},  {"AB", "AB", true},
      {"A", "B", false},  {"AB", "BA", false}, {"?", "AB", true},   {"AB", "?", true},
      {"?", "?", true},   {"A", "A", true},    {"B?", "AC", false},
  };
  for (const Case& c : cases) {
    const auto a = Heading(c.a), b = Heading(c.b);
    EXPECT_EQ(MultiCodeHeadingsCollide(a.data(), b.data()), c.collide) << c.a << " / " << c.b;
    // The arguments are swapped as well because a collision must not depend on which heading comes
    // first; "A" against "AB" would expose a check that looks for the end cell on one side only.
    EXPECT_EQ(MultiCodeHeadingsCollide(b.data(), a.data()), c.collide) << c.b << " / " << c.a;
  }
}

TEST(MultiCodeRules, FindOverlappingCodeNamesTheFirstCollidingCode) {
  struct Case {
    std::vector<MultiCode> codes;
    int index, type;
    std::string heading;
    int min, max;
    int found;
  };
  // Limits are inclusive: 5-20 and 1-5 share the value 5 and overlap, while 1-10 and 11-20 do not.
  // An identical range, 1-10 beside 1-10, is expected to give -1, unlike a partial overlap. In the
  // last case 1-99 covers the ranges of codes 1 and 2, and the lower index is returned.
  const Case cases[] = {
      {{Code(kCode128, "", 1, 10), Code(kCode128, "", 5, 20)}, 1, kCode128, "", 5, 20, 0},
      {{Code(kCode128, "", 1, 10), Code(kCode128, "", 1, 10)}, 1, kCode128, "", 1, 10, -1},
      {{Code(kCode128, "", 1, 10), Code(kCode128, "", 11, 20)}, 1, kCode128, "", 11, 20, -1},
      {{Code(kCode128, "", 5, 20), Code(kCode128, "", 1, 5)}, 1, kCode128, "", 1, 5, 0},
      // Another symbology, or headings that cannot collide, never overlap.
      {{Code(kCode39, "", 1, 10), Code(kCode128, "", 5, 20)}, 1, kCode128, "", 5, 20, -1},
      {{Code(kCode128, "AB", 1, 10), Code(kCode128, "AC", 5, 20)}, 1, kCode128, "AC", 5, 20, -1},
      // The code edited is compared with the list's symbology, not its saved one.
      {{Code(kCode128, "", 1, 10), Code(kQr, "", 5, 20)}, 1, kCode128, "", 5, 20, 0},
      // The first overlap in code order, the edited code itself skipped.
      {{Code(kCode128, "", 30, 40), Code(kCode128, "", 1, 9), Code(kCode128, "", 2, 3)},
       0,
       kCode128,
       "",
       1,
       99,
       1},
  };
  for (const Case& c : cases) {
    // The heading is kept in a named array because the query takes a bare pointer to its cells,
    // which must stay valid during the call.
    const auto heading = Heading(c.heading);
    EXPECT_EQ(FindOverlappingCode(c.codes, {c.index, c.type, heading.data(), c.min, c.max}),
              c.found)
        << c.min << "-" << c.max;
  }
}

TEST(MultiCodeRules, RangeLimitsFollowTheSymbologyAndTheReference) {
  SETTINGS r;
  // Zeroing the record makes the fields not set below predictable: Aztec's expected defaults of 0
  // and 0 come from there.
  std::memset(&r, 0, sizeof r);
  r.QrCode.minVersion = 2;
  r.QrCode.maxVersion = 30;
  r.DataMatrix.squareMinCode = 3;
  r.DataMatrix.squareMaxCode = 24;
  r.Codabar.minDigits = 5;
  r.Codabar.maxDigits = 40;
  r.Interleaved.minDigits = 6;
  r.Interleaved.maxDigits = 50;
  struct Case {
    int code;
    CodeRangeLimits limits;
    bool checked, shown;
    int caption;
  };
  // QR takes its low and high from the record's versions, 2 to 30, which also serve as defaults.
  // Data Matrix, Codabar and ITF keep fixed bounds and take just the defaults from the record.
  // Checked and shown are independent: PDF417 is shown but not checked, and kCodeTypeNone the
  // reverse.
  const Case cases[] = {
      {kQr, {2, 30, 2, 30}, true, true, 11932},
      {kDataMatrix, {1, 99, 3, 24}, true, true, 11933},
      {kAztec, {1, 99, 0, 0}, true, true, 11934},
      {kCodabar, {3, 99, 5, 40}, true, true, 10220},
      {kItf, {4, 99, 6, 50}, true, true, 10220},
      {kPdf417, {1, 99, 1, 99}, false, true, 10220},
      {kMaxiCode, {1, 99, 1, 99}, false, true, 10220},
      {kUpce, {1, 99, 1, 99}, false, false, 10220},
      {kCodeTypeNone, {1, 99, 1, 99}, true, false, 10220},
  };
  for (const Case& c : cases) {
    const CodeRangeLimits l = MultiCodeRangeLimits(c.code, r);
    EXPECT_EQ(std::tie(l.low, l.high, l.defaultMin, l.defaultMax),
              std::tie(c.limits.low, c.limits.high, c.limits.defaultMin, c.limits.defaultMax))
        << c.code;
    EXPECT_EQ(MultiCodeRangeChecked(c.code), c.checked) << c.code;
    EXPECT_EQ(MultiCodeRangeShown(c.code), c.shown) << c.code;
    EXPECT_EQ(MultiCodeRangeCaptionId(c.code), c.caption) << c.code;
  }
}

TEST(MultiCodeRules, SymbologyListLeavesOutWhatTheModelDoesNotOffer) {
  SETTINGS s;
  std::memset(&s, 0, sizeof s);
  // These fourteen are offered even by a zeroed record, so they hang on no availability flag. The
  // vectors are compared whole, which makes the order part of the expectation.
  const std::vector<int> bare = {kQr,         kUpcaEan13, kUpce,    kEan8, kCode128,
                                 kGs1_128,    kCodabar,   kCode39,  kItf,  kStf,
                                 kGs1DataBar, kCode93,    kIsbt128, kOcr};
  EXPECT_EQ(MultiCodeSymbologies(s), bare);
  s.MltCodeRead.availOlv = s.MltCodeRead.availCode32 = 1;
  std::vector<int> more = bare;
  more.insert(more.begin() + 1, kOlv);
  // Position 9 already counts the entry inserted above: Code 39 has moved from 7 to 8 and ITF from
  // 8 to 9, so Code 32 lands between them.
  more.insert(more.begin() + 9, kCode32);
  EXPECT_EQ(MultiCodeSymbologies(s), more);
}

}  // namespace
}  // namespace tarnel
