// Family A's data output and code ID categories as whole texts: which sides
// of the header and terminator are listed and how they are named, where the
// "Not Changed." lines fall, the mark types by model and the user's marks;
// and the switches family B's report sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "settings/core/family_a/family_a_profile.h"
#include "settings/core/model/model_rules.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_rows.h"
#include "settings/report/family_a/family_a_formatters.h"
#include "settings/report/family_a/family_a_report.h"
#include "settings/report/text_report_target.h"
#include "tests/settings/report/listing_test_support.h"

namespace tarnel {
namespace {

// The code ID category writes this heading even when the model offers nothing in it, so every case
// below expects it in at least one of its two texts.
constexpr const char* kCodeId = "CODE ID MARK/NUMBER OF DIGITS/BCC\r\n";
constexpr const char* kNotChanged = "  Not Changed.\r\n";

// GoogleTest builds a new fixture object for each TEST_F, so changes to flags and variant end with
// the test. Within one test they stay in force for every later Check or Text call, which makes the
// order of statements matter.
class FamilyADataOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    texts_.emplace(strings::FamilyARows());
    flags.modelRules = &FamilyAModelRules();
    flags.seriesName = "LM52";
  }
  void TearDown() override { texts_.reset(); }
  // Optional so that the texts can be installed in SetUp and released in TearDown rather than with
  // the fixture object.
  std::optional<ScopedLibraryTexts> texts_;

  // A model that offers nothing of these categories, with every value 0.
  static void Bare(SETTINGS& s) {
    // The defaults have to come first, because the assignments below override them. The same
    // record serves every case of a test, so each case has to start from here again.
    InitSettings(s, FamilyAProfile());
    // As the cases use it, 0 is USB, 1 is RS-232C and 2 is Bluetooth. A case that leaves this
    // field alone is therefore an RS-232C case.
    s.Head.interfaceType = 1;
    s.Head.availKey = 0;
    s.Serial.availBluetoothSspHid = 0;
    s.Bluetooth.profile = 0;
    s.OutData = {};
    s.Psfix.availPrefix = s.Psfix.availSuffix = 0;
    s.Markdig.availTransmission = s.Markdig.availType = s.Markdig.availPosition = 0;
    s.Markdig.availDigitsTrans = s.Markdig.availBccTrans = s.Markdig.availHeader = 0;
    s.Markdig.availTerminator = s.Markdig.availUserselect = s.Markdig.availUpceanAddonCode = 0;
    s.Markdig.availDigits4 = 0;
    s.Markdig.markType = s.Markdig.digitsSend = 0;
    // Zero does not read the same on both sides: a serial terminator of 0 is listed as ETX, a
    // keyboard terminator of 0 as NONE. A header of 0 is NONE on either side.
    s.HeadTerm = {};
    s.ScannerId = {};
    s.Fmtstacked = {};
    s.Gtin = {};
    s.CodeInfo = {};
    s.DebuginfOut.codePosition = 0;
  }

  // Runs one formatter over cur and ref and returns all it wrote. Target and report are built anew
  // per call, so no text carries over, and flags and variant are read as they stand at that
  // moment. With listAll 1 unchanged rows appear too, with 0 only the changed ones.
  std::string Text(ReportFormatter formatter, int listAll) {
    TextReportTarget target(variant);
    SettingsReport report(target, FamilyAProfile(), variant, flags);
    ReportContext context;
    context.listAll = listAll;
    formatter(report, *cur, *ref, context, 0, 0);
    return target.Text();
  }

  // One scenario with its two expected texts. What model sets ends up in both records and counts
  // as unchanged; what change sets is in the current record only and earns a row its "*". Since an
  // empty text means "not checked", a case cannot assert that a report is empty.
  struct Case {
    const char* name;
    std::function<void(SETTINGS&)> model;   // before the reference is taken
    std::function<void(SETTINGS&)> change;  // the current record only
    std::string listAll;                    // empty: not checked
    std::string changesOnly;
  };
  void Check(const Case& c, ReportFormatter formatter = ReportDataOutput) {
    SCOPED_TRACE(c.name);
    Bare(*cur);
    c.model(*cur);
    *ref = *cur;
    // Without a change the two records are identical, which is how the cases reach the "Not
    // Changed." lines.
    if (c.change) c.change(*cur);
    if (!c.listAll.empty()) {
      EXPECT_EQ(Text(formatter, 1), c.listAll);
    }
    if (!c.changesOnly.empty()) {
      EXPECT_EQ(Text(formatter, 0), c.changesOnly);
    }
  }

