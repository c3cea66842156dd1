// Family A's own categories as whole texts, one table of cases, in the
// list-all and the changes-only listing; and the multi-line item's text rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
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
#include "settings/report/category_formatters.h"
#include "settings/report/family_a/family_a_formatters.h"
#include "settings/report/family_a/family_a_report.h"
#include "settings/report/text_report_target.h"
#include "tests/settings/report/listing_test_support.h"

namespace tarnel {
namespace {

// Each test gets a fresh fixture, but the cases of one table share its records and flags. A test
// fills `cur`, copies it to `ref`, then changes one of them: a difference put in before the copy
// stays unmarked, one put in after it can show as "*" in the listing.
class FamilyACategories : public ::testing::Test {
 protected:
  void SetUp() override {
    texts_.emplace(strings::FamilyARows());
    // Both records start out equal, so a listing has nothing to mark until the test itself makes a
    // difference.
    InitSettings(*cur, FamilyAProfile());
    *ref = *cur;
  }
  void TearDown() override { texts_.reset(); }
  // Held in an optional so that the texts start in SetUp and end in TearDown, instead of living as
  // long as the fixture object.
  std::optional<ScopedLibraryTexts> texts_;

  // Runs one formatter into a target of its own, so the texts of successive calls don't pile up.
  // It reads `cur`, `ref` and `flags` at the time of the call, so a test must set them first.
  // `listAll` 1 lists every item, 0 the changed ones.
  std::string Text(ReportFormatter formatter, int listAll = 1) {
    TextReportTarget target(FamilyAReport());
    SettingsReport report(target, FamilyAProfile(), FamilyAReport(), flags);
    ReportContext context;
    context.listAll = listAll;
    // The current record goes before the reference: the listing prints values from the first and
    // uses the second for comparison. With upper at 9 in `cur` and 8 in `ref`, the row reads "*",
    // UPPER, 9.
    formatter(report, *cur, *ref, context, 0, 0);
    return target.Text();
  }

