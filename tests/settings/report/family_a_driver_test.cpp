// Family A's report driver: its categories, their gates and their order,
// the same in every document, run on small records.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "settings/core/family_a/family_a_profile.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_rows.h"
#include "settings/report/family_a/family_a_report.h"
#include "settings/report/text_report_target.h"
#include "tests/settings/report/listing_test_support.h"

namespace tarnel {
namespace {

std::unique_ptr<SETTINGS> FamilyARecord() {
  auto s = std::make_unique<SETTINGS>();
  InitSettings(*s, FamilyAProfile());
  return s;
}

// Runs the whole driver and returns its lines. The record is passed as its own reference, so
// nothing counts as changed, and the default listAll of 1 is what makes the offered rows appear.
// The tests therefore check presence and order, not marks.
std::vector<std::string> DriverLines(const SETTINGS& cur, const ReportFlags& flags,
                                     ReportOutput output = ReportOutput::TextFile,
                                     int listAll = 1) {
  const ScopedLibraryTexts texts(strings::FamilyARows());
  TextReportTarget target(FamilyAReport());
  SettingsReport report(target, FamilyAProfile(), FamilyAReport(), flags);
  ReportContext context;
  context.output = output;
  context.listAll = listAll;
  report.ReportAllSettings(cur, cur, context, 0, 0);
  return tarnel_test::CrLfLines(target.Text());
}

// Compares whole lines, so "oLV" does not match a row that merely starts with it.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A record whose every category gate is off: only what a case switches on
// is listed.
std::unique_ptr<SETTINGS> BareRecord() {
  auto s = FamilyARecord();
  SETTINGS& r = *s;
  // Runs after the defaults are filled in, as those may switch categories on. Interface 1 is
  // neither USB nor Bluetooth, which keeps the Bluetooth-only categories out until a test changes
  // it.
  tarnel_test::TurnCategoryGatesOff(r);
  r.Head.interfaceType = 1;
  return s;
}

TEST(FamilyADriver, DataMatrixOfRectanglesAloneIsListedInEveryDocument) {
  auto s = BareRecord();
  s->DataMatrix.availReadRect = 1;
  for (ReportOutput output : {ReportOutput::TextFile, ReportOutput::Printer, ReportOutput::Word})
    EXPECT_TRUE(Has(DriverLines(*s, {}, output), "DataMatrix")) << static_cast<int>(output);
}

// rMQR follows QRCode, in the Word document oLV.
TEST(FamilyADriver, StepsInTheirOrder) {
  std::vector<int> textIds;
  for (const auto& c : FamilyAReport().categories) textIds.push_back(c.headingId);
  // Has to stop the test on a mismatch: the std::equal calls below take no end for their second
  // range and rely on the list being long enough.
  ASSERT_EQ(textIds.size(), 43u);  // the interface comes first, on its own
  const std::vector<int> head = {10507, 11826, 11515, 10508, 10509};
  EXPECT_TRUE(std::equal(head.begin(), head.end(), textIds.begin()));
  auto s = BareRecord();
  // For oLV the square switch alone is enough to get the category listed.
  s->QrCode.availRead = s->rMQR.availRead = s->oLV.availSquareRead = 1;
  const std::vector<std::string> order = {"QRCode", "rMQR", "oLV"};
  const std::vector<std::string> wordOrder = {"QRCode", "oLV", "rMQR"};
  for (ReportOutput output : {ReportOutput::TextFile, ReportOutput::Printer, ReportOutput::Word}) {
    // Collects the three headings as they occur. Comparing the whole list also catches a heading
    // that is missing or written twice.
    std::vector<std::string> headings;
    for (const std::string& line : DriverLines(*s, {}, output))
      if (Has(order, line)) headings.push_back(line);
    EXPECT_EQ(headings, output == ReportOutput::Word ? wordOrder : order)
        << static_cast<int>(output);
  }
  // The adapter's five pages close the report.
  const std::vector<int> tail = {10110, 10111, 10988, 10962, 11035};
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), textIds.end() - 5));
}

TEST(FamilyADriver, AdapterCategoriesOnlyForABluetoothReaderWithTheAdapterAndTheirPages) {
  auto s = BareRecord();
  s->Head.availUo = 1;
  ReportFlags flags;
  // Stands in for the page tree and shows two of the adapter's pages. With the other conditions
  // met, exactly their two headings are expected, in report order.
  flags.pageInTree = [](int page) { return page == 71 || page == 74; };

  s->Head.interfaceType = 0;  // USB: never, whatever the tree shows
  for (const std::string& line : DriverLines(*s, flags))
    EXPECT_EQ(line.find("UO41 - "), std::string::npos) << line;

  s->Head.interfaceType = 2;
  std::vector<std::string> adapter;
  for (const std::string& line : DriverLines(*s, flags))
    if (line.rfind("UO41 - ", 0) == 0) adapter.push_back(line);
  EXPECT_EQ(adapter, (std::vector<std::string>{"UO41 - RS-232C", "UO41 - Bluetooth"}));

  // Interface and page tree still allow the adapter here, so its own switch alone has to keep the
  // categories out.
  s->Head.availUo = 0;
  for (const std::string& line : DriverLines(*s, flags))
    EXPECT_EQ(line.find("UO41 - "), std::string::npos) << line;
}

TEST(FamilyADriver, WindowFlagGates) {
  struct Case {
    const char* heading;
    // A plain function pointer, so the lambdas below must stay without captures to convert to it.
    void (*model)(SETTINGS&);
    ReportFlags flags;
    bool listed;
  };
  auto rotation = [](SETTINGS& s) { s.DirRestrict.availMode = 1; };
  auto decode = [](SETTINGS& s) {
    s.Head.availCtrlShiftS = 1;
    s.Decode.availDcdlevel = 1;
  };
  // The decode level is offered but the Ctrl+Shift+S switch is off; secret mode alone must not
  // bring the category in.
  auto decodeWithoutKey = [](SETTINGS& s) { s.Decode.availDcdlevel = 1; };
  auto bluetooth = [](SETTINGS& s) { s.Head.interfaceType = 2; };
  auto serial = [](SETTINGS&) {};
  // Neighbouring cases differ in one condition, so a failure points to the gate concerned.
  const Case cases[] = {
      {"ROTATION ANGLE DESIGNATION", rotation, {}, false},
      {"ROTATION ANGLE DESIGNATION", rotation, {.additionalPages = true}, true},
      {"Reading settings", decode, {}, false},
      {"Reading settings", decode, {.secretMode = true}, true},
      {"Reading settings", decodeWithoutKey, {.secretMode = true}, false},
      {"POWER SAVING MODE", bluetooth, {}, true},
      {"POWER SAVING MODE", serial, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.heading) + (c.listed ? " listed" : " not listed"));
    auto s = BareRecord();
    c.model(*s);
    const auto lines = DriverLines(*s, c.flags);
    // Matches the start of a line, because a heading may be followed by more text. Searching
    // backwards from position 0 can only hit at the very beginning.
    const bool found = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.rfind(c.heading, 0) == 0;
    });
    EXPECT_EQ(found, c.listed);
  }
}

}  // namespace
}  // namespace tarnel
