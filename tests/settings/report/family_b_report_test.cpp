// Family B's report: its driver over family A's table (steps, gates, every
// document listing the same categories, the caution block), its own categories,
// the family-B forms of family A's categories, and the texts its table
// reads otherwise than family D's.
#include "settings/report/family_b/family_b_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "settings/core/family_b/family_b_profile.h"
#include "settings/core/model/model_rules.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_rows.h"
#include "settings/report/family_a/family_a_formatters.h"
#include "settings/report/family_b/family_b_formatters.h"
#include "settings/report/text_report_target.h"
#include "tests/settings/report/listing_test_support.h"

namespace tarnel {
namespace {

// Fixture that lists a record in memory. SetUp fills cur and ref alike, a test edits cur or flags,
// then Text runs one formatter and DriverLines the whole report. In the expected texts a row
// starting with "*" differs from ref, and one starting with a blank equals it.
class FamilyBListing : public ::testing::Test {
 protected:
  void SetUp() override {
    // The texts are installed for as long as this object lives, so they must be in place before a
    // formatter loads a string. The optional lets SetUp create it and TearDown end it.
    texts_.emplace(strings::FamilyBReportRows());
    // ref is copied from the filled record, so a row is marked as changed only where a test edits
    // one of the two afterwards.
    InitSettings(*cur, FamilyBProfile());
    *ref = *cur;
    flags.modelRules = &FamilyBModelRules();
    flags.seriesName = "SQB15";
  }
  void TearDown() override { texts_.reset(); }
  std::optional<ScopedLibraryTexts> texts_;

  // Builds a new target and report per call, so no heading or text carries over from an earlier
  // call. With listAll 0 the unchanged rows are left out.
  std::string Text(ReportFormatter formatter, int listAll = 1) {
    TextReportTarget target(FamilyBReport());
    SettingsReport report(target, FamilyBProfile(), FamilyBReport(), flags);
    ReportContext context;
    context.listAll = listAll;
    formatter(report, *cur, *ref, context, 0, 0);
    return target.Text();
  }

  // Passes cur as both the listed and the compared record, so nothing counts as changed. Cases
  // built on it can check which headings and lines appear, not the change marks.
  std::vector<std::string> DriverLines(ReportOutput output = ReportOutput::TextFile) {
    TextReportTarget target(FamilyBReport());
    SettingsReport report(target, FamilyBProfile(), FamilyBReport(), flags);
    ReportContext context;
    context.output = output;
    report.ReportAllSettings(*cur, *cur, context, 0, 0);
    return tarnel_test::CrLfLines(target.Text());
  }

  // Every category gate off: a case lists only what it switches on.
  void Bare() {
    // Must run after InitSettings and before a case's own edits: it clears gates the filled record
    // may hold, and would clear a case's as well.
    SETTINGS& r = *cur;
    tarnel_test::TurnCategoryGatesOff(r);
    // These gates are cleared in addition to the shared helper's. The braced list needs the same
    // pointer type throughout, so a field that is not a uint8_t does not compile here.
    for (uint8_t* avail : {&r.ImageProcess.availRead, &r.ImageProcess.availImgproc2,
                           &r.SpUsb.availMode, &r.Tec.availMode, &r.Expand.availRead,
                           &r.TchAndGo.availRead, &r.rMQR.availRead, &r.UoUsbhid.availKanjimode})
      *avail = 0;
    // Interface type 1 lists "RS-232C" as the first line, and availUo 0 keeps the adapter's pages
    // and the caution away. Cases that set neither field rely on these two values.
    r.Head.interfaceType = 1;
    r.Head.availUo = 0;
  }