  std::unique_ptr<SETTINGS> cur = std::make_unique<SETTINGS>();
  std::unique_ptr<SETTINGS> ref = std::make_unique<SETTINGS>();
  // Keeps its values from one case to the next within a test, so a table that depends on the
  // series has to set the name anew for each case.
  ReportFlags flags;
};

TEST_F(FamilyACategories, WholeTexts) {
  struct Case {
    const char* name;
    ReportFormatter formatter;
    // Applied to `cur` after the copy to `ref`, so what it changes counts as a change.
    std::function<void(SETTINGS&)> change;
    // An empty text here or in `changesOnly` means that this listing is not compared for the case;
    // it does not mean that the listing should be empty.
    std::string listAll;      // every item
    std::string changesOnly;  // against the unchanged reference
  };
  const Case cases[] = {
      {"adapter parity 2 is even, speed 8 the ninth speed", ReportUoSerial,
       [](SETTINGS& s) {
         // The adapter numbers parity differently from the reader's own serial interface: here 1
         // is ODD and 2 is EVEN, while in ReadingRows `Serial.parityIndex` 2 lists as ODD.
         s.UoSerial.parityIndex = 2;
         // 115200 is index 8 in the adapter's speed list but index 7 in the list behind
         // `Serial.baudIndex`, so the two indexes can't be exchanged.
         s.UoSerial.baudIndex = 8;
         // The same value as the baseline set in the loop below, as is the stop bit. Both rows
         // therefore appear without a mark in the full listing and drop out of the changes-only
         // one.
         s.UoSerial.dataBitsIndex = 1;
         s.UoSerial.stopBitsIndex = 0;
         s.UoSerial.ctsMonitoring = 1;
       },
       "UO41 - RS-232C\r\n*\tTransmission speed\t115200\r\n*\tParity\tEVEN\r\n"
       " \tData bit\t8\r\n \tStop bit\t1\r\n*\tCTS signal monitoring\tEnabled\r\n",
       "UO41 - RS-232C\r\n*\tTransmission speed\t115200\r\n*\tParity\tEVEN\r\n"
       "*\tCTS signal monitoring\tEnabled\r\n"},
      {"adapter parity 1 is odd, a speed past the list is empty", ReportUoSerial,
       [](SETTINGS& s) {
         s.UoSerial.parityIndex = 1;
         // One past the last speed. The row is still written and marked, with nothing after the
         // label's tab.
         s.UoSerial.baudIndex = 9;
       },
       "", "UO41 - RS-232C\r\n*\tTransmission speed\t\r\n*\tParity\tODD\r\n"},
      {"nothing changed", ReportUoUsbserial, [](SETTINGS&) {}, "",
       "UO41 - USB-COM\r\n  Not Changed.\r\n"},
      {"adapter Bluetooth: mode 0 empty, the inverted byte 0 enabled", ReportUoBluetooth,
       [](SETTINGS& s) {
         s.UoBluetooth.linkRole = 0;
         // The meaning is turned round: 0 lists as Enabled. The two flags set to 0 below leave
         // their rows out, which is why the expected text ends after this one.
         s.UoBluetooth.seriesCommOff = 0;
         s.UoBluetooth.availBluetoothCommRv41 = 1;
         s.UoBluetooth.availBluetoothRecPacket = 0;
         s.UoBluetooth.availBluetoothBuffClear = 0;
       },
       "UO41 - Bluetooth\r\n \tMode\t\r\n \tCommunicates with LM41/RV41 series\tEnabled\r\n", ""},
      {"conversion 0 hides its strings even when they differ", ReportUoHeadTerm,
       [](SETTINGS& s) {
         s.UoHeadTerm.headerOn = 0;
         // A value without a text of its own still counts as on: the search and replace strings
         // are listed beneath it, whereas `headerOn` 0 suppresses the header's strings, even the
         // changed `headerLead`.
         s.UoHeadTerm.terminatorOn = 2;
         s.UoHeadTerm.headerLead.code = 'A';
       },
       // Cells never set show their brackets.
       "UO41 - HEADER/TERMINATOR\r\n \tHeader conversion\tDisabled\r\n"
       "*\tTerminator conversion\t\r\n \tTerminator Search string\t<>\r\n"
       " \tTerminator Replace string\t<><><><>\r\n",
       "UO41 - HEADER/TERMINATOR\r\n*\tTerminator conversion\t\r\n"},
      {"filter off: the switch alone, whatever the stages hold", ReportFilter,
       [](SETTINGS& s) {
         s.Filter.processing = 0;
         // Differs from the reference, yet with the filter off the stages are neither listed nor
         // compared, so the changes-only listing says "Not Changed."
         s.Filter.stageType[0] = 2;
       },
       "Filter\r\n \tFilter processing\tDisabled\r\n", "Filter\r\n  Not Changed.\r\n"},
      {"filter on: kinds and sizes alternate, a kind past the list is empty", ReportFilter,
       [](SETTINGS& s) {
         s.Filter.processing = 1;
         // Kinds run 0 to 4 and sizes 6 down to 2. The listed edge is twice the size plus 3: 6
         // gives 15x15 and 2 gives 7x7. Kind 0 equals the baseline, so the first type row has no
         // mark, while each size differs from 0 and is marked. Kind 4 has no name and lists empty.
         for (int i = 0; i < kFilterStages; ++i) {
           s.Filter.stageType[i] = i;
           s.Filter.stageSize[i] = 6 - i;
         }
       },
       "Filter\r\n*\tFilter processing\tEnabled\r\n"
       " \tFilter type\tNone\r\n*\tSize\t15x15\r\n*\tFilter type\tDilation\r\n*\tSize\t13x13\r\n"
       "*\tFilter type\tErosion\r\n*\tSize\t11x11\r\n*\tFilter type\tMoving average\r\n"
       "*\tSize\t9x9\r\n*\tFilter type\t\r\n*\tSize\t7x7\r\n",
       ""},
      {"AD values as numbers", ReportAdChange,
       [](SETTINGS& s) {
         s.ADChange.availRead = 1;
         // The baseline is 200, so this row is marked; `lower` stays at its baseline 0 and shows
         // up in the full listing without a mark.
         s.ADChange.upper = 255;
         s.ADChange.lower = 0;
       },
       "AD conversion reference value\r\n*\tUPPER\t255\r\n \tLOWER\t0\r\n",
       "AD conversion reference value\r\n*\tUPPER\t255\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // `cur` still holds the previous case's change, so it is set up again. The assignments that
    // follow fix the fields whose marks the table spells out, so the expected texts don't hang on
    // the profile's defaults.
    InitSettings(*cur, FamilyAProfile());
    cur->ADChange.upper = 200;
    cur->ADChange.lower = 0;
    cur->Filter.processing = 0;
    std::memset(cur->Filter.stageType, 0, sizeof(cur->Filter.stageType));
    std::memset(cur->Filter.stageSize, 0, sizeof(cur->Filter.stageSize));
    cur->UoSerial.baudIndex = 0;
    cur->UoSerial.parityIndex = 0;
    cur->UoSerial.dataBitsIndex = 1;
    cur->UoSerial.stopBitsIndex = 0;
    cur->UoSerial.ctsMonitoring = 0;
    cur->UoHeadTerm.terminatorOn = 0;
    *ref = *cur;
    // Has to come after the copy to `ref`; before it, both records would carry the change and no
    // row would be marked.
    c.change(*cur);
    if (!c.listAll.empty()) {
      EXPECT_EQ(Text(c.formatter, 1), c.listAll);
    }
    if (!c.changesOnly.empty()) {
      EXPECT_EQ(Text(c.formatter, 0), c.changesOnly);
    }
  }
}

// The shared categories family A lists get the same "Not Changed." check.
// Rows whose family-A wording differs from family D's under the same
// number: the listing prints family A's label and values.
TEST_F(FamilyACategories, RowsInFamilyAsOwnWords) {
  struct Case {
    const char* name;
    ReportFormatter formatter;
    std::function<void(SETTINGS&)> set;
    std::string line;  // a whole line of the listing
  };
  // Returns a setter that holds the mode by value, so it stays valid after this call. Cases either
  // store it directly or apply it first and add their own fields, as in `trigger(6)(s)`.
  const auto trigger = [](int mode) {
    return [mode](SETTINGS& s) {
      s.Triger.availMode = 1;
      s.Triger.mode = mode;
    };
  };
  // The kind decides which rows the cases look for: 0 lists the link as Master and 3 as Slave, 1
  // prints `connectData` as an address and 2 prints it as a local name. Waiting time index 2 reads
  // "10 min".
  const auto bluetooth = [](int kind) {
    return [kind](SETTINGS& s) {
      s.Head.interfaceType = 2;
      s.Serial.availBluetoothSspHid = 1;
      s.Serial.availBluetoothLocaldeviceid = 1;
      s.Bluetooth.profile = 0;
      s.Bluetooth.connectMethod = 1;
      s.Bluetooth.connectKind = kind;
      s.Bluetooth.waitingTimeIndex = 2;
      s.Bluetooth.localClassOfDevice = 1;
    };
  };
  const Case cases[] = {
      {"trigger mode 6", ReportScanMode, trigger(6), " \tMode\tAuto stand mode"},
      {"auto-sense switching manual", ReportScanMode,
       [&](SETTINGS& s) {
         trigger(6)(s);
         s.Triger.availStandMode = s.Triger.availChangeStand = 1;
         s.Triger.autoSenseSwitch = 0;
       },
       " \tSwitching Auto sense mode\tManual"},
      {"auto-sense switching auto", ReportScanMode,
       [&](SETTINGS& s) {
         trigger(6)(s);
         s.Triger.availStandMode = s.Triger.availChangeStand = 1;
         s.Triger.autoSenseSwitch = 1;
       },
       " \tSwitching Auto sense mode\tAuto"},
      {"error on a failed reading", ReportScanMode,
       [&](SETTINGS& s) {
         trigger(3)(s);
         s.Triger.availNgErrsend = 1;
         s.Triger.errorOnFail = 0;
       },
       " \tError issue when reading fails\tDisabled"},
      {"presentation mode", ReportScanMode,
       [&](SETTINGS& s) {
         trigger(0)(s);
         s.Triger.availPrsntmode = 1;
         s.Triger.presentation = 0;
       },
       " \tPresentation mode\tDisabled"},
      {"the trigger's cut of a Bluetooth link", ReportScanMode,
       [&](SETTINGS& s) {
         trigger(0)(s);
         s.Head.interfaceType = 2;
         s.Triger.availIfchanged = 1;
         s.TrigerA.availBluetoothcut = 1;
         // Turned round like the adapter's `seriesCommOff`: 0 at this field lists "Bluetooth cut"
         // as Enabled, while 0 in `errorOnFail` and `presentation` above lists as Disabled.
         s.Triger.ifSwitchAtPowerOn = 0;
       },
       " \tBluetooth cut\tEnabled"},
      {"scan-complete sound from the buzzer", ReportScanMode,
       [](SETTINGS& s) {
         s.Blv.availSoundPattern = 1;
         s.Blv.audioData = 0;
       },
       " \tScan complete sound\tBuzzer"},
      {"adapter master", ReportUoBluetooth, [](SETTINGS& s) { s.UoBluetooth.linkRole = 1; },
       "*\tMode\tMaster"},
      {"adapter slave", ReportUoBluetooth, [](SETTINGS& s) { s.UoBluetooth.linkRole = 2; },
       "*\tMode\tSlave"},
      {"link master", ReportInterfaceA, bluetooth(0), " \tMode\tMaster"},
      {"link slave", ReportInterfaceA, bluetooth(3), " \tMode\tSlave"},
      {"waiting time at slave", ReportInterfaceA, bluetooth(3),
       " \tConnection waiting time at slave\t10 min"},
      {"profile", ReportInterfaceA, bluetooth(3), " \tProfile\tSPP"},
      {"local device id", ReportInterfaceA, bluetooth(3),
       " \tLocal device ID\tPeripheral (keyboard)"},
      // As the block carries it, whatever case a file held.
      {"an address in capitals", ReportInterfaceA,
       [&](SETTINGS& s) {
         bluetooth(1)(s);
         // Lower case on purpose: the listing must print the address in capitals, while the local
         // name in the next case keeps the case it was stored with.
         std::strcpy(s.Bluetooth.connectData, "00a0b1c2d3e4");
       },
       " \tAddress\t00A0B1C2D3E4"},
      {"a local name as it is", ReportInterfaceA,
       [&](SETTINGS& s) {
         bluetooth(2)(s);
         std::strcpy(s.Bluetooth.connectData, "desk-abc");
       },
       " \tLocal name\tdesk-abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitSettings(*cur, FamilyAProfile());
    flags.additionalPages = true;
    // Unlike in WholeTexts, the setter runs before the copy, so the expected lines begin with a
    // blank mark. The exception is the adapter's role, which is put back to 0 in `ref` below, so
    // Master and Slave carry "*".
    c.set(*cur);
    *ref = *cur;
    ref->UoBluetooth.linkRole = 0;
    const std::string text = Text(c.formatter, 1);
    // The line end is part of the search, so a value that merely starts with the expected one
    // doesn't match: "Auto" must not be satisfied by "Auto stand mode".
    EXPECT_NE(text.find(c.line + "\r\n"), std::string::npos) << text;
  }
}

TEST_F(FamilyACategories, SharedCategoryWithNothingChangedSaysSoOnce) {
  cur->Head.interfaceType = 1;
  cur->QrCode.availRead = 1;
  *ref = *cur;
  // Goes through ReportAllSettings instead of a single formatter, so the check covers the
  // categories as they follow one another in the complete listing.
  auto lines = [&](int listAll) {
    TextReportTarget target(FamilyAReport());
    SettingsReport report(target, FamilyAProfile(), FamilyAReport(), flags);
    ReportContext context;
    context.listAll = listAll;
    report.ReportAllSettings(*cur, *ref, context, 0, 0);
    return tarnel_test::CrLfLines(target.Text());
  };
  const auto changesOnly = lines(0);
  const auto qr = std::find(changesOnly.begin(), changesOnly.end(), "QRCode");
  ASSERT_NE(qr, changesOnly.end());
  // Guards the next line, which reads the entry after the heading.
  ASSERT_NE(qr + 1, changesOnly.end());
  EXPECT_EQ(*(qr + 1), "  Not Changed.");
  // With both records equal no row starts with "*", so a line that is not empty and doesn't begin
  // with a space is a heading. Equal counts mean one "Not Changed." for each heading, and the
  // listing of every item must not contain the phrase.
  EXPECT_EQ(std::count(changesOnly.begin(), changesOnly.end(), "  Not Changed."),
            std::count_if(changesOnly.begin(), changesOnly.end(),
                          [](const std::string& l) { return !l.empty() && l[0] != ' '; }));
  for (const std::string& line : lines(1)) EXPECT_NE(line, "  Not Changed.");
}

// Texts that differ by model: the series names its product rule.
TEST_F(FamilyACategories, ModesNamedByModel) {
  // The same stored number reads differently by series: edit mode 3 is "Data conversion mode" for
  // ZE41 and "Character conversion mode" for WP43, and mode 5 has a text for WP53 but lists empty
  // for WP43.
  struct Case {
    const char* series;
    ReportFormatter formatter;
    std::function<void(SETTINGS&)> set;
    const char* row;
  };
  const Case cases[] = {
      {"LM43", ReportDataVerification, [](SETTINGS& s) { s.Datacmp.mode = 1; },
       "*\tMode\tn-point verification read mode"},
      {"WP43", ReportDataVerification, [](SETTINGS& s) { s.Datacmp.mode = 1; },
       "*\tMode\tData verification read mode (Scan lock Disabled)"},
      {"ZE41", ReportDataEdit, [](SETTINGS& s) { s.Adf.mode = 3; },
       "*\tEdit mode\tData conversion mode"},
      {"WP43", ReportDataEdit, [](SETTINGS& s) { s.Adf.mode = 3; },
       "*\tEdit mode\tCharacter conversion mode"},
      {"WP43", ReportDataEdit, [](SETTINGS& s) { s.Adf.mode = 5; }, "*\tEdit mode\t"},
      {"WP53", ReportDataEdit, [](SETTINGS& s) { s.Adf.mode = 5; },
       "*\tEdit mode\tBlocksorting mode"},
  };
  flags.modelRules = &FamilyAModelRules();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.series) + " " + c.row);
    InitSettings(*cur, FamilyAProfile());
    cur->Datacmp.availScanLock = 1;  // never listed in this family
    *ref = *cur;
    c.set(*cur);
    flags.seriesName = c.series;
    const auto lines = tarnel_test::CrLfLines(Text(c.formatter, 0));
    // The first line is the heading and the second the changed row, so there must be two before
    // `lines[1]` is read.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], c.row);
    // The search is case-sensitive: the WP43 text "(Scan lock Disabled)" has a small l and passes,
    // while a row labelled "Scan Lock" would fail.
    for (const std::string& line : lines) EXPECT_EQ(line.find("Scan Lock"), std::string::npos);
  }
}

// One row of a reading category, by model where the text depends on it.
TEST_F(FamilyACategories, ReadingRows) {
  struct Case {
    const char* series;
    ReportFormatter formatter;
    std::function<void(SETTINGS&)> set;
    const char* row;  // one of its item lines
  };
  // With `select` 0 the row says just "Use". With 1 it names the filter: size 1 and kind 0 give
  // "5x5 Moving average", or "Filter2 Moving average" when `imgproc2` is on, where kind 1 has no
  // text.
  auto preprocessing = [](int select, bool imgproc2, int use, int kind, int size) {
    return [=](SETTINGS& s) {
      s.ImageProcess.select = select;
      s.ImageProcess.availImgproc2 = imgproc2;
      s.ImageProcess.availAvefilt = imgproc2;
      s.PreProcess.use = use;
      s.PreProcess.filterType = kind;
      s.PreProcess.size = size;
    };
  };
  // Mode 8 lists the pre-processing row and mode 7 the character row. Sizes 1 and 2 read 5x5 and
  // 7x7, size 5 reads 3x3, and kind 3 leaves the value empty.
  auto magic = [](int mode, int kind, int size) {
    return [=](SETTINGS& s) {
      s.Magickey.availMagicKeycontorl = 1;
      s.Magickey.mode = mode;
      s.ImageProcess.select = 1;
      s.PreProcess.filterType = kind;
      s.PreProcess.size = size;
      for (int i = 0; i < 3; ++i) {
        // Two cells get A and B and the third the end code, so the row prints exactly "AB". Index
        // 2 of the literal is its closing null, which is valid to read.
        s.Magickey.chars[i].code = i < 2 ? "AB"[i] : kCellEnd;
        SetCellText(s.Magickey.chars[i], std::string(1, "AB"[i]));
      }
    };
  };
  const Case cases[] = {
      {"WP43", ReportOcrA, [](SETTINGS& s) { s.Ocr.outputMethod = 1; }, "*\tOutput method\tAll"},
      {"WP43", ReportOcrA, [](SETTINGS& s) { s.Ocr.outputMethod = 3; }, "*\tOutput method\t"},
      {"WP53", ReportReverseCodesA, [](SETTINGS& s) { s.FrReversal.mode = 0; },
       " \tReading reverse codes\tReverse code"},
      {"RV41", ReportReverseCodesA, [](SETTINGS& s) { s.FrReversal.mode = 0; },
       " \tReading reverse codes\tNormal code"},
      {"WP43", ReportWbReversal, [](SETTINGS& s) { s.WbReversal.mode = 2; },
       "*\tReading black-and-white inverted codes\tAuto detection of black and white inverted "
       "codes"},
      {"WP43", ReportPreProcessingA, preprocessing(0, false, 1, 2, 2), "*\tPre-processing\tUse"},
      {"WP43", ReportPreProcessingA, preprocessing(1, false, 1, 0, 1),
       "*\tPre-processing\t5x5 Moving average"},
      {"WP43", ReportPreProcessingA, preprocessing(1, true, 1, 0, 1),
       "*\tPre-processing\tFilter2 Moving average"},
      {"WP43", ReportPreProcessingA, preprocessing(1, true, 1, 1, 1), "*\tPre-processing\t"},
      {"WP43", ReportReadingSubjectA, [](SETTINGS& s) { s.ReadTarget.subject = 2; },
       "*\tReading Subject\tDisplayed on a LCD"},
      {"WP43", ReportInterfaceA,
       [](SETTINGS& s) {
         s.Head.interfaceType = 1;
         s.Serial.parityIndex = 2;
         s.Serial.baudIndex = 7;
       },
       "*\tParity\tODD"},
      {"WP43", ReportInterfaceA,
       [](SETTINGS& s) {
         s.Head.interfaceType = 1;
         s.Serial.baudIndex = 7;
       },
       "*\tTransmission speed\t115200"},
      {"RV41", ReportInterfaceA,
       [](SETTINGS& s) {
         s.Head.interfaceType = 0;
         s.Head.availKey = 1;
         // Type 8 has two names. With `availCzech` on it reads "Shift_JIS -> UTF-16", with it off,
         // as in the next case, "UTF-8 -> UTF-16"; `availUtf` is on in both.
         s.Keyboard.availCzech = 1;
         s.Keyboard.availUtf = 1;
         s.Keyboard.keyboardType = 8;
       },
       "*\tKeyboard type\tShift_JIS -> UTF-16"},
      {"RV41", ReportInterfaceA,
       [](SETTINGS& s) {
         s.Head.interfaceType = 0;
         s.Head.availKey = 1;
         s.Keyboard.availCzech = 0;
         s.Keyboard.availUtf = 1;
         s.Keyboard.keyboardType = 8;
       },
       "*\tKeyboard type\tUTF-8 -> UTF-16"},
      {"RV41", ReportInterfaceA,
       [](SETTINGS& s) {
         s.Head.interfaceType = 2;
         s.Bluetooth.autoDisconnectMinutes = 5;
       },
       "*\tAuto link disconnection\t5 min"},
      {"RV41", ReportInterfaceA,
       [](SETTINGS& s) {
         s.Head.interfaceType = 2;
         // Zero minutes reads as Disabled instead of "0 min", and since the baseline is also 0 the
         // row has no mark.
         s.Bluetooth.autoDisconnectMinutes = 0;
       },
       " \tAuto link disconnection\tDisabled"},
      {"RV41", ReportInterfaceA,
       [](SETTINGS& s) {
         s.Head.interfaceType = 2;
         s.Serial.availBluetoothSspHid = 0;
         s.Bluetooth.connectMethod = 1;
         s.Bluetooth.connectKind = 3;
         s.Bluetooth.waitingTimeIndex = 2;
       },
       "*\tConnection waiting time at slave\t10 min"},
      {"LM43", ReportInterfaceA,
       [](SETTINGS& s) {
         s.Head.interfaceType = 2;
         s.Serial.availBluetoothSspHid = 0;
         s.Bluetooth.commMode = 3;
       },
       "*\tCommunication mode\tData Packaging mode (to UO)"},
      {"WP53", ReportScanMode, [](SETTINGS& s) { s.Triger.availMode = 1; }, "READING MODE"},
      {"WP43", ReportScanMode, [](SETTINGS& s) { s.Triger.availMode = 1; }, "TRIGGER SWITCH"},
      {"WP43", ReportScanMode,
       [](SETTINGS& s) {
         s.Blv.availFrequency = 1;
         // Tone 0 is "Low beeping tone" for WP43 and "High beeping tone" for RV41, so the number
         // can't be read without the series.
         s.Blv.tone = 0;
       },
       " \tBeeping tone\tLow beeping tone"},
      {"RV41", ReportScanMode,
       [](SETTINGS& s) {
         s.Blv.availFrequency = 1;
         s.Blv.tone = 0;
       },
       " \tBeeping tone\tHigh beeping tone"},
      {"WP43", ReportScanMode,
       [](SETTINGS& s) {
         s.Light.availMode = 1;
         s.Light.availEcoMode = 1;
         s.Option.ecoMode = 10;
       },
       "*\tECO mode\tEnabled"},
      {"WP43", ReportScanMode,
       [](SETTINGS& s) {
         s.LightLED.availRead = 1;
         // Printed with two digits, so 5 becomes "05".
         s.LightLED.lightingTime = 5;
       },
       "*\tLighting time control\t05"},
      {"WP43", ReportScanMode, magic(8, 1, 2), "*\tPre-processing\t7x7 Erosion"},
      {"WP43", ReportScanMode, magic(8, 2, 5), "*\tPre-processing\t3x3 Dilation"},
      {"WP43", ReportScanMode, magic(8, 3, 0), "*\tPre-processing\t"},
      // The size alone changed marks the row.
      {"WP43", ReportScanMode, magic(8, 0, 1), "*\tPre-processing\t5x5 Moving average"},
      {"WP43", ReportScanMode, magic(7, 0, 0), "*\tCharacter\tAB"},
      {"WP43", ReportRmqr,
       [](SETTINGS& s) {
         s.rMQR.availRead = 1;
         s.rMQR.availVVersion = 1;
         s.rMQR.read = 1;
       },
       "*\tReading rMQR\tEnabled"},
  };
  flags.modelRules = &FamilyAModelRules();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.series) + " " + c.row);
    InitSettings(*cur, FamilyAProfile());
    // These fields are fixed before the copy because the expected marks depend on them: tone 0
    // must equal the reference to stay unmarked, and a waiting time index of 2 must differ from it
    // to get "*".
    cur->PreProcess.use = 0;
    cur->PreProcess.filterType = 0;
    cur->PreProcess.size = 0;
    cur->Magickey.mode = 0;
    cur->Bluetooth.autoDisconnectMinutes = 0;
    cur->Bluetooth.waitingTimeIndex = 0;
    cur->Blv.tone = 0;
    cur->Option.ecoMode = 0;
    cur->LightLED.lightingTime = 0;
    *ref = *cur;
    c.set(*cur);
    flags.seriesName = c.series;
    // Lists every item because some expected rows are unmarked and would be absent from a
    // changes-only listing.
    const std::string text = Text(c.formatter, 1);
    const auto lines = tarnel_test::CrLfLines(text);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.row), lines.end()) << text;
  }
}

