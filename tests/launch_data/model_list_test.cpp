#include "launch_data/model_list.h"

#include <gtest/gtest.h>

#include "tests/launcher/test_support.h"

namespace {

using launch::Str;
using testsupport::Row;

std::string Good(const std::string& id, const std::string& product, const std::string& use = "Y",
                 const std::string& extra = "N") {
  return Row({id, "D", product, product, product + "07", use, "KP2DCPU1010", "KP2DOPT2010",
              "NVR4R07", "R", "N", extra});
}

std::vector<MTYPE_DATA> Parse(const std::string& text) {
  std::vector<MTYPE_DATA> rows;
  launch::ParseModelList(text, rows);
  return rows;
}

TEST(ModelList, ReadsEveryColumnOfAKeptRow) {
  auto rows = Parse(Row({"12abc", "A", "TLA-20R", "Label", "TLA20R10", "Y", "KP2ACPU3110",
                         "KP2AOPT0420", "TLA20S :TL2A-10", "U", "Y", "Y"}));
  ASSERT_EQ(rows.size(), 1u);
  const MTYPE_DATA& r = rows[0];
  EXPECT_EQ(r.id, 12);  // leading digits, as atoi reads them
  EXPECT_EQ(Str(r.family), "A");
  EXPECT_EQ(Str(r.productName), "TLA-20R");
  EXPECT_EQ(Str(r.modelLabel), "Label");
  EXPECT_EQ(Str(r.modelName), "TLA20R10");
  EXPECT_TRUE(r.inUse);
  EXPECT_EQ(Str(r.identCode1), "KP2ACPU3110");
  EXPECT_EQ(Str(r.identCode2), "KP2AOPT0420");
  EXPECT_EQ(Str(r.paramVersion), "TLA20S :TL2A-10");
  EXPECT_EQ(launch::VersionOf(r), "10");
  EXPECT_EQ(Str(r.reserved), "");
  EXPECT_EQ(Str(r.interfaceKind), "U");
  EXPECT_TRUE(r.interfaceChoice);
  EXPECT_TRUE(r.extraFlag);
}

TEST(ModelList, LineRules) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> products;  // kept rows, in order
  };
  const std::string twelve = Good("1", "P1");
  const Case cases[] = {
      {"comment at the first byte", "#" + twelve + Good("2", "P2"), {"P2"}},
      {"'#' later in the line is data", Good("3", "P#3"), {"P#3"}},
      {"blank then '#' is not a comment", " #" + twelve, {"P1"}},
      {"only Y is kept", Good("1", "P1", "N") + Good("2", "P2", "y") + Good("3", "P3"), {"P3"}},
      {"too few columns",
       Row({"1", "D", "P1", "L", "M", "Y", "I1", "I2", "V1234567", "R", "N"}),
       {}},
      {"CR LF line ends", "# x\r\n" + twelve.substr(0, twelve.size() - 1) + "\r\n", {"P1"}},
      {"blank lines", "\n  \n\t\n" + twelve, {"P1"}},
      {"two versions of one product stay in file order",
       Good("1", "P1") +
           Row({"2", "D", "P1", "L", "M08", "Y", "I1", "I2", "NVR4R08", "R", "N", "N"}),
       {"P1", "P1"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (const auto& r : Parse(c.text)) got.push_back(Str(r.productName));
    EXPECT_EQ(got, c.products) << c.what;
  }
  // " #1" becomes id 0: the blank line start is trimmed, "#1" has no digits.
  EXPECT_EQ(Parse(" #" + twelve)[0].id, 0);
}

TEST(ModelList, RunsOfTabsCollapseAndShiftLaterColumns) {
  // Empty third column: the fourth becomes the product name, and so on.
  auto rows = Parse("1\tD\t\tLabel\tModel\tY\tI1\tI2\tV123456\tR\tN\tY\tZ\n");
  ASSERT_EQ(rows.size(), 0u) << "column 6 is now 'I1', so the row is not in use";
  rows = Parse("1\tD\t\tP\tL\tM\tY\tI1\tI2\tV123456\tU\tY\tN\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Str(rows[0].productName), "P");
  EXPECT_EQ(Str(rows[0].interfaceKind), "U");
  EXPECT_TRUE(rows[0].interfaceChoice);
  EXPECT_FALSE(rows[0].extraFlag);
  // Blanks around a TAB count as part of the separator too.
  rows = Parse("1 \t D \t P \t L \t M \t Y \t I1 \t I2 \t V123456 \t B \t N \t Y\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Str(rows[0].family), "D");
  EXPECT_TRUE(rows[0].extraFlag);
}

TEST(ModelList, ExtraFlagComparesTheWholeRest) {
  EXPECT_TRUE(Parse(Good("1", "P", "Y", "Y"))[0].extraFlag);
  EXPECT_FALSE(Parse(Good("1", "P", "Y", "Y\tmore"))[0].extraFlag);
  EXPECT_FALSE(Parse(Good("1", "P", "Y", "YES"))[0].extraFlag);
}

TEST(ModelList, LongLinesAreReadWhole) {
  // A long label must not split the line into separate rows.
  const std::string label(300, 'L');
  auto rows = Parse(Row({"1", "D", "P1", label.substr(0, 120), "M", "Y", "I1", "I2", "V123456", "R",
                         "N", std::string(200, 'Z')}) +
                    Good("2", "P2"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Str(rows[0].productName), "P1");
  EXPECT_EQ(Str(rows[1].productName), "P2");

  // A column too long for its field leaves the row out rather than cut it.
  std::vector<MTYPE_DATA> out;
  auto scan = launch::ParseModelList(
      Row({"1", "D", label, "L", "M", "Y", "I1", "I2", "V123456", "R", "N", "N"}) + Good("2", "P2"),
      out);
  EXPECT_EQ(scan.keptRows, 1);
  EXPECT_EQ(scan.tooLongRows, 1);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(Str(out[0].productName), "P2");
}

TEST(ModelList, NulBytesAndGarbageDoNotBreakTheReader) {
  std::string text = Good("1", "P1");
  text.insert(5, std::string("\0", 1));  // cuts the first line short
  text += std::string("\xff\xfe\t\t\t\0\n", 7) + Good("2", "P2");
  std::vector<std::string> got;
  for (const auto& r : Parse(text)) got.push_back(Str(r.productName));
  EXPECT_EQ(got, std::vector<std::string>{"P2"});
}

TEST(ModelList, ReadModelListNeedsAFileWithAKeptRow) {
  testsupport::TempFolder dir("model_list_read");
  std::vector<MTYPE_DATA> rows(3);
  EXPECT_FALSE(launch::ReadModelList(dir.Sub("ini/model.dat"), rows));
  EXPECT_TRUE(rows.empty());

  testsupport::WriteFile(dir.Sub("ini/model.dat"), "# only a comment\n" + Good("1", "P", "N"));
  EXPECT_FALSE(launch::ReadModelList(launch::ModelListPath(dir.Path()), rows));
  EXPECT_TRUE(rows.empty());

  testsupport::WriteFile(dir.Sub("ini/model.dat"), Good("1", "P"));
  EXPECT_TRUE(launch::ReadModelList(launch::ModelListPath(dir.Path()), rows));
  EXPECT_EQ(rows.size(), 1u);

  // A folder where the file should be is not a model list.
  std::filesystem::remove(dir.Sub("ini/model.dat"));
  std::filesystem::create_directories(dir.Sub("ini/model.dat"));
  EXPECT_FALSE(launch::ReadModelList(launch::ModelListPath(dir.Path()), rows));
}

// Only a list that is not there is missing; anything else in its place that
// gives no row (empty, UTF-16, NUL bytes, a folder) cannot be read.
TEST(ModelList, MissingListIsToldApartFromOneThatCannotBeRead) {
  using launch::ModelListRead;
  testsupport::TempFolder dir("model_list_why");
  const std::string path = launch::ModelListPath(dir.Path());
  std::vector<MTYPE_DATA> rows;
  EXPECT_EQ(launch::ReadModelListFile(path, rows), ModelListRead::Missing);
  std::string utf16 = "\xFF\xFE";
  for (char c : Good("1", "P")) utf16 += std::string{c, '\0'};
  for (const std::string& text : {std::string(), utf16, std::string(64, '\0')}) {
    testsupport::WriteFile(dir.Sub("ini/model.dat"), text);
    EXPECT_EQ(launch::ReadModelListFile(path, rows), ModelListRead::Unreadable) << text.size();
  }
  testsupport::WriteFile(dir.Sub("ini/model.dat"), Good("1", "P"));
  EXPECT_EQ(launch::ReadModelListFile(path, rows), ModelListRead::Read);
  std::filesystem::remove(dir.Sub("ini/model.dat"));
  std::filesystem::create_directories(dir.Sub("ini/model.dat"));
  EXPECT_EQ(launch::ReadModelListFile(path, rows), ModelListRead::Unreadable);
}

// Rows are about 1 KB each: a long list takes its room once, not by
// doubling (which copies every row again and leaves a quarter unused), and
// lines that cannot be rows take none.
TEST(ModelList, LongListTakesItsRoomOnce) {
  std::string text = "# generated\n\n";
  for (int i = 0; i < 3000; ++i) text += Good(std::to_string(i), "P" + std::to_string(i));
  text += std::string(5000, '\n') + "not\ta\trow\n";
  std::vector<MTYPE_DATA> rows;
  EXPECT_EQ(launch::ParseModelList(text, rows).keptRows, 3000);
  EXPECT_EQ(rows.size(), 3000u);
  EXPECT_EQ(rows.capacity(), 3000u);
}

TEST(LaunchRecords, TextFieldsNeverOverflow) {
  START_DATA rec{};
  EXPECT_TRUE(launch::SetText(rec.configInterface, "H"));
  EXPECT_EQ(launch::Text(rec.configInterface), "H");
  EXPECT_FALSE(launch::SetText(rec.configInterface, "12345678"));  // 8 bytes + NUL do not fit
  EXPECT_EQ(launch::Text(rec.configInterface), "");
  std::memset(rec.baud, 'x', sizeof rec.baud);  // no NUL at all
  EXPECT_EQ(launch::Text(rec.baud).size(), sizeof rec.baud);
}

}  // namespace