  std::unique_ptr<SETTINGS> cur = std::make_unique<SETTINGS>();
  std::unique_ptr<SETTINGS> ref = std::make_unique<SETTINGS>();
  ReportFlags flags;
  // A copy, so a test can flip single switches without touching what FamilyAReport() gives to
  // others.
  ReportVariant variant = FamilyAReport();
};

// Offers both rows but sets no value, so after Bare the serial side reads NONE for the header and
// ETX for the terminator.
void HeadTerm(SETTINGS& s) { s.Markdig.availHeader = s.Markdig.availTerminator = 1; }

TEST_F(FamilyADataOutput, CategoriesAndNotChangedLines) {
  const Case cases[] = {
      {"nothing offered: the code ID heading comes first, its check after it", [](SETTINGS&) {},
       nullptr, kCodeId, std::string(kCodeId) + kNotChanged},
      {"output data unchanged and no prefix: its check comes before the header's heading",
       [](SETTINGS& s) {
         s.OutData.availRead = 1;
         for (int i = 0; i < 3; ++i) {
           // Cells 0 and 1 take 'N' and 'G', and cell 2 takes the end mark, where the listing
           // stops: the row reads "NG". Index 2 of the literal is its closing NUL, so the
           // SetCellText call below stays within bounds on the last pass.
           s.OutData.unscanned[i].code = i < 2 ? "NG"[i] : kCellEnd;
           SetCellText(s.OutData.unscanned[i], std::string(1, "NG"[i]));
         }
         HeadTerm(s);
       },
       nullptr,
       "Data output settings\r\n \tData output timing\tSynchronous\r\n"
       " \tUnscanned code transmission\tDisabled\r\n"
       " \tUnscanned code\tNG\r\n"
       "HEADER/TERMINATOR\r\n \tHeader\tNONE\r\n \tTerminator\tETX\r\n" +
           std::string(kCodeId),
       std::string("Data output settings\r\n") + kNotChanged + "HEADER/TERMINATOR\r\n" +
           kNotChanged + kCodeId + kNotChanged},
      {"a scanner ID heading without changes takes the next check",
       [](SETTINGS& s) {
         // Two switches are on, yet only one "Not Changed." follows the Scanner ID heading. The
         // output method has no heading of its own here, as a later case with that switch alone
         // shows.
         s.ScannerId.availScanMode = 1;
         s.Fmtstacked.availStmethod = 1;
       },
       nullptr, "", std::string(kCodeId) + kNotChanged + "Scanner ID\r\n" + kNotChanged},
      {"USB with the keyboard: both sides named; keyboard header 10 is empty, terminator 10 "
       "the left arrow",
       [](SETTINGS& s) {
         s.Head.interfaceType = 0;
         s.Head.availKey = 1;
         HeadTerm(s);
       },
       [](SETTINGS& s) {
         // The same number goes into both fields to show that header and terminator are looked up
         // differently: 10 has no text as a header but is the left arrow as a terminator.
         s.HeadTerm.keyboardHeader = 10;
         s.HeadTerm.keyboardTerminator = 10;
       },
       "HEADER/TERMINATOR\r\n \tUSB-COM Header\tNONE\r\n \tUSB-COM Terminator\tETX\r\n"
       "*\tUSB KEYBOARD Header\t\r\n*\tUSB KEYBOARD Terminator\tLeft arrow\r\n" +
           std::string(kCodeId),
       "HEADER/TERMINATOR\r\n*\tUSB KEYBOARD Header\t\r\n*\tUSB KEYBOARD Terminator\tLeft "
       "arrow\r\n" +
           std::string(kCodeId) + kNotChanged},
      {"keyboard header 14 and terminator 13 are the down arrow",
       [](SETTINGS& s) {
         s.Head.interfaceType = 0;
         s.Head.availKey = 1;
         HeadTerm(s);
         // Set in the model step, so both records hold these values: the rows are listed without a
         // mark and are absent from the changes-only text. Header 14 and terminator 13 give the
         // same key, so a number cannot be moved from one field to the other.
         s.HeadTerm.keyboardHeader = 14;
         s.HeadTerm.keyboardTerminator = 13;
       },
       [](SETTINGS& s) { s.HeadTerm.header = 1; },
       "HEADER/TERMINATOR\r\n*\tUSB-COM Header\tSTX\r\n \tUSB-COM Terminator\tETX\r\n"
       " \tUSB KEYBOARD Header\tDown arrow\r\n \tUSB KEYBOARD Terminator\tDown arrow\r\n" +
           std::string(kCodeId),
       "HEADER/TERMINATOR\r\n*\tUSB-COM Header\tSTX\r\n" + std::string(kCodeId) + kNotChanged},
      {"Bluetooth with SPP and HID on the serial side",
       [](SETTINGS& s) {
         // The profile is still 0 from Bare, which selects the serial side; the next case sets it
         // to 1 for the keyboard side.
         s.Head.interfaceType = 2;
         s.Serial.availBluetoothSspHid = 1;
         HeadTerm(s);
       },
       nullptr,
       "HEADER/TERMINATOR\r\n \tBluetooth-SPP Header\tNONE\r\n \tBluetooth-SPP "
       "Terminator\tETX\r\n" +
           std::string(kCodeId),
       ""},
      {"Bluetooth with SPP and HID on the keyboard side: that side alone",
       [](SETTINGS& s) {
         s.Head.interfaceType = 2;
         s.Serial.availBluetoothSspHid = 1;
         s.Bluetooth.profile = 1;
         HeadTerm(s);
       },
       nullptr,
       "HEADER/TERMINATOR\r\n \tBluetooth-HID Header\tNONE\r\n \tBluetooth-HID "
       "Terminator\tNONE\r\n" +
           std::string(kCodeId),
       ""},
      {"RS-232C of a model with SPP and HID names the serial side, lists no keyboard",
       [](SETTINGS& s) {
         // The interface stays RS-232C from Bare. The SPP and HID switch alone is enough to change
         // the name of the serial side.
         s.Serial.availBluetoothSspHid = 1;
         HeadTerm(s);
       },
       nullptr,
       "HEADER/TERMINATOR\r\n \tBluetooth-SPP Header\tNONE\r\n \tBluetooth-SPP "
       "Terminator\tETX\r\n" +
           std::string(kCodeId),
       ""},
      {"the user switch alone going off marks the keyboard side only",
       [](SETTINGS& s) {
         s.Head.interfaceType = 0;
         s.Head.availKey = 1;
         HeadTerm(s);
         s.HeadTerm.headerUser = 1;
         s.HeadTerm.keyboardHeaderUser = 1;
       },
       [](SETTINGS& s) {
         // Both user switches go from 1 to 0 while the header values stay equal. Only the keyboard
         // row shows up as changed, so the serial row does not react to its user switch alone.
         s.HeadTerm.headerUser = 0;
         s.HeadTerm.keyboardHeaderUser = 0;
       },
       "",
       "HEADER/TERMINATOR\r\n*\tUSB KEYBOARD Header\tNONE\r\n" + std::string(kCodeId) +
           kNotChanged},
      {"GTIN conversion on without the GTIN key: its types without heading or switch",
       [](SETTINGS& s) {
         s.Gtin.availChange0 = 1;
         s.Gtin.availPi = 1;
       },
       [](SETTINGS& s) {
         // The conversion switch changes as well, but it has no row here and the type row stays
         // unmarked. Only the PI row, going from 0 to 3, gets the "*".
         s.Gtin.convert = 1;
         s.Gtin.piAdded = 3;
       },
       std::string(kCodeId) + " \tGTIN -> EAN/JAN conversion type\tConversion to 14 digits\r\n"
                              "*\tEAN/UPC -> GTIN conversion with PI added\t3\r\n",
       ""},
      {"the multi-line output method without the format key: no heading",
       [](SETTINGS& s) { s.Fmtstacked.availStmethod = 1; }, nullptr,
       std::string(kCodeId) + " \tOutput method\tAll\r\n", ""},
      {"code information without the extra pages: nothing, not even its check",
       [](SETTINGS& s) { s.CodeInfo.availMode = s.CodeInfo.availCodeskew = 1; }, nullptr, kCodeId,
       std::string(kCodeId) + kNotChanged},
  };
  for (const Case& c : cases) Check(c);

  // Has to come after the loop: the last case of the table expects code information to stay out
  // while this flag is off.
  flags.additionalPages = true;
  Check({"code information with the extra pages, position from the debug output's field",
         [](SETTINGS& s) {
           s.CodeInfo.availMode = s.CodeInfo.availCodeskew = s.CodeInfo.availCodepos = 1;
         },
         [](SETTINGS& s) { s.DebuginfOut.codePosition = 1; },
         std::string(kCodeId) + "CODE INFORMATION\r\n \tQR code rotation angles\tDisabled\r\n"
                                "*\tQR code position coordinates\tEnabled\r\n",
         std::string(kCodeId) + kNotChanged +
             "CODE INFORMATION\r\n*\tQR code position coordinates\tEnabled\r\n"});
}