  std::unique_ptr<SETTINGS> cur = std::make_unique<SETTINGS>();
  std::unique_ptr<SETTINGS> ref = std::make_unique<SETTINGS>();
  ReportFlags flags;
};

// Compares whole lines, so "rMQR" matches a heading of that text but not a row that merely
// contains it.
bool FamilyBReportHas(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(FamilyBListing, StepsAreFamilyAsLessRmqrWithTheCautionLast) {
  // The ids are taken in table order and compared as a whole vector, so a step that is moved,
  // added or dropped fails, not just a missing one.
  std::vector<int> ids;
  for (const ReportCategory& c : FamilyBReport().categories) ids.push_back(c.headingId);
  // The interface comes first, on its own; then the table's other 43 steps.
  const std::vector<int> expected = {10507, 11515, 10508, 10509, 10510, 11548, 10115, 10230, 10404,
                                     10215, 10249, 10252, 11644, 10604, 10745, 10248, 10514, 11509,
                                     11768, 10511, 10512, 10513, 10518, 11256, 11064, 11563, 10616,
                                     11321, 11322, 11323, 10516, 11326, 10133, 10517, 10615, 11680,
                                     11744, 10110, 10111, 10988, 10962, 11035, 11814};
  EXPECT_EQ(ids, expected);
}

TEST_F(FamilyBListing, DriverCases) {
  // model edits the bare record and the flags, check looks at the lines of the resulting text
  // listing. The name goes into the trace of a failure.
  struct Case {
    const char* name;
    std::function<void(SETTINGS&, ReportFlags&)> model;
    std::function<void(const std::vector<std::string>&)> check;
  };
  // The block is the heading plus two numbered lines, so it is the last three lines of a listing.
  // Kanji mode appends a third numbered line, which moves the heading to the fourth line from the
  // end.
  const std::vector<std::string> caution = {
      "<Caution>",
      "1.RS-232C parity \"none\" and data bit \"7bit\" combination is not supported by UO52.",
      "2.Header/terminator replacement strings HOME and END are not supported by UO42 and UO41."};
  const std::string kanji = "3.USB keybord kanji mode is not supported by UO42 and UO41.";
  // Both values are needed for the caution: the cases below with interface type 0 or 1 set availUo
  // too and expect none, as does interface type 2 without availUo.
  auto bluetoothUo = [](SETTINGS& s, ReportFlags&) {
    s.Head.interfaceType = 2;
    s.Head.availUo = 1;
  };
  const Case cases[] = {
      {"Bluetooth with the adapter: the shared Bluetooth category first, the caution last",
       bluetoothUo,
       [&](const std::vector<std::string>& lines) {
         // Guards the iterator arithmetic below, since end() - 3 is undefined on a shorter vector.
         // A failed ASSERT leaves just this lambda, so the remaining cases still run.
         ASSERT_GE(lines.size(), 4u);
         EXPECT_EQ(lines.front(), "Bluetooth");
         EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()), caution);
         EXPECT_TRUE(FamilyBReportHas(lines, "POWER SAVING MODE"));
       }},
      {"with kanji mode the third caution line",
       [&](SETTINGS& s, ReportFlags& f) {
         bluetoothUo(s, f);
         s.UoUsbhid.availKanjimode = 1;
       },
       [&](const std::vector<std::string>& lines) {
         ASSERT_GE(lines.size(), 4u);
         EXPECT_EQ(lines.back(), kanji);
         EXPECT_EQ(lines[lines.size() - 4], "<Caution>");
       }},
      {"no adapter page in the tree: still the caution block", bluetoothUo,
       [&](const std::vector<std::string>& lines) {
         // rfind with position 0 tests the start of the line alone, so "UO - " further along a
         // line does not count. With pageInTree empty no adapter heading may appear, though the
         // caution still does.
         for (const std::string& line : lines) EXPECT_NE(line.rfind("UO - ", 0), 0u) << line;
         EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()), caution);
       }},
      {"adapter pages 70 and 73 in the tree",
       [&](SETTINGS& s, ReportFlags& f) {
         bluetoothUo(s, f);
         // Three pages are reported as present but two headings are expected: page 75 adds none
         // that starts with "UO - ".
         f.pageInTree = [](int page) { return page == 70 || page == 73 || page == 75; };
       },
       [&](const std::vector<std::string>& lines) {
         std::vector<std::string> adapter;
         for (const std::string& line : lines)
           if (line.rfind("UO - ", 0) == 0) adapter.push_back(line);
         // Comparing the collected headings as a vector checks their order too, and that no
         // further adapter heading is listed.
         EXPECT_EQ(adapter, (std::vector<std::string>{"UO - RS-232C", "UO - Bluetooth"}));
       }},
      {"Bluetooth without the adapter: no caution",
       [](SETTINGS& s, ReportFlags& f) {
         // availUo stays 0 from Bare while all pages are reported as present, so the missing
         // adapter is the one thing that keeps the headings and the caution out.
         s.Head.interfaceType = 2;
         f.pageInTree = [](int) { return true; };
       },
       [&](const std::vector<std::string>& lines) {
         EXPECT_FALSE(FamilyBReportHas(lines, "<Caution>"));
         EXPECT_FALSE(FamilyBReportHas(lines, "UO - RS-232C"));
       }},
      {"USB with the adapter key: family A's interface, no power saving, adapter or caution",
       [](SETTINGS& s, ReportFlags& f) {
         // The reverse of the case before: adapter key and pages are all there, and the interface
         // type alone must suppress power saving, adapter headings and caution.
         s.Head.interfaceType = 0;
         s.Head.availUo = 1;
         f.pageInTree = [](int) { return true; };
       },
       [&](const std::vector<std::string>& lines) {
         ASSERT_FALSE(lines.empty());
         EXPECT_EQ(lines.front(), "USB-COM");
         EXPECT_FALSE(FamilyBReportHas(lines, "POWER SAVING MODE"));
         EXPECT_FALSE(FamilyBReportHas(lines, "<Caution>"));
         EXPECT_FALSE(FamilyBReportHas(lines, "UO - RS-232C"));
       }},
      {"RS-232C", [](SETTINGS& s, ReportFlags&) { s.Head.availUo = 1; },
       [&](const std::vector<std::string>& lines) {
         // The case leaves the interface type at Bare's 1. The check for an empty listing comes
         // first because front() on an empty vector is undefined.
         ASSERT_FALSE(lines.empty());
         EXPECT_EQ(lines.front(), "RS-232C");
         EXPECT_FALSE(FamilyBReportHas(lines, "POWER SAVING MODE"));
         EXPECT_FALSE(FamilyBReportHas(lines, "<Caution>"));
       }},
      {"rMQR is never listed", [](SETTINGS& s, ReportFlags&) { s.rMQR.availRead = 1; },
       [&](const std::vector<std::string>& lines) {
         // The gate is on, yet nothing may be listed, because family B's table has no step for
         // this category.
         EXPECT_FALSE(FamilyBReportHas(lines, "rMQR"));
       }},
      {"reading settings with the maintenance pages alone",
       [](SETTINGS& s, ReportFlags& f) {
         s.Head.availCtrlShiftS = 0;
         s.Decode.availDcdlevel = 1;
         f.secretMode = true;
       },
       [&](const std::vector<std::string>& lines) {
         EXPECT_TRUE(FamilyBReportHas(lines, "Reading settings"));
       }},
      {"special USB under its own heading",
       [](SETTINGS& s, ReportFlags&) { s.SpUsb.availMode = s.SpUsb.availSpif = 1; },
       [&](const std::vector<std::string>& lines) {
         // Family B writes this category under a heading of its own, so the second check makes
         // sure that the other heading does not come along with it.
         EXPECT_TRUE(FamilyBReportHas(lines, "Special USB settings"));
         EXPECT_FALSE(FamilyBReportHas(lines, "USB antinoise measures"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one record, so it is filled and stripped again before each. Without this, a
    // gate opened by one case would still be open in the next.
    InitSettings(*cur, FamilyBProfile());
    Bare();
    // Resets just the two flags the cases touch. The model rules and series name from SetUp must
    // stay.
    flags.pageInTree = {};
    flags.secretMode = false;
    c.model(*cur, flags);
    c.check(DriverLines());
  }
}

// The Word document lists what the printed and the text listing list, also
// where a category's gate holds by one of its alternatives alone.
TEST_F(FamilyBListing, WordListsTheCategoriesTheOthersList) {
  struct Case {
    const char* name;
    std::function<void(SETTINGS&, ReportFlags&)> model;
    const char* heading;
  };
  // Each case opens a category through a single alternative: rectangles or squares for DataMatrix,
  // and secretMode or additionalPages together with availImgproc2 for pre-processing.
  const Case cases[] = {
      {"DataMatrix of rectangles alone",
       [](SETTINGS& s, ReportFlags&) { s.DataMatrix.availReadRect = 1; }, "DataMatrix"},
      {"DataMatrix of squares", [](SETTINGS& s, ReportFlags&) { s.DataMatrix.availReadSquare = 1; },
       "DataMatrix"},
      {"pre-processing by the maintenance pages",
       [](SETTINGS& s, ReportFlags& f) {
         s.ImageProcess.availImgproc2 = 1;
         f.secretMode = true;
       },
       "Pre-processing"},
      {"pre-processing by the extra pages",
       [](SETTINGS& s, ReportFlags& f) {
         s.ImageProcess.availImgproc2 = 1;
         f.additionalPages = true;
       },
       "Pre-processing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitSettings(*cur, FamilyBProfile());
    Bare();
    // Clears all flags, including the model rules and series name set by SetUp, so these cases
    // depend on nothing but the flag they set themselves.
    flags = {};
    c.model(*cur, flags);
    EXPECT_TRUE(FamilyBReportHas(DriverLines(), c.heading));
    EXPECT_TRUE(FamilyBReportHas(DriverLines(ReportOutput::Printer), c.heading));
    EXPECT_TRUE(FamilyBReportHas(DriverLines(ReportOutput::Word), c.heading));
  }
}

TEST_F(FamilyBListing, Categories) {
  // text is the formatter's complete output, so an extra row or heading fails the case as well.
  // listAll is 1 unless a case ends with 0 for changes only.
  struct Case {
    const char* name;
    ReportFormatter formatter;
    std::function<void(SETTINGS&)> change;
    std::string text;
    int listAll = 1;
  };
  const Case cases[] = {
      {"reverse code 1", ReportReverseCodesB, [](SETTINGS& s) { s.FrReversal.mode = 1; },
       "REVERSE CODES\r\n*\tReading reverse codes\tReverse code\r\n"},
      {"reverse code -1 is empty", ReportReverseCodesB, [](SETTINGS& s) { s.FrReversal.mode = -1; },
       "REVERSE CODES\r\n*\tReading reverse codes\t\r\n"},
      {"reading subject 2 and no filter row", ReportReadingSubjectB,
       [](SETTINGS& s) {
         // The filter gate is opened on purpose: family B's form must still write the subject row
         // alone.
         s.ReadTarget.subject = 2;
         s.ReadTarget.availFilter = 1;
       },
       "READING SUBJECT\r\n*\tReading Subject\tDisplayed on a LCD\r\n"},
      {"reading subject 3 is empty", ReportReadingSubjectB,
       [](SETTINGS& s) { s.ReadTarget.subject = 3; },
       "READING SUBJECT\r\n*\tReading Subject\t\r\n"},
      // A heading with nothing under it is not written.
      {"special USB without SPIF: nothing", ReportSpecialUsbB,
       [](SETTINGS& s) {
         s.SpUsb.availMode = 1;
         s.SpUsb.availSpif = 0;
       },
       ""},
      {"special USB without SPIF, changes only: nothing", ReportSpecialUsbB,
       [](SETTINGS& s) {
         s.SpUsb.availMode = 1;
         s.SpUsb.availSpif = 0;
       },
       "", 0},
      {"special USB interface unchanged, changes only: nothing", ReportSpecialUsbB,
       [](SETTINGS& s) { s.SpUsb.availSpif = 1; }, "", 0},
      {"special USB interface 0", ReportSpecialUsbB,
       [](SETTINGS& s) {
         // The row starts with a blank because 0 is also what InitSettings leaves in ref. That is
         // why the changes-only case above, which does not touch the value, lists nothing.
         s.SpUsb.availSpif = 1;
         s.SpUsb.specificInterface = 0;
       },
       "Special USB settings\r\n \tSpecific interface\tKARVO\r\n"},
      {"special USB interface 5 is empty", ReportSpecialUsbB,
       [](SETTINGS& s) {
         // A value without a text keeps its row and leaves the value column empty. It still gets
         // the "*", as it differs from ref.
         s.SpUsb.availSpif = 1;
         s.SpUsb.specificInterface = 5;
       },
       "Special USB settings\r\n*\tSpecific interface\t\r\n"},
      {"special USB interface -1 is empty, changes only", ReportSpecialUsbB,
       [](SETTINGS& s) {
         s.SpUsb.availSpif = 1;
         s.SpUsb.specificInterface = -1;
       },
       "Special USB settings\r\n*\tSpecific interface\t\r\n", 0},
      {"filter size 1 is the second filter", ReportFilter,
       [](SETTINGS& s) {
         // The stored size counts from zero, so 1 reads "Filter2". All three rows differ from ref,
         // so they appear although only changes are listed.
         s.Filter.processing = 1;
         s.Filter.stageType[0] = 3;
         s.Filter.stageSize[0] = 1;
       },
       "Filter\r\n*\tFilter processing\tEnabled\r\n*\tFilter type\tMoving average\r\n"
       "*\tSize\tFilter2\r\n",
       0},
      {"pre-processing names the filter whatever the filter keys say", ReportPreProcessingB,
       [](SETTINGS& s) {
         s.ImageProcess.select = 1;
         s.ImageProcess.availImgproc2 = 1;
         s.ImageProcess.availAvefilt = 1;
         s.PreProcess.use = 1;
         s.PreProcess.filterType = 1;
         s.PreProcess.size = 1;
       },
       "Pre-processing\r\n*\tPre-processing\tFilter2 Erosion\r\n", 0},
      {"adapter headings begin with UO", ReportUoHeadTerm, [](SETTINGS&) {},
       "UO - HEADER/TERMINATOR\r\n  Not Changed.\r\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitSettings(*cur, FamilyBProfile());
    *ref = *cur;
    // The change comes after the copy to ref, so the marked rows are exactly those the case
    // altered.
    c.change(*cur);
    EXPECT_EQ(Text(c.formatter, c.listAll), c.text);
  }
}

TEST_F(FamilyBListing, ScanModeForms) {
  // Runs the formatter again at each call, so edits to cur or flags made between calls take
  // effect.
  auto lines = [&] { return tarnel_test::CrLfLines(Text(ReportScanModeB)); };
  cur->Triger.availMode = 1;
  cur->Blv.availRead = 1;
  // No series test: a series family A heads otherwise gets the same headings.
  for (const char* series : {"SQB15", "WP53", "RV41"}) {
    flags.seriesName = series;
    const auto l = lines();
    EXPECT_TRUE(FamilyBReportHas(l, "TRIGGER SWITCH")) << series;
    EXPECT_TRUE(FamilyBReportHas(l, "BEEPER/LED/MARKER")) << series;
  }

  // Opens family B's key for the disconnection row and closes family A's, so a row that appears
  // can only come from the former. The series name stays "RV41" from the loop above.
  cur->Head.interfaceType = 2;
  cur->Triger.availIfchanged = 1;
  cur->Triger.availBluetoothDiscon = 1;
  cur->TrigerA.availBluetoothcut = 0;
  cur->Triger.availBluetoothAfteroperation = 1;
  struct Case {
    int switching;
    int after;
    std::vector<std::string> rows;
  };
  // Switching 0 reads Enabled, 1 Disabled, and 2 has no text. The operation row is listed for 0
  // and 2 but dropped for 1, and an after value of -1 leaves its column empty.
  const Case cases[] = {
      {0,
       0,
       {" \tBluetooth disconnection\tEnabled",
        "*\tOperation after Bluetooth disconnection\t"
        "Press the trigger switch to reconnect the Bluetooth wireless link"}},
      {2,
       1,
       {"*\tBluetooth disconnection\t",
        "*\tOperation after Bluetooth disconnection\tWaiting for connection from the host"}},
      {0,
       -1,
       {" \tBluetooth disconnection\tEnabled", "*\tOperation after Bluetooth disconnection\t"}},
      {1, 0, {"*\tBluetooth disconnection\tDisabled"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.switching);
    // With 0 in ref the disconnection row is marked for switching 1 and 2 but not for 0. No case
    // uses 7, so an operation row that is listed always carries the "*".
    ref->Triger.ifSwitchAtPowerOn = 0;
    ref->Magickey.btAfterDisconnect = 7;
    cur->Triger.ifSwitchAtPowerOn = c.switching;
    cur->Magickey.btAfterDisconnect = c.after;
    std::vector<std::string> rows;
    for (const std::string& line : lines())
      if (line.find("Bluetooth") != std::string::npos) rows.push_back(line);
    EXPECT_EQ(rows, c.rows);
  }
  // The disconnection row follows its own key, not family A's.
  cur->Triger.availBluetoothDiscon = 0;
  cur->TrigerA.availBluetoothcut = 1;
  // Value 1 lists no operation row either, as the last case above shows, so any line left with
  // "Bluetooth" in it would be the disconnection row under the wrong key.
  cur->Triger.ifSwitchAtPowerOn = 1;
  for (const std::string& line : lines()) EXPECT_EQ(line.find("Bluetooth"), std::string::npos);
}

// A model without the scan-mode heading: the changed row of the category
// before is followed by the next heading the scan mode writes, not by a
// "Not Changed." of its own.
TEST_F(FamilyBListing, ScanModeWithoutItsHeadingAddsNoNotChangedToTheRowBefore) {
  Bare();
  // Closes the remaining scan-mode gates and the heading's own, so that after the AD conversion
  // category the trigger switch is the next heading to be written.
  for (uint8_t* avail :
       {&cur->Magickey.availMagicKeycontorl, &cur->Blv.availRead, &cur->Light.availMode,
        &cur->LightLED.availRead, &cur->OutPut.availRead, &cur->ReadMode.availRead})
    *avail = 0;
  cur->ADChange.availRead = 1;
  cur->Triger.availMode = 1;
  *ref = *cur;
  // Set apart after the copy, so 9 against 8 is the single difference between the two records.
  cur->ADChange.upper = 9;
  ref->ADChange.upper = 8;
  // DriverLines does not fit here: it compares cur with itself and leaves listAll at its default,
  // while this test needs a real difference and changes only.
  TextReportTarget target(FamilyBReport());
  SettingsReport report(target, FamilyBProfile(), FamilyBReport(), flags);
  ReportContext context;
  context.listAll = 0;
  report.ReportAllSettings(*cur, *ref, context, 0, 0);
  const auto lines = tarnel_test::CrLfLines(target.Text());
  const auto row = std::find(lines.begin(), lines.end(), "*\tUPPER\t9");
  ASSERT_NE(row, lines.end()) << target.Text();
  // The comparison below reads up to row + 3, so at least three lines must remain from the row on.
  ASSERT_GE(lines.end() - row, 3) << target.Text();
  EXPECT_EQ(std::vector<std::string>(row - 1, row + 3),
            (std::vector<std::string>{"AD conversion reference value", "*\tUPPER\t9",
                                      "TRIGGER SWITCH", "  Not Changed."}))
      << target.Text();
}

TEST_F(FamilyBListing, InterfaceForms) {
  cur->Head.interfaceType = 0;
  cur->Head.availKey = 1;
  cur->Keyboard.availUtf = 1;
  cur->Keyboard.availCzech = 1;
  cur->Keyboard.keyboardType = 7;
  // Both Bluetooth gates are open, yet with interface type 0 neither the security nor the local
  // device row may appear.
  cur->Serial.availBluetoothSecurityssp = 1;
  cur->Serial.availBluetoothLocaldeviceid = 1;
  const std::string text = Text(ReportInterfaceA);
  EXPECT_NE(text.find("\tShift_JIS -> UTF-16\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Security"), std::string::npos) << text;
  EXPECT_EQ(text.find("Local device"), std::string::npos) << text;
  // Keyboard type 9 has no text, unlike 7 above, so the row is written with an empty value. The
  // search starts at the tab and so accepts either change mark.
  cur->Keyboard.keyboardType = 9;
  EXPECT_NE(Text(ReportInterfaceA).find("\tKeyboard type\t\r\n"), std::string::npos);
}

// Ids whose family-B English text is not family D's, named one by one:
// family B's own rows and the family-A rows its categories take.
TEST(FamilyBTexts, IdsThatReadOtherwiseThanFamilyD) {
  std::vector<int> differing;
  for (const plat::StringEntry& row : strings::FamilyBReportRows()) {
    // Must be read before the scoped texts below exist, because they change what LoadResString
    // returns. They end with each pass, so the next id is again read without them. The fixture is
    // not used, as its SetUp would install them for the whole test.
    const std::string d = LoadResString(row.id);
    const ScopedLibraryTexts texts(strings::FamilyBReportRows());
    // Ids without a text outside family B are skipped, such as 11778. The find keeps an id that
    // occurs in several rows from being listed twice.
    if (!d.empty() && LoadResString(row.id) != d &&
        std::find(differing.begin(), differing.end(), row.id) == differing.end())
      differing.push_back(row.id);
  }
  // Sorted so that the comparison does not depend on the order of the rows.
  std::sort(differing.begin(), differing.end());
  const std::vector<int> expected = {10255, 10296, 10298, 10594, 10954, 10955, 10977, 11068, 11094,
                                     11120, 11275, 11420, 11421, 11422, 11423, 11424, 11425, 11426,
                                     11427, 11428, 11429, 11430, 11431, 11655, 11657, 11680, 11779,
                                     11780, 11800, 11808, 11809, 11810, 11814};
  EXPECT_EQ(differing, expected);
}

TEST(FamilyBTexts, OwnTextsWinOverFamilyAs) {
  // Ids 10977, 11120, 11657 and 11780 are also in the list of the test above, so here their exact
  // family-B wording is fixed, not just that it differs.
  const ScopedLibraryTexts texts(strings::FamilyBReportRows());
  EXPECT_EQ(LoadResString(10977), "UO");
  EXPECT_EQ(LoadResString(11120), "Communicates with LM/RV series");
  EXPECT_EQ(LoadResString(11378), "Filter1");
  EXPECT_EQ(LoadResString(11380), "Filter3");
  EXPECT_EQ(LoadResString(11778), "QR code position coordinates");  // not in family D's table
  EXPECT_EQ(LoadResString(11780), "CODE INFORMATION");
  EXPECT_EQ(LoadResString(11657), "GS1 DataBar COMPOSITE(Coupling)");
}

}  // namespace
}  // namespace tarnel
