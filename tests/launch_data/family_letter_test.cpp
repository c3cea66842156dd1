#include "launch_data/family_letter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "launch_data/model_list.h"
#include "platform/files.h"

namespace {

TEST(FamilyLetter, OneLetterNamesItsLibraryAnythingElseIsFamilyD) {
  struct Case {
    const char* column;
    char family;
  } cases[] = {{"A", 'A'}, {"B", 'B'}, {"C", 'C'},  {"D", 'D'},  {"", 'D'},   {"a", 'D'},
               {"b", 'D'}, {"E", 'D'}, {"AB", 'D'}, {"A ", 'D'}, {" B", 'D'}, {"DA", 'D'}};
  for (const Case& c : cases) {
    EXPECT_EQ(launch::FamilyLetterOf(c.column), c.family) << '"' << c.column << '"';
    MTYPE_DATA row{};
    ASSERT_TRUE(launch::SetText(row.family, c.column));
    EXPECT_EQ(launch::FamilyLetterOf(row), c.family) << '"' << c.column << '"';
  }
}

// Every shipped row states its family as the one letter it means, so no
// reader of the list could have taken another family for it.
TEST(FamilyLetter, ShippedRowsNameTheirFamilyExactly) {
  const char* source = std::getenv("QUORELL_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  std::string text;
  ASSERT_TRUE(plat::ReadWholeFile(launch::ModelListPath(std::string(source) + "/data"), text));
  std::vector<MTYPE_DATA> rows;
  ASSERT_GT(launch::ParseModelList(text, rows, {.keepNotInUse = true}).keptRows, 0);
  for (const MTYPE_DATA& row : rows)
    EXPECT_EQ(std::string(1, launch::FamilyLetterOf(row)), launch::Text(row.family))
        << launch::Text(row.modelName);
}

}  // namespace