// Family B lists the serial side always and the keyboard side on any
// Bluetooth link, each named by the Bluetooth side texts it gives.
TEST_F(FamilyADataOutput, BothSidesSwitch) {
  // With this switch the serial side stays in the list on a Bluetooth link whose profile is the
  // keyboard side, where family A's own variant lists the keyboard side alone.
  variant.dataOutputBothSides = true;
  // In the texts installed by SetUp these two ids read "USB-COM" and "USB KEYBOARD". Seeing them
  // on a Bluetooth link proves that the names come from the variant and not from the usual
  // Bluetooth-SPP and Bluetooth-HID.
  variant.dataOutputSerialBluetoothName = 10111;
  variant.dataOutputKeyboardBluetoothName = 10112;
  const Case cases[] = {
      {"RS-232C: the serial side unnamed, even with SPP and HID",
       [](SETTINGS& s) {
         s.Serial.availBluetoothSspHid = 1;
         HeadTerm(s);
       },
       nullptr,
       "HEADER/TERMINATOR\r\n \tHeader\tNONE\r\n \tTerminator\tETX\r\n" + std::string(kCodeId), ""},
      {"Bluetooth on the keyboard side: both sides, by the given names",
       [](SETTINGS& s) {
         s.Head.interfaceType = 2;
         s.Bluetooth.profile = 1;
         // Only the header is offered, so each side contributes one row and no terminator appears.
         s.Markdig.availHeader = 1;
       },
       nullptr,
       "HEADER/TERMINATOR\r\n \tUSB-COM Header\tNONE\r\n \tUSB KEYBOARD Header\tNONE\r\n" +
           std::string(kCodeId),
       ""},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(FamilyADataOutput, CodeIdRows) {
  struct Row {
    const char* series;
    std::function<void(SETTINGS&)> set;
    const char* row;  // one of its lines; "" for none but the heading
  };
  // The inner lambda captures value by copy because it runs long after this call has returned.
  auto type = [](int value) {
    return [value](SETTINGS& s) {
      s.Markdig.availType = 1;
      s.Markdig.markType = value;
    };
  };
  // The series name picks the wording, and the hyphen counts: "FJ-78" and "FJ78" read different
  // texts for type 0. A value without a text, such as type 3 for FJ-78 or 5 for FJ78, keeps its
  // row with nothing after the tab.
  const Row rows[] = {
      {"LM52", type(0), " \tCode ID mark type\tType1(KARVO1)"},
      {"FJ-78", type(0), " \tCode ID mark type\tType1 (KARVO 1)"},
      {"FJ-78", type(3), " \tCode ID mark type\t"},
      {"FJ78", type(0), " \tCode ID mark type\tType1"},
      {"FJ78", type(5), " \tCode ID mark type\t"},
      {"LM52",
       [](SETTINGS& s) {
         s.Markdig.availDigitsTrans = s.Markdig.availDigits4 = 1;
         s.Markdig.digitsSend = 1;
       },
       " \tTransmission of number of digits\t2 digits"},
      {"LM52",
       [](SETTINGS& s) {
         // Without the four-digit switch, 2 has no text and the value stays blank.
         s.Markdig.availDigitsTrans = 1;
         s.Markdig.digitsSend = 2;
       },
       " \tTransmission of number of digits\t"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.series) + " " + r.row);
    flags.seriesName = r.series;
    Bare(*cur);
    r.set(*cur);
    *ref = *cur;
    const auto lines = tarnel_test::CrLfLines(Text(ReportCodeIdA, 1));
    // Heading plus exactly one row. The assertion ends the test on any other count, so lines[1]
    // below is never read out of range.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], r.row);
  }
  // Without the product rule every model reads the first group's texts.
  variant.codeMarkTypeRule = {};
  flags.seriesName = "FJ78";
  // The reference is not copied again and still holds the last row's record. Its mark type is 0 as
  // well, so the row stays unmarked; a last row with another type would turn the expected blank
  // into "*".
  Bare(*cur);
  type(0)(*cur);
  EXPECT_EQ(tarnel_test::CrLfLines(Text(ReportCodeIdA, 1)).at(1),
            " \tCode ID mark type\tType1(KARVO1)");
}

// The user's marks: the family's slots with their keys, rMQR last; each
// cell on its own, an empty cell adding nothing.
TEST_F(FamilyADataOutput, UserMarks) {
  // Builds a record with the given mark type and user switch and returns the listed rows without
  // their mark and tab.
  auto userMarks = [&](int type, bool userSelect) {
    Bare(*cur);
    cur->Markdig.availUserselect = userSelect;
    cur->Markdig.markType = type;
    cur->rMQR.availRead = 1;
    cur->oLV.availOlvEdit = 1;
    cur->oLV.availSquareRead = 0;
    *ref = *cur;
    // A slot takes four cells, so slot 56 starts at cell 224. The cells are edited after the
    // reference was copied, so this row is listed as changed; the mark is cut off below.
    CHAR_CELL* rmqr = &cur->Markdig.codeMarks[56 * 4];
    rmqr[0].code = 'R';
    SetCellText(rmqr[0], "R");
    // An empty cell in the middle is skipped and does not end the mark, unlike kCellEnd: 'R',
    // empty, 'Q' reads "RQ".
    rmqr[1].code = kCellEmpty;
    SetCellText(rmqr[1], "");
    rmqr[2].code = 'Q';
    SetCellText(rmqr[2], "Q");
    // Rows have a tab as their second character and the category heading does not, so the filter
    // keeps rows only.
    std::vector<std::string> labels;
    for (const std::string& line : tarnel_test::CrLfLines(Text(ReportCodeIdA, 1)))
      if (line.size() > 2 && line[1] == '\t') labels.push_back(line.substr(2));
    return labels;
  };
  auto has = [](const std::vector<std::string>& labels, const std::string& line) {
    return std::find(labels.begin(), labels.end(), line) != labels.end();
  };
  const auto listed = userMarks(4, true);
  EXPECT_EQ(listed.back().substr(0, 4), "rMQR");
  EXPECT_TRUE(has(listed, "rMQR\tRQ"));
  EXPECT_TRUE(has(listed, "oLV(Unedited)\t"));
  EXPECT_TRUE(has(listed, "oLV(Edited)\t"));
  EXPECT_FALSE(has(listed, "oLV(Square)\t"));
  EXPECT_TRUE(has(listed, "UPC-A\t"));
  // The list needs both conditions: mark type 4 and the user switch. Either one missing leaves no
  // row at all.
  EXPECT_TRUE(userMarks(3, true).empty());
  EXPECT_TRUE(userMarks(4, false).empty());
  // Switching the slot off has to remove exactly one row and leave the others, hence the
  // comparison of sizes.
  variant.codeMarkRmqrSlot = false;
  const auto withoutRmqr = userMarks(4, true);
  EXPECT_EQ(withoutRmqr.size() + 1, listed.size());
  EXPECT_FALSE(has(withoutRmqr, "rMQR\tRQ"));
}

}  // namespace
}  // namespace tarnel
