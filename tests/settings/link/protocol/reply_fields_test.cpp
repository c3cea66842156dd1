/*
 * Checks the helpers that cut reply texts into fields and those that match a reader to a table
 * row. The matching tests go from comparing two rows to walking a table, where the order of the
 * rows decides between several candidates. Rows are plain local structs, since the helpers accept
 * differing row types with the same field names.
 */
#include "settings/link/protocol/reply_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/link/protocol/model_match.h"

namespace tarnel {
namespace {

struct Row {
  std::string identCode1, identCode2, paramVersion;
};
struct ArrayRow {
  char identCode1[12];
  char identCode2[12];
  char paramVersion[4];  // no room for a terminator: read to the end
};

TEST(ReplyFields, SplitsAndBoundsFields) {
  auto f = SplitReplyFields("a b  c", ' ');
  // Two spaces in a row enclose an empty field. The size is asserted because the next line indexes
  // into the result.
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[2], "");
  EXPECT_EQ(ReplyField(f, 3), "c");
  EXPECT_EQ(ReplyField(f, 4), std::nullopt);
  // An overlong field is cut to the limit, and the field after it still comes out whole.
  auto longField = SplitReplyFields(std::string(300, 'x') + ",y", ',');
  EXPECT_EQ(longField[0].size(), kMaxReplyField);
  EXPECT_EQ(longField[1], "y");
  EXPECT_EQ(LastChars("V1", 4), "V1");
  EXPECT_EQ(AfterFirst("ABC", 4), "");
  EXPECT_EQ(AfterFirst("ABCD1234", 4), "1234");
  EXPECT_EQ(ModelPrefixOf("QX50:ABCDE1.2.3.07"), "QX50");
  EXPECT_EQ(ModelPrefixOf("Ver. 1.2"), std::nullopt);
}

TEST(ModelMatch, ExactAndSameModel) {
  Row reader{"ABCDEFGHIJxx", "0123456789", "QX50:12345V1.0.07"};
  // These rows differ after the tenth character of both codes and inside the version text, yet
  // match; the final "07" is the same. In the next line only that ending differs, and the match
  // fails.
  EXPECT_TRUE(ExactMatch(reader, Row{"ABCDEFGHIJyy", "0123456789zz", "QX50:99999V2.1.07"}));
  EXPECT_FALSE(ExactMatch(reader, Row{"ABCDEFGHIJ", "0123456789", "QX50:12345V1.0.08"}));
  EXPECT_TRUE(SameModel(reader, Row{"", "", "QX50:xx"}));
  EXPECT_FALSE(SameModel(reader, Row{"", "", "QX5"}));
  EXPECT_FALSE(SameModel(Row{"", "", "no colon"}, Row{"", "", "no colon"}));
  // An empty prefix before the colon matches any version text, while a text without a colon does
  // not even match itself.
  EXPECT_TRUE(SameModel(Row{"", "", ":07"}, Row{"", "", "anything"}));

  ArrayRow fixed{};
  memcpy(fixed.identCode1, "ABCDEFGHIJ", 10);
  memcpy(fixed.identCode2, "0123456789", 10);
  // Four characters fill the array with no terminator, so FieldText must stop at the array's
  // bound.
  memcpy(fixed.paramVersion, "X:07", 4);
  EXPECT_EQ(FieldText(fixed.paramVersion), "X:07");
  EXPECT_TRUE(ExactMatch(reader, fixed));
}

TEST(ModelMatch, LookupOrder) {
  std::vector<Row> rows = {
      {"OTHER", "OTHER", "QX40:1234506"},
      {"A", "B", "QX50:1234505"},
      {"A", "B", "QX50:1234512"},
      {"A", "B", "QX50:1234508"},
  };
  // The codes match no row, so the version text alone decides these lookups.
  auto lookup = [&](const char* version) {
    return LookupModel<Row, Row>(Row{"nomatch", "nomatch", version}, rows);
  };
  EXPECT_EQ((LookupModel<Row, Row>(Row{"OTHER", "OTHER", "QX99:06"}, rows)), 0);  // exact first
  // Row 3 has the same prefix and comes later, but the equal "12" in row 2 settles it.
  EXPECT_EQ(lookup("QX50:9999912"), 2);  // equal parameter version ends the walk
  EXPECT_EQ(lookup("QX50:9999915"), 3);  // reader >= "10": last candidate wins
  EXPECT_EQ(lookup("QX50:9999907"), 3);  // reader < "10": last candidate below "10"
  EXPECT_EQ(lookup("QX77:9999907"), -1);
  EXPECT_EQ(lookup("no colon 07"), -1);
}

// A version text under two characters holds no version: it matches no row,
// not even a row as short as itself.
TEST(ModelMatch, VersionTextsUnderTwoCharactersMatchNoRow) {
  std::vector<Row> rows = {{"A", "B", "7"}, {"A", "B", ":"}, {"A", "B", ""}, {"A", "B", "Q:07"}};
  for (const char* version : {"7", ":", ""}) {
    SCOPED_TRACE(version);
    // The codes equal those of every row, so only the short version text can prevent a match.
    EXPECT_EQ((LookupModel<Row, Row>(Row{"A", "B", version}, rows)), -1);
    EXPECT_FALSE(ExactMatch(Row{"A", "B", version}, Row{"A", "B", version}));
  }
  // A complete version is still found behind the short rows, at its own index.
  EXPECT_EQ((LookupModel<Row, Row>(Row{"A", "B", "Q:07"}, rows)), 3);
}

}  // namespace
}  // namespace tarnel