// The scan-mode category checks for "Not Changed." only under a heading it
// wrote itself: without the scan-mode heading the changed row of the
// category before stays the last line until the trigger heading.
TEST_F(FamilyACategories, ScanModeNotChangedFollowsItsOwnHeadings) {
  struct Case {
    const char* name;
    uint8_t readMode;
    std::string text;
  };
  const std::string before = "AD conversion reference value\r\n*\tUPPER\t9\r\n";
  const Case cases[] = {
      {"without the scan-mode heading", 0, before + "TRIGGER SWITCH\r\n  Not Changed.\r\n"},
      {"with it", 1,
       before + "Scan mode\r\n  Not Changed.\r\nTRIGGER SWITCH\r\n  Not Changed.\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitSettings(*cur, FamilyAProfile());
    tarnel_test::TurnCategoryGatesOff(*cur);
    // These gates are closed by hand as well, so that the expected text holds nothing but the AD
    // rows and the headings this test opens.
    for (uint8_t* avail : {&cur->Magickey.availMagicKeycontorl, &cur->Blv.availRead,
                           &cur->Light.availMode, &cur->LightLED.availRead, &cur->OutPut.availRead})
      *avail = 0;
    cur->ADChange.availRead = 1;
    cur->ReadMode.availRead = c.readMode;
    cur->Triger.availMode = 1;
    *ref = *cur;
    cur->ADChange.upper = 9;
    // Set after the copy so that UPPER is the single difference: the category before ends in a
    // changed row, and the scan-mode category itself has no changes.
    ref->ADChange.upper = 8;
    TextReportTarget target(FamilyAReport());
    SettingsReport report(target, FamilyAProfile(), FamilyAReport(), flags);
    ReportContext context;
    context.listAll = 0;
    // The inner call runs first, as its result is the last argument of the outer one, so the AD
    // rows are already in the target when the scan-mode category starts. Both must share one
    // report, which is why `Text` is not used here.
    ReportScanMode(report, *cur, *ref, context, 0,
                   ReportAdChange(report, *cur, *ref, context, 0, 0));
    EXPECT_EQ(target.Text(), c.text);
  }
}

// The dome and ring lights list under headings of their own below the
// illumination's: with nothing changed each heading says so, none stands
// bare over the next.
TEST_F(FamilyACategories, IlluminationSubHeadingsEachStandOverARow) {
  tarnel_test::TurnCategoryGatesOff(*cur);
  for (uint8_t* avail :
       {&cur->Magickey.availMagicKeycontorl, &cur->Blv.availRead, &cur->LightLED.availRead,
        &cur->OutPut.availRead, &cur->ReadMode.availRead, &cur->Triger.availMode})
    *avail = 0;
  // These four switches open three headings: the illumination's own and one each for the dome and
  // the ring light.
  cur->Light.availMode = 1;
  cur->ExpsrCtrlA.led = 1;
  cur->ProLight.availDoomlight = 1;
  cur->ProLight.availRinglight = 1;
  *ref = *cur;
  const std::vector<std::string> lines = tarnel_test::CrLfLines(Text(ReportScanMode, 0));
  // Three headings with one "Not Changed." line each. The loop below takes them in pairs: the even
  // line must not have the two-space indent, the odd one must be the phrase.
  ASSERT_EQ(lines.size(), 6u) << ::testing::PrintToString(lines);
  for (size_t i = 0; i < lines.size(); i += 2) {
    EXPECT_NE(lines[i].rfind("  ", 0), 0u) << lines[i];
    EXPECT_EQ(lines[i + 1], "  Not Changed.") << lines[i];
  }
}

// A changed kind or size alone leaves the pre-processing row unmarked.
TEST_F(FamilyACategories, PreProcessingMarkFollowsTheUseSwitchAlone) {
  cur->ImageProcess.select = 1;
  cur->PreProcess.use = 1;
  *ref = *cur;
  // `use` is equal in both records, so this difference must not show. The pre-processing row under
  // the scan mode behaves otherwise: there a changed size alone sets the mark.
  cur->PreProcess.size = ref->PreProcess.size + 1;
  EXPECT_EQ(Text(ReportPreProcessingA, 0), "Pre-processing\r\n  Not Changed.\r\n");
}

// The USB headings: the interface with its mode, then USB-COM, then the
// keyboard; without the keyboard key only USB-COM.
TEST_F(FamilyACategories, UsbInterfaceHeadings) {
  cur->Head.interfaceType = 0;
  cur->Keyboard.availRemoteWakeup = 0;
  // Reads `cur` on each call, so the steps below change a field and ask again. Rows begin with a
  // space or "*", and dropping both leaves the headings, so `ref` needn't follow the changes.
  auto headings = [&] {
    std::vector<std::string> out;
    for (const std::string& line : tarnel_test::CrLfLines(Text(ReportInterfaceA, 1)))
      if (!line.empty() && line[0] != ' ' && line[0] != '*') out.push_back(line);
    return out;
  };
  cur->Head.availKey = 1;
  // The profile names the interface heading: 1 gives "INTERFACE-USB KEYBOARD", 0 gives
  // "INTERFACE-USB-COM". The two headings after it stay the same.
  cur->Bluetooth.profile = 1;
  EXPECT_EQ(headings(),
            (std::vector<std::string>{"INTERFACE-USB KEYBOARD", "USB-COM", "USB KEYBOARD"}));
  cur->Bluetooth.profile = 0;
  EXPECT_EQ(headings(), (std::vector<std::string>{"INTERFACE-USB-COM", "USB-COM", "USB KEYBOARD"}));
  cur->Head.availKey = 0;
  EXPECT_EQ(headings(), (std::vector<std::string>{"USB-COM"}));
}

// The reader-settings-to-Word command lists the link as connected to a
// device of the user's choice and leaves the record as it was.
TEST_F(FamilyACategories, ReaderSettingsToWordOverridesTheConnectionMethodLocally) {
  cur->Head.interfaceType = 2;
  cur->Serial.availBluetoothSspHid = 0;
  cur->Bluetooth.connectMethod = 0;
  cur->Bluetooth.connectKind = 3;
  *ref = *cur;
  // A copy taken before the listing; the byte comparison at the end catches a formatter that
  // leaves its override of the connection method in the record.
  const SETTINGS before = *cur;
  flags.readerSettingsToWord = true;
  const std::string text = Text(ReportInterfaceA, 1);
  EXPECT_EQ(text.find("Connection method"), std::string::npos) << text;
  // Connection kind 3 with method 0: the Mode row must be there although the stored method is
  // still 0 and its own row is left out.
  EXPECT_NE(text.find("\tMode\t"), std::string::npos) << text;
  EXPECT_EQ(std::memcmp(&before, cur.get(), sizeof before), 0);
}

TEST_F(FamilyACategories, AiSlotsInUseAreListedByNumber) {
  cur->Adf.mode = 1;
  cur->Adf.extractMode = 2;
  cur->Adf.aiSeparateMode = 0;
  // Slots 0 and 2 are in use and list as AI1 and AI3: the number is the index plus one, and the
  // unused slot between them does not shift it.
  cur->Adf.aiEnabled[0] = 1;
  cur->Adf.aiEnabled[1] = 0;
  cur->Adf.aiEnabled[2] = 1;
  cur->Adf.aiCodes[0] = 0;
  cur->Adf.aiCodes[2] = -1;
  *ref = *cur;
  // Slot 0 is the one difference, so AI1 is marked. Slot 2 holds -1 in both records.
  ref->Adf.aiCodes[0] = 1;
  // Picks rows with "AI" right after the mark and tab and a digit after that, so other labels that
  // start with AI are left out. The length check comes before the read of the fifth character.
  auto listed = [&](int listAll) {
    std::vector<std::string> ai;
    for (const std::string& line : tarnel_test::CrLfLines(Text(ReportDataEdit, listAll)))
      if (line.find("AI") == 2 && line.size() > 4 && std::isdigit(line[4])) ai.push_back(line);
    return ai;
  };
  const auto all = listed(1);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].substr(0, 5), "*\tAI1");
  EXPECT_EQ(all[1], " \tAI3\t");  // no AI chosen: no mark, no value
  const auto changes = listed(0);
  ASSERT_EQ(changes.size(), 1u);  // the slot without an AI never in a changes-only listing
  EXPECT_EQ(changes[0].substr(0, 5), "*\tAI1");
}

