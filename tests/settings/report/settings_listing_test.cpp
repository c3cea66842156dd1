// The settings listing as text: the item writers' file forms, the host
// interface categories and the driver's choice of them, the ADF script
// listing, and golden files of the sample models.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "launch_data/model_list.h"
#include "platform/files.h"
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/report_listing_ids.h"
#include "settings/kit/family_kit.h"
#include "settings/kit/launch_rows.h"
#include "settings/report/category_formatters.h"
#include "settings/report/family_a/family_a_formatters.h"
#include "settings/report/family_b/family_b_formatters.h"
#include "settings/report/report_files.h"
#include "settings/report/report_rows.h"
#include "settings/report/text_report_target.h"
#include "tests/settings/report/listing_test_support.h"
#include "tests/support/kit_of.h"

namespace tarnel {
namespace {

using tarnel_test::CrLfLines;
using tarnel_test::FormatterText;
using tarnel_test::FreshRecord;

// Each case gets its own target, report and context, so no text carries over, and the whole output
// is compared, line ends included. The first two characters of a label are its mark: "* Parity"
// becomes "*", a TAB and "Parity", while "Sub-heading" has no mark and stays in one piece.
TEST(ListingWriters, TextFileForms) {
  struct Case {
    const char* name;
    std::function<void(SettingsReport&, ReportContext&)> write;
    Family family;
    const char* expected;
  };
  const Case cases[] = {
      {"unchanged item",
       [](SettingsReport& r, ReportContext& c) { r.ReportItem("  Parity", "EVEN", 0, 0, c); },
       Family::D, " \tParity\tEVEN\r\n"},
      {"changed item",
       [](SettingsReport& r, ReportContext& c) { r.ReportItem("* Parity", "EVEN", 0, 0, c); },
       Family::D, "*\tParity\tEVEN\r\n"},
      {"label without a mark",
       [](SettingsReport& r, ReportContext& c) { r.ReportItem("Sub-heading", "", 0, 0, c); },
       Family::D, "Sub-heading\t\r\n"},
      {"line with a percent sign",
       [](SettingsReport& r, ReportContext& c) { r.ReportLine("100% %s %d", 0, 0, c); }, Family::D,
       "100% %s %d\r\n"},
      {"multi-line item",
       [](SettingsReport& r, ReportContext& c) {
         // The value holds percent sequences and line breaks on purpose: it has to come out as
         // plain text and not as a format. A closing CR LF follows the last line, which is why an
         // empty value in the next case still gives one empty line.
         r.ReportMultiLineItem("* Script", "a%d\r\n%s b\r\nc", 0, 0, c);
       },
       Family::D, "* Script\r\na%d\r\n%s b\r\nc\r\n"},
      {"empty multi-line item",
       [](SettingsReport& r, ReportContext& c) { r.ReportMultiLineItem("  Script", "", 0, 0, c); },
       Family::D, "  Script\r\n\r\n"},
      {"multi-line item of family A: one item line per line",
       [](SettingsReport& r, ReportContext& c) {
         // Family A splits the label after its first character only, so the space stays in front
         // of "Script", and mark and label are repeated for each line of the value.
         r.ReportMultiLineItem("* Script", "a%d\r\nb", 0, 0, c);
       },
       Family::A, "*\t Script\ta%d\r\n*\t Script\tb\r\n"},
      {"a lone line feed in a value still ends as CR LF",
       [](SettingsReport& r, ReportContext& c) { r.ReportItem("  A", "x\ny", 0, 0, c); }, Family::D,
       " \tA\tx\r\ny\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same variant goes to the target and to the report, since the family decides the form of
    // a multi-line item.
    const ReportVariant& variant = tarnel_test::ReportVariantFor(c.family);
    TextReportTarget target(variant);
    SettingsReport report(target, KitOf(c.family).profile, variant);
    ReportContext context;
    c.write(report, context);
    EXPECT_EQ(target.Text(), c.expected);
  }
}

// Only the first %d or %s is replaced: "%d %s" with "5" gives "5 %s". A percent sign followed by
// anything else is kept, and "%%" is no escape as in printf: in "%%s" the first sign stays and the
// "%s" after it is filled.
TEST(ListingWriters, PlaceholdersAreFilledOnce) {
  EXPECT_EQ(FillPlaceholder("%d %s", "5"), "5 %s");
  EXPECT_EQ(FillPlaceholder("2 %s", "min"), "2 min");
  EXPECT_EQ(FillPlaceholder("100% sure %", "x"), "100% sure %");
  EXPECT_EQ(FillPlaceholder("%", "x"), "%");
  EXPECT_EQ(FillPlaceholder("%%s", "x"), "%x");
}

// Bytes as the interface language's code page counts them: a Japanese
// character is two, and is never cut in half.
TEST(ListingWriters, LabelsAreCutToBytesOfTheirCodePage) {
  // The limit counts the bytes kept, and the three dots come on top: 45 bytes reach to "Code3", so
  // the result is 48 bytes long.
  EXPECT_EQ(CutToBytes("A start-stop cord of Codabar (NW-7) and Code39 is included", 45),
            "A start-stop cord of Codabar (NW-7) and Code3...");
  EXPECT_EQ(CutToBytes("short", 45), "short");
  // "Code39" takes 6 bytes and the next character 2, so a limit of 8 just holds it. With 7, on the
  // next line, half of it would fit, so it is dropped whole and 6 bytes remain.
  EXPECT_EQ(CutToBytes("Code39のスタート", 8), "Code39の...");
  EXPECT_EQ(CutToBytes("Code39のスタート", 7), "Code39...");
  EXPECT_EQ(CutToBytes("ｶﾅ12", 3), "ｶﾅ1...");  // half-width kana are one byte
}

// An index below 0 or past the end, or an empty list, gives an empty text and no read outside the
// list. The interface cases below expect the same look for codes off their lists: the label with
// an empty value.
TEST(ListingWriters, ListsAreRangeChecked) {
  const TextRef list[] = {Lit("a"), Lit("b")};
  EXPECT_EQ(ListText(list, 1), "b");
  EXPECT_EQ(ListText(list, 2), "");
  EXPECT_EQ(ListText(list, -1), "");
  EXPECT_EQ(ListText({}, 0), "");
}

// The example of the RS-232C category: an unchanged speed and a changed parity.
TEST(InterfaceListing, Rs232cExample) {
  auto cur = FreshRecord(), ref = FreshRecord();
  // Equal values in both records leave the speed unmarked. The parity on the next line is set in
  // the current record only, and that difference puts the "*" before its item.
  cur->Serial.baudIndex = ref->Serial.baudIndex = 3;
  cur->Serial.parityIndex = 1;
  const auto lines = CrLfLines(FormatterText(&ReportSerial, *cur, *ref));
  // Stops the test here when lines are missing, as the checks below index the vector directly.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "RS-232C");
  EXPECT_EQ(lines[1], " \tTransmission speed\t9600");
  EXPECT_EQ(lines[2], "*\tParity\tEVEN");
}

// The setup helpers build on one another, and a case may overwrite their values afterwards. They
// mostly set Head, which the test copies to the reference, so the model itself does not count as a
// change.
void Usb(SETTINGS& s) { s.Head.interfaceType = 0; }
void UsbKeyboard(SETTINGS& s) {
  Usb(s);
  s.Head.availKey = 1;
  // The keyboard choice is read from the Bluetooth settings even on a USB model, so a USB keyboard
  // case needs this as well as the interface type.
  s.Bluetooth.profile = 1;
}
void Bt(SETTINGS& s) { s.Head.interfaceType = 2; }
void Cradle(SETTINGS& s) {
  Bt(s);
  s.Head.attachedCradle = 1;
}
// The charger's keyboard category needs three things together: a model with a cradle, the link
// through that cradle, and the keyboard profile. Without the profile the charger is listed as
// USB-COM, as a case below shows.
void ChargerKeyboard(SETTINGS& s) {
  Cradle(s);
  s.Head.viaCradle = 1;
  s.Bluetooth.profile = 1;
}

// One row of the table: the formatter to run, the change to a fresh record, and what the listing
// must and must not contain. Lines are compared whole, with mark and TABs, so " \tMode\tCentral"
// does not match a changed "*\tMode\tCentral".
struct InterfaceCase {
  const char* name;
  ReportFormatter formatter;
  void (*setup)(SETTINGS&);
  std::vector<std::string> lines;   // expected lines, in order (others may be between)
  std::vector<std::string> absent;  // lines that must not be there
  int lineCount = -1;               // exact number of lines, when given
  Family family = Family::D;
  ReportFlags flags = {};
};

// Gives the driver the signature of a single category's formatter, so that its choice of
// categories can be tested in the same table as the categories themselves.
const ReportFormatter kDriver = [](SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                                   ReportContext& context, int x, int y) {
  return report.ReportAllSettings(cur, ref, context, x, y);
};

// The initialisers are positional: a case that names a family or flags has to fill the fields
// before them, with {} for no unwanted lines and -1 for a line count that is not checked.
const InterfaceCase kInterfaceCases[] = {
    {"external trigger heads the serial category",
     kDriver,
     [](SETTINGS& s) { s.Triger.availExternal = 1; },
     {"Serial interface"},
     {"RS-232C"}},
    {"USB without keyboard starts with USB-COM",
     kDriver,
     Usb,
     {"USB-COM"},
     {"USB KEYBOARD", "INTERFACE-USB-COM", " \tKeyboard type\tU.S.English(101 key type)"}},
    {"USB keyboard model: joined heading, USB-COM, USB KEYBOARD",
     kDriver,
     UsbKeyboard,
     {"INTERFACE-USB KEYBOARD", "USB-COM", "USB KEYBOARD",
      " \tKeyboard type\tU.S.English(101 key type)", " \tData transmission interval\t3ms"}},
    {"keyboard type 7 reads Czech with CZECH",
     &ReportInterface,
     [](SETTINGS& s) {
       UsbKeyboard(s);
       s.Keyboard.keyboardType = 7;
       // Both optional types are offered here and code 7 reads as Czech. With availUtf alone, in
       // the next case, the same code reads as Shift_JIS, so a stored code has no fixed meaning
       // without the availability bytes.
       s.Keyboard.availCzech = s.Keyboard.availUtf = 1;
     },
     {"*\tKeyboard type\tCzech(102 key type)"}},
    {"keyboard type 7 reads Shift_JIS with UTF only",
     &ReportInterface,
     [](SETTINGS& s) {
       UsbKeyboard(s);
       s.Keyboard.keyboardType = 7;
       s.Keyboard.availUtf = 1;
     },
     {"*\tKeyboard type\tShift_JIS -> UTF-16"}},
    {"keyboard type beyond the optional list is empty",
     &ReportInterface,
     [](SETTINGS& s) {
       UsbKeyboard(s);
       // The item is still listed, and marked as changed, when its code names no entry; only the
       // value is empty.
       s.Keyboard.keyboardType = 9;
       s.Keyboard.availUtf = 1;
     },
     {"*\tKeyboard type\t"}},
    {"USB host CAPS LOCK is listed in manual mode (0)",
     &ReportInterface,
     [](SETTINGS& s) {
       UsbKeyboard(s);
       s.Keyboard.capsMode = 0;
     },
     {" \tHost's CAPS LOCK Status\tOFF"}},
    {"remote wake-up under its own USB line",
     &ReportInterface,
     [](SETTINGS& s) {
       Usb(s);
       // The item depends on this availability byte. It stands under a heading "USB" of its own,
       // after "USB-COM", although no keyboard is set up.
       s.Keyboard.availRemoteWakeup = 1;
       s.Keyboard.remoteWakeup = 3;
     },
     {"USB-COM", "USB", "*\tRemote Wake-up\tDisabled"}},
    {"Bluetooth settings 'do not change' lists exactly one item",
     &ReportBluetooth,
     [](SETTINGS& s) {
       Bt(s);
       // The change switch cuts the category short: heading and this one item, hence the exact
       // count of 2 lines.
       s.Bluetooth.settingsChange = 1;
     },
     {"Bluetooth", "*\tBluetooth settings\tDo not change"},
     {},
     2},
    {"Bluetooth destination 0 lists no mode, address or class of device",
     &ReportBluetooth,
     [](SETTINGS& s) {
       Bt(s);
       // Offers the class of device, so that its absence below is due to the destination and not
       // to the model.
       s.Bluetooth.availLocaldevid = 1;
     },
     {" \tDestination\tCharger", " \tProfile\tSPP", " \tCommunication mode\tNon-acknowledge mode"},
     {" \tMode\tCentral", " \tAddress\t", " \tLocal Class of Device\tUnclassified device"}},
    {"Bluetooth peripheral to a PC",
     &ReportBluetooth,
     [](SETTINGS& s) {
       Bt(s);
       s.Bluetooth.connectionDevice = 1;
       s.Bluetooth.linkRole = 1;
       // This is an index into a list of times and not a number of minutes: 2 is listed as "10
       // min". autoDisconnectMinutes on the next line is the number itself, 5 being listed as "5
       // min".
       s.Bluetooth.waitingTimeIndex = 2;
       s.Bluetooth.autoDisconnectMinutes = 5;
       s.Bluetooth.availBluetoothStarttime = s.Bluetooth.availBluetoothAutodis = 1;
       s.Bluetooth.availBluetoothStealth = 1;
       // A code outside the known modes: the item keeps its label and its change mark and shows an
       // empty value.
       s.Bluetooth.stealthMode = 7;
     },
     {"*\tDestination\tWindowsPC/Android", "*\tMode\tPeripheral",
      "*\tConnection waiting time\t10 min", "*\tStealth mode\t",
      "*\tAuto link disconnection\t5 min"}},
    {"Bluetooth central to a PC by local name",
     &ReportBluetooth,
     [](SETTINGS& s) {
       Bt(s);
       s.Bluetooth.connectionDevice = 1;
       // Decides how the destination text is read: with 1 it is listed as a local name, as typed;
       // with the fresh record's value, in the next case, as an address in upper case.
       s.Bluetooth.destinationKind = 1;
       std::strcpy(s.Bluetooth.destination, "READER-1");
     },
     {" \tMode\tCentral", "*\tLocal name\tREADER-1"}},
    // An address as the block carries it, whatever case was typed or a file held.
    {"Bluetooth central to a PC by an address in lower case",
     &ReportBluetooth,
     [](SETTINGS& s) {
       Bt(s);
       s.Bluetooth.connectionDevice = 1;
       std::strcpy(s.Bluetooth.destination, "00a0b1c2d3e4");
     },
     {" \tMode\tCentral", "*\tAddress\t00A0B1C2D3E4"},
     {"*\tAddress\t00a0b1c2d3e4"}},
    {"family B Bluetooth central by an address in lower case",
     &ReportBluetoothB,
     [](SETTINGS& s) {
       Bt(s);
       s.Bluetooth.connectionDevice = 1;
       // Family B has a Bluetooth formatter of its own, so the upper-case rule for addresses is
       // checked for it separately.
       std::strcpy(s.Bluetooth.destination, "00a0b1c2d3e4");
     },
     {"*\tAddress\t00A0B1C2D3E4"},
     {"*\tAddress\t00a0b1c2d3e4"},
     -1,
     Family::B},
    {"family B Bluetooth: adapter UO, master and slave",
     &ReportBluetoothB,
     [](SETTINGS& s) {
       Bt(s);
       // Family B's profile item follows this field; code 2 leaves the value empty but still marks
       // the item as changed.
       s.Bluetooth.service = 2;
     },
     {" \tDestination\tUO", "*\tProfile\t"},
     {},
     -1,
     Family::B},
    {"virtual keyboard switch item joins its two labels",
     &ReportBluetooth,
     [](SETTINGS& s) {
       Bt(s);
       s.Bluetooth.connectionDevice = 2;
       // With both bytes on, the switch item is listed, and its two labels are joined with nothing
       // between them, which gives "Virtual keyboardSwitch setting".
       s.Bluetooth.availBluetoothSwkb = s.Bluetooth.availBluetoothSwkbdisp = 1;
       s.Bluetooth.virtualKeyboardSwitch = 1;
     },
     {" \tVirtual keyboard\tDisabled", "*\tVirtual keyboardSwitch setting\tPress a trigger twice"}},
    {"sniff mode only with the additional items",
     &ReportBluetooth,
     [](SETTINGS& s) {
       Bt(s);
       s.Bluetooth.availBluetoothSniffmode = 2;
       // The field is stored as "off", so 1 is listed as "Disabled". The item also needs the
       // additionalItems flag that this case passes.
       s.Bluetooth.sniffModeOff = 1;
     },
     {"*\tSniff mode\tDisabled"},
     {},
     -1,
     Family::D,
     ReportFlags{.additionalItems = true}},
    {"charger interval code 3 shows an empty value",
     kDriver,
     [](SETTINGS& s) {
       ChargerKeyboard(s);
       // A code without an entry gives an empty value. The field holds a code and not
       // milliseconds: in the next case 25 is listed as "50ms".
       s.UoUsbhid.transmitInterval = 3;
     },
     {"Charger - USB KEYBOARD", " \tKeyboard type\tU.S.English(101 key type)",
      "*\tData transmission interval\t"}},
    {"charger keyboard types follow the stored codes",
     &ReportChargerUsbKeyboard,
     [](SETTINGS& s) {
       ChargerKeyboard(s);
       s.UoUsbhid.keyboardType = 10;
       s.UoUsbhid.transmitInterval = 25;
     },
     {"*\tKeyboard type\tIBM 5576-001", "*\tData transmission interval\t50ms"}},
    {"charger keyboard type 5 is not a stored code: empty",
     &ReportChargerUsbKeyboard,
     [](SETTINGS& s) {
       ChargerKeyboard(s);
       // The stored codes of the charger's keyboard types have gaps: 10 is a type in the case
       // above, while 5 is none, so the code cannot serve as a plain position in a list.
       s.UoUsbhid.keyboardType = 5;
     },
     {"*\tKeyboard type\t"}},
    {"charger host CAPS LOCK is listed in manual mode (1)",
     &ReportChargerUsbKeyboard,
     [](SETTINGS& s) {
       ChargerKeyboard(s);
       // Manual mode is 1 in this record but 0 in Keyboard.capsMode of the USB host case above, so
       // a check written for one field does not fit the other. The host's CAPS LOCK item appears
       // in manual mode in both.
       s.UoUsbhid.capsMode = 1;
       s.UoUsbhid.availCapsmode = s.UoUsbhid.availCapslock = 1;
       s.UoUsbhid.availNumkey = 1;
     },
     {"*\tCAPS mode\tManual", " \tHost's CAPS LOCK Status\tOFF",
      " \tNumerical key selection\tAlphanumeric keys(Inboard keys)"}},
    {"charger numerical keys of family A (its adapter's keyboard)",
     &ReportUoUsbKeyboard,
     [](SETTINGS& s) {
       ChargerKeyboard(s);
       // The same byte as in the case before, but family A words the value "Inboard keys", where
       // family D lists "Alphanumeric keys(Inboard keys)".
       s.UoUsbhid.availNumkey = 1;
     },
     {"Charger - USB KEYBOARD", " \tNumerical key selection\tInboard keys"},
     {},
     -1,
     Family::A},
    {"charger USB-COM is a single heading line",
     &ReportChargerUsbCom,
     [](SETTINGS& s) {
       Cradle(s);
       // With the cradle link but no keyboard profile the category is its heading and nothing
       // else. BareHeadings below exempts this line for that reason.
       s.Head.viaCradle = 1;
     },
     {"Charger - USB-COM"},
     {},
     1},
    {"cradle model lists no RS-232C, USB or plain Bluetooth category",
     kDriver,
     [](SETTINGS& s) {
       Cradle(s);
       // Replaces the type that Cradle has just set, so it has to come after that call. The cradle
       // link decides the category whatever the interface type. The unwanted "USB-COM" does not
       // clash with "Charger - USB-COM", as whole lines are compared.
       s.Head.interfaceType = 1;
       s.Head.viaCradle = 1;
     },
     {"Charger - USB-COM"},
     {"RS-232C", "USB-COM", "Bluetooth", "Serial interface"}},
    {"cradle keyboard over Bluetooth: HOGP with Windows or Android",
     kDriver,
     [](SETTINGS& s) {
       Cradle(s);
       s.Bluetooth.profile = 1;
       s.Bluetooth.connectionDevice = 1;
       s.Bluetooth.windowsAndroid = 1;
       // With this byte set, windowsAndroid splits the destination and 1 reads as "Android". In
       // the peripheral case above, where it is not set, the same connectionDevice is listed as
       // "WindowsPC/Android".
       s.Bluetooth.availDevideWindowsAndroid = 3;
     },
     {"BLUETOOTH KEYBOARD(HOGP)", "*\tDestination\tAndroid",
      " \tNumerical key selection\tAlphanumeric keys(Inboard keys)"},
     {"Bluetooth"}},
    {"cradle over Bluetooth without keyboard and without its keys writes nothing",
     &ReportBluetoothBuffer,
     Cradle,
     {},
     {},
     0},
    {"interface type 3 without cradle lists no interface category",
     kDriver,
     [](SETTINGS& s) { s.Head.interfaceType = 3; },
     {},
     {"RS-232C", "USB-COM", "Bluetooth", "Serial interface", "Charger - USB-COM"}},
};

TEST(InterfaceListing, Cases) {
  for (const InterfaceCase& c : kInterfaceCases) {
    SCOPED_TRACE(c.name);
    auto cur = FreshRecord(), ref = FreshRecord();
    // Only the current record is set up. Values outside Head, such as the keyboard type, therefore
    // differ from the reference and get the change mark.
    c.setup(*cur);
    // The reference shares the model (its availability bytes) but not the changed values.
    ref->Head = cur->Head;
    const auto lines = CrLfLines(FormatterText(c.formatter, *cur, *ref, c.flags, c.family));
    // The search goes forward only: expected lines A and C are found in A, B, C, but C and A are
    // not, because the search does not return to the start.
    size_t at = 0;
    for (const std::string& expected : c.lines) {
      while (at < lines.size() && lines[at] != expected) ++at;
      EXPECT_LT(at, lines.size()) << "missing or out of order: \"" << expected << "\"";
      // One message for the first line not found is enough: the search stands at the end, so each
      // later line would fail as well.
      if (at == lines.size()) break;
    }
    for (const std::string& unwanted : c.absent)
      EXPECT_EQ(std::count(lines.begin(), lines.end(), unwanted), 0) << unwanted;
    // Zero is a real count here: the cradle case without keyboard demands a listing with no lines
    // at all. Only a negative value leaves the count unchecked.
    if (c.lineCount >= 0) {
      EXPECT_EQ(static_cast<int>(lines.size()), c.lineCount);
    }
  }
}

// A family names the charger after its adapter through its own string row.
TEST(InterfaceListing, ChargerHeadingTakesTheFamilysName) {
  static const plat::StringEntry kFamilyRows[] = {{10977, "UO41", "UO41"}};
  // A named local, so that the family's texts are still in place when the listing is made below.
  const ScopedLibraryTexts texts(kFamilyRows);
  auto cur = FreshRecord(), ref = FreshRecord();
  ChargerKeyboard(*cur);
  const std::string text = FormatterText(&ReportChargerUsbKeyboard, *cur, *ref, {}, Family::A);
  // at() throws on an empty listing, which fails the test without reading outside the vector.
  EXPECT_EQ(CrLfLines(text).at(0), "UO41 - USB KEYBOARD");
}

// The ADF listing's example: split by comma and TAB, unit characters, nothing changed.
TEST(ScriptListing, Example) {
  auto cur = FreshRecord();
  cur->Pellux.separateByChars = 1;
  cur->Pellux.sepComma = cur->Pellux.sepTab = 1;
  std::strcpy(cur->Pellux.script, "SEND 100%\r\nEND");
  // Copied after all values are set, so the records are equal and neither the items nor the script
  // heading gets a change mark. The full comparison also shows that separators that are off get no
  // line.
  auto ref = std::make_unique<SETTINGS>(*cur);
  EXPECT_EQ(FormatterText(&ReportScriptFields, *cur, *ref),
            "ADF SCRIPT\r\n"
            " \tField Separate\tSeparate Char. [Two or more can be given]\r\n"
            " \tComma\tON\r\n"
            " \tTAB\tON\r\n"
            " \tUnit\tChar.[s]\r\n"
            "  ADF Script Edit\r\n"
            "SEND 100%\r\n"
            "END\r\n");
}

TEST(ScriptListing, Modes) {
  struct Case {
    const char* name;
    void (*setup)(SETTINGS&);
    const char* expected;
  };
  const Case cases[] = {
      {"widths listed, separators left out even when switched on",
       [](SETTINGS& s) {
         s.Pellux.separateByChars = 0;
         // Switched on, yet missing from the expected text: with separateByChars at 0 the widths
         // are listed and the separators are left out.
         s.Pellux.sepComma = 1;
         std::strcpy(s.Pellux.fieldCounts, "3,4");
         s.Pellux.countUnit = 1;
       },
       "ADF SCRIPT\r\n"
       " \tField Separate\tNo. of Char.[s] [Separate with Comma]\r\n"
       "*\tNo. of Char.[s] [Separate with Comma]\t3,4\r\n"
       "*\tUnit\tByte[s]\r\n"
       "  ADF Script Edit\r\n\r\n"},
      {"an unknown mode shows empty and lists the separators",
       [](SETTINGS& s) {
         // A mode other than 0 and 1 goes the way of the separators, and only its own value is
         // shown empty.
         s.Pellux.separateByChars = 5;
         s.Pellux.sepGs = 1;
         // Unlike the other separators, which are switches listed as ON, this one is a text and is
         // listed with its characters.
         std::strcpy(s.Pellux.sepOthers, "#");
         // The record keeps its text in the Japanese code page and the listing is UTF-8, so these
         // two bytes come out as the three bytes at the end of the expected text.
         std::strcpy(s.Pellux.script, "\x82\xa0");
       },
       "ADF SCRIPT\r\n"
       "*\tField Separate\t\r\n"
       "*\tGS\tON\r\n"
       "*\tOthers\t#\r\n"
       " \tUnit\tChar.[s]\r\n"
       "* ADF Script Edit\r\n"
       "\xe3\x81\x82\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto cur = FreshRecord(), ref = FreshRecord();
    c.setup(*cur);
    EXPECT_EQ(FormatterText(&ReportScriptFields, *cur, *ref), c.expected);
  }
}

// Whole listings of the sample models, against hand-checked files.
struct GoldenCase {
  const char* file;
  const char* model;
  // Applied to the current record only, after the sample model is loaded, so these values show up
  // as changes in the golden file.
  void (*change)(SETTINGS&);
};

const GoldenCase kGoldenCases[] = {
    {"rs232c.txt", "NVR41R08",
     [](SETTINGS& s) {
       s.Serial.parityIndex = 1;
       s.Serial.baudIndex = 7;
     }},
    {"usb.txt", "NVR45U07",
     [](SETTINGS& s) {
       s.Bluetooth.profile = 1;
       s.Keyboard.keyboardType = 6;
     }},
    {"bluetooth.txt", "NVB41BC07",
     [](SETTINGS& s) {
       s.Head.attachedCradle = 0;  // the same reader without its cradle
       s.Bluetooth.connectionDevice = 1;
       s.Bluetooth.linkRole = 0;
       std::strcpy(s.Bluetooth.destination, "0012F3A4B5C6");
     }},
    {"cradle.txt", "NVB41BC07",
     [](SETTINGS& s) {
       s.Head.viaCradle = 1;
       s.Bluetooth.profile = 1;
       s.UoUsbhid.keyboardType = 9;
     }},
};

TEST(SampleListings, MatchTheirGoldenFiles) {
  const std::string folder = tarnel_test::SourceFolder() + "/tests/settings/report/listing/";
  for (const GoldenCase& c : kGoldenCases) {
    SCOPED_TRACE(c.file);
    auto model = tarnel_test::ApplySampleModel(c.model);
    c.change(*model->current);
    // The missing cradle is part of the model here and not a change by the user, so the reference
    // loses it too. The std::string makes this a comparison of characters; two char pointers would
    // compare addresses.
    if (c.file == std::string("bluetooth.txt")) model->reference->Head.attachedCradle = 0;
    // The model's sound device, as the window and the exports pass it.
    ReportFlags flags;
    flags.soundDevice = model->wide.SoundDeviceWord[0];
    const ReportFileJob job{FamilyDProfile(), FamilyDReport(), flags, model->info};
    const std::string text = SettingsReportText(job, *model->current, *model->reference);
    // Being set is enough, whatever the value. The file is replaced before the comparison below
    // reads it, so a run with this variable checks the text against itself, and the new files need
    // to be read by hand.
    if (std::getenv("QUORELL_WRITE_GOLDEN")) plat::WriteFileAtomically(folder + c.file, text);
    EXPECT_EQ(text, tarnel_test::ReadWholeFile(folder + c.file));
  }
}

// What a report wrote, in order: L a line, I an item, R a heading's row,
// each with its text.
class WriterKinds : public ReportTarget {
 public:
  int Line(std::string_view text, int, int y, ReportContext&) override { return Put('L', text, y); }
  int Row(std::string_view text, int, int y, ReportContext&) override { return Put('R', text, y); }
  int Item(std::string_view label, std::string_view, int, int y, ReportContext&) override {
    return Put('I', label, y);
  }
  // Counted as an item like any other, since a heading above it has a row under it either way.
  int MultiLineItem(std::string_view label, std::string_view, int, int y, ReportContext&) override {
    return Put('I', label, y);
  }
  std::vector<std::pair<char, std::string>> written;

 private:
  // Copies the text, as a string_view does not own its characters, and returns y unchanged,
  // because this target lays nothing out.
  int Put(char kind, std::string_view text, int y) {
    written.emplace_back(kind, std::string(text));
    return y;
  }
};

// The headings of a report that stand over no row: a heading followed by
// another heading, or last. What is no heading: an indented line (a row's
// continuation), a numbered line (the text under a caution), the line that
// names the chosen interface over its links' headings, and the charger's
// USB-COM line, which names a host link without settings of its own.
std::vector<std::string> BareHeadings(const WriterKinds& target) {
  // Loaded anew in each call, since the caller switches language and family texts between
  // listings. This title is compared as the start of a line, the charger's line as a whole.
  const std::string interfaceTitle = LoadResString(ids::kRepInterface) + "-";
  const std::string chargerUsbCom =
      LoadResString(ids::kRepCharger) + " - " + LoadResString(ids::kRepUsbCom);
  auto isHeading = [&](const std::string& text) {
    const bool indented = !text.empty() && text[0] == ' ';
    // The cast matters for Japanese text: bytes above 127 can be negative as char, and isdigit is
    // undefined for those.
    const bool numbered =
        text.size() >= 2 && std::isdigit(static_cast<unsigned char>(text[0])) && text[1] == '.';
    return !indented && !numbered && text.rfind(interfaceTitle, 0) != 0 && text != chargerUsbCom;
  };
  std::vector<std::string> bare;
  // Points into target.written, which stays unchanged during the loop, so the pointer remains
  // valid.
  const std::string* open = nullptr;  // a heading with nothing under it yet
  std::string last;
  for (const auto& [kind, text] : target.written) {
    EXPECT_FALSE(kind == 'L' && text.empty()) << "an empty line after \"" << last << "\"";
    const bool heading = kind == 'L' && isHeading(text);
    if (heading && open) bare.push_back(*open + " (before " + text + ")");
    // Anything that is no heading closes the open one, be it an item, a row or an indented line.
    // For heading A, heading B, an item and heading D the result is "A (before B)" and "D (last)".
    open = heading ? &text : nullptr;
    last = text;
  }
  if (open) bare.push_back(*open + " (last)");
  return bare;
}

// Every heading of every family's report stands over a listed row (an item,
// or "Not Changed." in the changes-only listing): on every sample model of
// the shipped list, in both languages, listing all items and only the
// changed ones, with the main window's hidden pages and items released or
// not, and on every host interface of a communications adapter or charger.
TEST(SampleListings, EveryHeadingStandsOverARow) {
  std::vector<MTYPE_DATA> rows;
  ASSERT_TRUE(launch::ReadModelList(launch::ModelListPath(tarnel_test::BinFolder()), rows));
  // Guards against a list with few or no models, on which the loops would pass without testing
  // anything. Each model gives 2 languages x 4 hosts x 2 x 2 = 32 listings, so the check for more
  // than 100 needs at least four models.
  int listings = 0;
  for (const MTYPE_DATA& row : rows) {
    const std::string name = launch::Str(row.modelName);
    const FamilyKit* kit = KitOfLetter(ModelRowOf(row).family);
    ASSERT_NE(kit, nullptr) << name;
    const ScopedLibraryTexts texts{kit->stringRows};  // as the family's library reads them
    auto model = tarnel_test::ApplyFamilySampleModel(*kit, name);
    SETTINGS& cur = *model->current;
    for (const plat::Language language : {plat::Language::English, plat::Language::Japanese}) {
      SetLanguage(language);
      for (int host = 0; host <= 3; ++host) {
        // Set in the current record only, which all listings of this model share; the reference
        // keeps the host interface it was loaded with.
        cur.UoSerial.hostInterface = host;
        for (const bool released : {false, true}) {
          for (const int listAll : {0, 1}) {
            ReportFlags flags;
            flags.soundDevice = model->wide.SoundDeviceWord[0];
            flags.seriesName = model->wide.seriesName;
            flags.modelRules = &kit->modelRules;
            flags.additionalPages = flags.additionalItems = flags.secretMode = released;
            // Left unset otherwise, so the unreleased run uses the report's own behaviour for
            // pages; here every page counts as being in the tree.
            if (released) flags.pageInTree = [](int) { return true; };
            // A new target for each listing, because BareHeadings treats the end of what was
            // written as the end of the report.
            WriterKinds target;
            SettingsReport report(target, kit->profile, kit->report, flags);
            ReportContext context;
            context.listAll = listAll;
            report.ReportAllSettings(cur, *model->reference, context, 0, 0);
            ++listings;
            // Failures are added without stopping, so one run names each bare heading together
            // with the model and options that produce it.
            for (const std::string& heading : BareHeadings(target))
              ADD_FAILURE() << name << (language == plat::Language::English ? " (en)" : " (ja)")
                            << ", host interface " << host << (released ? ", released" : "")
                            << (listAll ? ", all items" : ", changes only") << ": \"" << heading
                            << "\" stands over no row";
          }
        }
      }
    }
  }
  // The language outlasts this test, and the reading subject test below compares English texts.
  SetLanguage(plat::Language::English);
  EXPECT_GT(listings, 100);
}

// Where the illumination LED decides the reading subject, the listing shows
// the subject the reader keeps: after the LED was changed on its page, and
// after the reader's block was read back (an LED that stays off reads as a
// display, which this model's definition does not offer).
TEST(SampleListings, ReadingSubjectIsTheOneTheLedKeeps) {
  struct Case {
    int led;
    const char* subject;
  };
  const Case cases[] = {
      {0, "LCD & paper (including passports)"},
      {1, "LCD & paper (including passports)"},
      {2, "Paper (including passports)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.led);
    auto model = tarnel_test::ApplySampleModel("NVR41R08");
    SETTINGS& changed = *model->current;
    // The cases rest on this model not offering the display as a subject by itself; with another
    // definition the expected texts would not apply.
    ASSERT_EQ(changed.ReadTarget.availLcd, 0);
    changed.Light.led = c.led;
    std::vector<uint8_t> block(model->image.size());
    const ParamImageEnv env(FamilyDKit().image, static_cast<int>(block.size() / 16));
    ASSERT_TRUE(WriteParamImageFromBase(model->image, block, changed, env));
    // Starts from the reference and not from the changed record, so a subject that follows the LED
    // can only have come through the block.
    auto read = std::make_unique<SETTINGS>(*model->reference);
    ASSERT_TRUE(ParamImageToSettings(block, *read, env));
    for (const SETTINGS* record : {&changed, read.get()}) {
      const std::vector<std::string> lines =
          tarnel_test::ListingLines(&ReportReadingSubject, *record, *model->reference);
      // Begins at the TAB after the mark, so the line is found whether or not the subject counts
      // as changed.
      const std::string expected = std::string("\tReading Subject\t") + c.subject;
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                              [&](const std::string& l) { return l.find(expected) != l.npos; }))
          << (record == &changed ? "as changed: " : "as read: ") << ::testing::PrintToString(lines);
    }
  }
}

TEST(SampleListings, AWriteThatFailsLeavesTheOldFile) {
  auto model = tarnel_test::ApplySampleModel("NVR41R08");
  const ReportFileJob job{FamilyDProfile(), FamilyDReport(), {}, model->info};
  // The folder does not exist, so the file cannot be created: the call has to return false, and no
  // file may be found at that path afterwards.
  const std::string missingFolder = tarnel_test::BinFolder() + "/no-such-folder/report.txt";
  EXPECT_FALSE(WriteSettingsReportFile(missingFolder, job, *model->current, *model->reference));
  EXPECT_FALSE(plat::FileExists(missingFolder));
}

}  // namespace
}  // namespace tarnel
