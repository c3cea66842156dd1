/*
 * Checks how a model record is found from a reader's version text, using a data folder that the
 * fixture fills for each test. A test hands over the text with a record that already holds the
 * reported model; the lookup then fills that record from a tab-separated row of ini/model.dat and
 * from the definition file named after the row's model. The reported model is input as well as
 * output: it decides the names that the definition file leaves open. A text without a row must
 * leave the record alone.
 */
#include "agent/model_lookup.h"

#include <gtest/gtest.h>

#include "agent/agent_state.h"
#include "tests/agent/agent_fixture.h"

namespace voskel::testing {
namespace {

class ModelLookup : public ::testing::Test {
 protected:
  // One definition file has only a REWRITE and the other only a MACHINENAME, so each model shows
  // one name taken from its file and the other worked out from the reported model.
  void SetUp() override {
    WriteModelData(folder);
    Write("QX50R07.ini", "[SCANNERTYPE]\nREWRITE=QX50RW\n");
    Write("QX40R07.ini", "[SCANNERTYPE]\nMACHINENAME=LM52\n");
  }
  // Replaces the whole file: a test that writes model.dat this way leaves its single row as the
  // entire table.
  void Write(const std::string& name, const std::string& text) {
    plat::WriteFileAtomically(plat::JoinPath(folder.Path(), "ini/" + name), text);
  }
  // The reported model has to be in the record before the call, since the machine and rewrite
  // names can depend on it.
  std::optional<READER_INFO> Lookup(std::string_view text, std::string_view reported = "QX50R") {
    READER_INFO r{};
    CopyField(r.reportedModel, reported);
    if (!LookupModelRecord(folder.Path(), text, r)) return std::nullopt;
    return r;
  }
  tarnel::testing::TempFolder folder;
};

// The text's model part and its last two digits pick the row: "QX40R  :QX40RV1.20.07", for
// example, belongs to the row labelled "QX40R  :QX40R07". The middle of the version plays no part
// in that label.
TEST_F(ModelLookup, FindsTheFirstRowOfTheModelPartAndVersion) {
  const auto r = Lookup(kReaderVersion);
  ASSERT_TRUE(r);
  // Row 7 is withdrawn (column 6 "N") and still found before row 8.
  EXPECT_EQ(r->rowId, 7);
  EXPECT_EQ(r->inUse, 0);
  EXPECT_EQ(FieldView(r->reportedModel), "QX50R");
  EXPECT_EQ(FieldView(r->secondName), "QX50-R2");
  EXPECT_EQ(FieldView(r->modelName), "QX50R07");
  EXPECT_EQ(FieldView(r->code), "QX50CODE");
  EXPECT_EQ(FieldView(r->column8), "QX50C8");
  EXPECT_EQ(FieldView(r->paramVersion), "QX50R  :QX50R07");
  EXPECT_EQ(FieldView(r->familyLetter), "D");
  EXPECT_EQ(FieldView(r->interfaceLetter), "R");
  EXPECT_EQ(FieldView(r->rewriteName), "QX50RW");
  EXPECT_EQ(FieldView(r->machineName), "QX50R  ");  // no MACHINENAME: the reported model
  EXPECT_EQ(LookupFamilyLetter(folder.Path(), kReaderVersion), 'D');
}

TEST_F(ModelLookup, TextsThatMatchNoRow) {
  // In order: no colon, a version without a row, one blank too few, nothing at all, a single
  // character, and lower case, so the comparison respects case.
  for (const char* text : {"QX50R  QX50RV1.20.07", "QX50R  :QX50RV1.20.08", "QX50R :QX50RV1.20.07",
                           "", "7", "qx50r  :QX50RV1.20.07"}) {
    SCOPED_TRACE(text);
    READER_INFO r{};
    r.rowId = 99;
    EXPECT_FALSE(LookupModelRecord(folder.Path(), text, r));
    EXPECT_EQ(r.rowId, 99);  // left as it was
    EXPECT_EQ(LookupFamilyLetter(folder.Path(), text), '\0');
  }
  // A folder without any model table gives a plain false too.
  tarnel::testing::TempFolder empty;
  READER_INFO r{};
  EXPECT_FALSE(LookupModelRecord(empty.Path(), kReaderVersion, r));
}

// Here the definition file has no REWRITE, so the rewrite name follows from the reported model:
// "WP62" gives "WP43", and the unknown "ZZ" gives an empty name. The machine name comes from the
// file in all four cases, padded with blanks to seven characters.
TEST_F(ModelLookup, MachineAndRewriteNames) {
  struct Case {
    const char* text;
    const char* reported;
    const char* machine;
    const char* rewrite;
  } cases[] = {
      {"QX40R  :QX40RV1.20.07", "RV52XEW", "LM52   ", "RV52E"},
      {"QX40R  :QX40RV1.20.07", "WP62", "LM52   ", "WP43"},
      {"QX40R  :QX40RV1.20.07", "LM5", "LM52   ", "LM52X"},
      {"QX40R  :QX40RV1.20.07", "ZZ", "LM52   ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reported);
    const auto r = Lookup(c.text, c.reported);
    ASSERT_TRUE(r);
    EXPECT_EQ(FieldView(r->machineName), c.machine);
    EXPECT_EQ(FieldView(r->rewriteName), c.rewrite);
  }
  // "LM52" with a parameter version of 10 or more is the wide model.
  Write("model.dat", "1\tD\tA\tA\tQX40R07\tY\tC\tC8\tQX40R  :QX40R10\tR\n");
  // The row still names QX40R07, so the same definition file supplies "LM52"; only the 10 at the
  // end of the label changes the result.
  EXPECT_EQ(FieldView(Lookup("QX40R  :QX40RV1.20.10")->machineName), "+LM52XN");
  // A model name that would leave the folder names no definition file.
  Write("model.dat", "1\tD\tA\tA\t../QX40R07\tY\tC\tC8\tQX40R  :QX40R07\tR\n");
  // With no definition file the machine name falls back to the reported model, again padded to
  // seven characters.
  EXPECT_EQ(FieldView(Lookup("QX40R  :QX40RV1.20.07", "WP62")->machineName), "WP62   ");
}

}  // namespace
}  // namespace voskel::testing