TEST(FamilyAMultiLineItem, EveryValueLineIsARowOfItsOwn) {
  struct Case {
    const char* label;
    const char* value;
    const char* text;
  };
  // The label's first character becomes the mark and the rest, with its leading space, follows the
  // tab. Values split at the line feed and carriage returns are dropped, so "a\rb\r\nc" gives "ab"
  // and "c". A line end at the very end adds no row, and an empty value still gives one.
  const Case cases[] = {
      {"* Script", "first\r\nsecond", "*\t Script\tfirst\r\n*\t Script\tsecond\r\n"},
      {"* Script", "first\r\nsecond\r\n", "*\t Script\tfirst\r\n*\t Script\tsecond\r\n"},
      {"  Script", "last\r", " \t Script\tlast\r\n"},
      {"  Script", "a\rb\r\nc", " \t Script\tab\r\n \t Script\tc\r\n"},
      {"  Script", "", " \t Script\t\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    TextReportTarget target(FamilyAReport());
    SettingsReport report(target, FamilyAProfile(), FamilyAReport());
    ReportContext context;
    // The 5 passed in must come back unchanged, however many rows the value was split into.
    EXPECT_EQ(report.ReportMultiLineItem(c.label, c.value, 0, 5, context), 5);
    EXPECT_EQ(target.Text(), c.text);
  }
}

}  // namespace
}  // namespace tarnel
