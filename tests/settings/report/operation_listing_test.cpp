// The device-behaviour categories of the settings listing: headings and
// labels chosen by the model, inverted renderings, sound items while the
// sound is not forced off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_ids.h"
#include "settings/report/category_formatters.h"
#include "tests/settings/report/listing_test_support.h"

namespace tarnel {
namespace {

using tarnel_test::FreshRecord;
using tarnel_test::ListingLines;

// One listing case: the setup changes two fresh records, the formatter lists them, and the lines
// must match exactly, in order and number.
struct OperationListingCase {
  const char* name;
  ReportFormatter formatter;
  void (*setup)(SETTINGS& cur, SETTINGS& ref);
  std::vector<std::string> lines;
  // Set for a model with a speaker; otherwise the sound device's name is left at the default of
  // the flags, and the headings say BEEPER.
  bool speaker = false;
  bool additionalItems = false;
};

// Switches on the availability keys of the sound page but no values, so a case can list every item
// and then take single keys away again.
void AllSoundKeys(SETTINGS& s) {
  auto& b = s.Blv;
  b.availBeeper = b.availLedDisp = b.availVibrator = b.availMarker = b.availBeeperoff = 1;
  b.availVolume = b.availFrequency = b.availTime = b.availStartBl = b.availPattern = 1;
  b.availSoundPattern = b.availSoundVolume = 1;
}

// An item line is a mark, a tab, the label, a tab and the value. The mark is "*" where the current
// value differs from the reference and a blank where they agree. A setup therefore writes a value
// to both records to list it unmarked, and to the current one alone to see it marked.
const OperationListingCase kOperationListingCases[] = {
    {"a speaker model with every key",
     &ReportSoundLed,
     [](SETTINGS& c, SETTINGS& r) {
       // The keys are set in the current record only, which is enough for the items to appear. The
       // sound volume 7 is also set there alone, hence the "*" at Audio Data2, while audioData is
       // 3 on both sides and stays unmarked.
       AllSoundKeys(c);
       c.Blv.audioData = r.Blv.audioData = 3;
       c.Blv.soundSetting2 = 7;
       c.Blv.vibrator = 1;
     },
     {"SPEAKER/LED/VIBRATOR/MARKER", " \tForced speaker-OFF\tDisabled",
      " \tSpeaker control\tDisabled", " \tSpeaker volume\tHigh",
      " \tSpeaker tone\tHigh beeping tone", " \tSpeaker beep time\tMedium",
      " \tSpeaker sound when power turned ON\tDisabled", " \tScan complete sound\tSingle beep",
      " \tScan complete sound\tAudio Data3", " \tAudio Data1volume\t0", "*\tAudio Data2volume\t7",
      " \tAudio Data3volume\t0", " \tAudio Data4volume\t0", " \tAudio Data5volume\t0",
      " \tIndicator LED control\tDisabled", "*\tVibrator\t\"OK\" vibrations",
      " \tMarker\tOFF mode"},
     true},
    {"forced sound-off on a beeper model leaves every sound item out",
     &ReportSoundLed,
     [](SETTINGS& c, SETTINGS&) {
       // The vibrator key has to be cleared after AllSoundKeys, which sets it. Its absence shows
       // in the heading, and the forced-off value removes the volume, tone and time items although
       // their keys are on.
       AllSoundKeys(c);
       c.Blv.availVibrator = 0;
       c.Blv.forcedOff = 1;
     },
     {"BEEPER/LED/MARKER", "*\tForced beeper-OFF\tEnabled", " \tIndicator LED control\tDisabled",
      " \tMarker\tOFF mode"}},
    {"a marker-only model; multiple beeps leave the beep time out",
     &ReportSoundLed,
     [](SETTINGS& c, SETTINGS& r) {
       // The beep time key is on, yet no such line is expected, because the scan complete sound is
       // 1 in this case. The marker key alone decides the heading.
       c.Blv.availMarker = c.Blv.availTime = c.Blv.availSoundPattern = 1;
       c.Blv.scanCompleteSound = r.Blv.scanCompleteSound = 1;
     },
     {"MARKER", " \tScan complete sound\tBeeper control", " \tMarker\tOFF mode"}},
    {"ECO mode on only at 10; the brightness under automatic control",
     &ReportIlluminationLed,
     [](SETTINGS& c, SETTINGS& r) {
       // ECO mode 1 is listed as Disabled, while the next case stores 10 and gets Enabled. The
       // visible level key is on here too, but its line is missing since the case does not ask for
       // the additional items.
       c.Light.availEcoMode = c.Light.availLumimode = c.Light.availVisiblelvl = 1;
       c.Option.ecoMode = r.Option.ecoMode = 1;
       c.Light.led = r.Light.led = 1;
     },
     {"ILLUMINATION LED", " \tIllumination LED\tAutomatically controls on/off",
      " \tECO mode\tDisabled", " \tBrightness\tNormal"}},
    {"type-2 control texts; the visible power with the additional items",
     &ReportIlluminationLed,
     [](SETTINGS& c, SETTINGS&) {
       // With the type-2 key, LED value 2 takes the text with "(Type2)". The level 3 is shown
       // together with its meaning, as "3(bright)".
       c.Light.availType2 = c.Light.availVisiblelvl = c.Light.availEcoMode = 1;
       c.Light.led = 2;
       c.Option.ecoMode = 10;
       c.Light.visibleLevel = 3;
     },
     {"ILLUMINATION LED", "*\tIllumination LED\tTurn on(Type2)", "*\tECO mode\tEnabled",
      "*\tVisible illuminating-power\t3(bright)"},
     false,
     true},
    {"battery level check stored in the page's order",
     &ReportBatteries,
     [](SETTINGS& c, SETTINGS&) { c.Battery.availChkBattery = c.Battery.availDispBattery = 1; },
     {"BATTERIES", " \tBattery level\tEnabled", " \tBattery level indication\tPress a magic key"}},
    {"auto power-off in minutes",
     &ReportPowerSaving,
     [](SETTINGS& c, SETTINGS&) {
       // The stored 10 appears with its unit, as "10 min"; the next case leaves the time at its
       // initial value and gets Disabled instead of a number.
       c.ConsCurrent.availAutopwofftime = 1;
       c.ConsCurrent.autoPowerOff = 10;
     },
     {"POWER SAVING MODE", "*\tAuto power-off\t10 min"}},
    {"auto power-off 0 is disabled",
     &ReportPowerSaving,
     [](SETTINGS& c, SETTINGS&) { c.ConsCurrent.availMode = c.ConsCurrent.availAutopwofftime = 1; },
     {"POWER SAVING MODE", " \tPower saving mode\tOrdinary current mode",
      " \tAuto power-off\tDisabled"}},
    {"output time with its unit in the label",
     &ReportExternalOutput,
     [](SETTINGS& c, SETTINGS& r) { c.OutPut.time = r.OutPut.time = 50; },
     {"EXTERNAL OUTPUT SIGNAL", " \tEXTERNAL OUTPUT SIGNAL\tNot used", " \tOutput time(ms)\t50"}},
    {"menu restriction",
     &ReportMenuRestriction,
     [](SETTINGS& c, SETTINGS&) {
       // Only the QR restriction is changed, so the single line is marked and carries the text for
       // value 1.
       c.Menu.availMenuset = 1;
       c.Menu.restrictQrMenu = 1;
     },
     {"MENU", "*\tRestriction of QR code parameter menu\tRestrict"}},
};

// Both records start out equal, so a mark in the result can only come from what the setup did.
TEST(DeviceListing, Categories) {
  for (const OperationListingCase& c : kOperationListingCases) {
    SCOPED_TRACE(c.name);
    auto cur = FreshRecord(), ref = FreshRecord();
    c.setup(*cur, *ref);
    ReportFlags flags;
    flags.additionalItems = c.additionalItems;
    // The speaker's name goes through the flags and not through the record; the formatter uses it
    // in the heading and in the item labels.
    if (c.speaker) flags.soundDevice = LoadResString(ids::kSpeaker);
    EXPECT_EQ(ListingLines(c.formatter, *cur, *ref, flags), c.lines);
  }
}

// Like the cases above, but with whole report flags, since some of these items depend on the
// additional pages. The reading control cases further down use the same type.
struct TriggerCase {
  const char* name;
  ReportFormatter formatter;
  void (*setup)(SETTINGS& cur, SETTINGS& ref);
  std::vector<std::string> lines;
  ReportFlags flags = {};
};

// The heading depends on the keys as well as the items do: most trigger cases get "KESTROW
// SWITCH", and cases with only interface or presentation keys get no heading at all.
const TriggerCase kTriggerCases[] = {
    {"no trigger heads the reading mode; an external trigger names its modes",
     &ReportTrigger,
     [](SETTINGS& c, SETTINGS&) {
       // The no-trigger key replaces the usual heading with "READING MODE". Mode 1 differs from
       // the fresh reference and is marked.
       c.Head.availNoTrigger = c.Triger.availMode = c.Triger.availExternal = 1;
       c.Triger.mode = 1;
     },
     {"READING MODE", "*\tMode\tMomentary mode"}},
    {"auto sense with the dark levels; one-shot and transition times shown plus one",
     &ReportTrigger,
     [](SETTINGS& c, SETTINGS& r) {
       // Mode 0 brings the auto-off lines. The sensitivity differs from the reference, yet no
       // sensibility line is expected, because it belongs to the auto sense mode of the next case.
       c.Triger.availMode = c.Triger.availBarcodeReactLevel = c.Triger.availOneshot = 1;
       c.Triger.mode = r.Triger.mode = 0;
       c.Triger.oneShot = r.Triger.oneShot = 1;
       c.Triger.sensitivity = 4;
     },
     {"KESTROW SWITCH", " \tMode\tAuto-off mode", " \tAuto-off reading mode\tOne shot",
      " \tOne shot time (x 1sec)\t1"}},
    {"the dark level in the trigger category",
     &ReportTrigger,
     [](SETTINGS& c, SETTINGS&) {
       // Mode 5 is auto sense, so the sensitivity is now listed: 4 gives "Medium (dark)". The same
       // value under the code response level, further down, gives an empty text.
       c.Triger.availMode = c.Triger.availBarcodeReactLevel = 1;
       c.Triger.mode = 5;
       c.Triger.sensitivity = 4;
     },
     {"KESTROW SWITCH", "*\tMode\tAuto sense mode", "*\tSensibility level\tMedium (dark)"}},
    {"indirect trigger exposure values, never the auto-sense switching",
     &ReportTrigger,
     [](SETTINGS& c, SETTINGS&) {
       // Mode 6 has two names. With the indirect key it is the indirect trigger mode and lists the
       // exposure values; the stand keys are on as well, but their switching lines must not
       // appear.
       auto& t = c.Triger;
       t.availMode = t.availIndirect = t.availExposure = t.availStandMode = t.availChangeStand = 1;
       t.mode = 6;
       t.shutterTime = 12;
     },
     {"KESTROW SWITCH", "*\tMode\tIndirect trigger mode", "*\tShutter Open Time (x 0.1ms)\t12",
      " \tAnalog Gain\t0", " \tDigital Gain\t0"}},
    {"hands-free stand switching with its transition time",
     &ReportTrigger,
     [](SETTINGS& c, SETTINGS& r) {
       // Without the indirect key the same mode 6 is the hands-free mode. The transition time is
       // stored one lower than shown: 4 is listed as 5.
       auto& t = c.Triger;
       t.availMode = t.availStandMode = t.availChangeStand = 1;
       t.mode = r.Triger.mode = 6;
       t.autoSenseSwitch = r.Triger.autoSenseSwitch = 1;
       t.autoSenseTime = r.Triger.autoSenseTime = 4;
     },
     {"KESTROW SWITCH", " \tMode\tHands-free mode", " \tSwitching Auto sense mode\tAuto",
      " \tAuto sense transition time (x 1sec)\t5"}},
    {"USB without a driver: keyboard auto-switching; presentation only with the pages",
     &ReportTrigger,
     [](SETTINGS& c, SETTINGS&) {
       // The presentation key is on too, but these flags leave the additional pages off, so only
       // the USB line remains.
       c.Triger.availIfchanged = c.Triger.availNodriver = c.Triger.availPrsntmode = 1;
     },
     {" \tUSB keyboard interface auto-switching\tEnabled"}},
    {"Bluetooth without its key leaves the switching out",
     &ReportTrigger,
     [](SETTINGS& c, SETTINGS&) {
       // Interface type 2 with the switching key but no key of its own lists no switching line.
       // The presentation line appears because this case turns the additional pages on.
       c.Head.interfaceType = 2;
       c.Triger.availIfchanged = c.Triger.availPrsntmode = 1;
     },
     {" \tPresentation mode\tDisabled"},
     {.additionalPages = true}},
    {"the dark level is empty under the code response level",
     &ReportCodeResponseLevel,
     [](SETTINGS& c, SETTINGS& r) { c.Triger.sensitivity = r.Triger.sensitivity = 4; },
     {"CODE RESPONSE LEVEL", " \tCode response level\t"}},
    {"readable code switching names the codes",
     &ReportMagicKey,
     [](SETTINGS& c, SETTINGS& r) {
       // The two codes are shown by name: 7 is UPC/EAN and 13 is Code39. Both records hold the
       // same values, so nothing is marked.
       c.Magickey.mode = r.Magickey.mode = 3;
       c.Magickey.readCode1 = r.Magickey.readCode1 = 7;
       c.Magickey.readCode2 = r.Magickey.readCode2 = 13;
     },
     {"MAGIC KEY", " \tMagic key control\tReadable code switching mode", " \tRead code1\tUPC/EAN",
      " \tRead code2\tCode39", " \tInterface switching when power turned ON\tEnabled"}},
    {"ready/standby joined without a blank; no code shows empty",
     &ReportMagicKey,
     [](SETTINGS& c, SETTINGS&) {
       // The switch at power-on is stored inverted: 1 is listed as Disabled, and the untouched
       // record of the case before as Enabled. The continuous-reading key adds the text in
       // brackets straight after the mode's name.
       c.Magickey.availMagicReadonoffContonly = c.Magickey.availBluetoothAfteroperation = 1;
       c.Magickey.mode = 2;
       c.Magickey.ifSwitchAtPowerOn = 1;
     },
     {"MAGIC KEY",
      "*\tMagic key control\tReady/standby switching mode(Available for the Continuous reading "
      "mode 1/2)",
      "*\tInterface switching when power turned ON\tDisabled"}},
};

TEST(TriggerListing, Categories) {
  for (const TriggerCase& c : kTriggerCases) {
    SCOPED_TRACE(c.name);
    auto cur = FreshRecord(), ref = FreshRecord();
    c.setup(*cur, *ref);
    EXPECT_EQ(ListingLines(c.formatter, *cur, *ref, c.flags), c.lines);
  }
}

// One code lies below the list of names and one above it. Both must keep their line with an empty
// value, so that a damaged record neither reads past the list nor drops an item.
TEST(TriggerListing, SwitchingCodeOutsideTheListIsEmpty) {
  auto cur = FreshRecord(), ref = FreshRecord();
  cur->Magickey.mode = 3;
  cur->Magickey.readCode1 = ref->Magickey.readCode1 = -1;
  cur->Magickey.readCode2 = ref->Magickey.readCode2 = 1000;
  const auto lines = ListingLines(&ReportMagicKey, *cur, *ref, {});
  // The codes come after the heading and the control line, at indexes 2 and 3, so four lines must
  // be there before they are read.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[2], " \tRead code1\t");
  EXPECT_EQ(lines[3], " \tRead code2\t");
}

// Fills one record with three enabled lines; callers apply it to both records and then change
// single fields, so that only those can be marked.
void ThreeLines(SETTINGS& s) {
  s.Stacked.enabled = 1;
  s.Stacked.thirdLine = 1;
  // These are listed as QR, UPC-E and Code39. UPC-E sits in the middle so that its missing digit
  // lines can be seen between two codes that have them.
  const int types[] = {1, 8, 13};
  for (int i = 0; i < 3; ++i) {
    s.Stacked.line[i].code = types[i];
    s.Stacked.line[i].heading[0] = {"A", 'A'};
    // The slot after the character has an empty text and 256, a number no single byte can hold.
    // The listing shows just the "A" before it.
    s.Stacked.line[i].heading[1] = {"", 256};
  }
}

// The second line's code is UPC-E, for which no minimum and maximum digits are expected. Its
// character is changed in the current record and is the only marked item; the third line's 20 is
// set on both sides and stays unmarked.
TEST(MultiCodeListing, ThreeLinesWithoutDigitsForUpcE) {
  auto cur = FreshRecord(), ref = FreshRecord();
  ThreeLines(*cur);
  ThreeLines(*ref);
  cur->Stacked.line[1].heading[0] = {"B", 'B'};
  cur->Stacked.line[2].maxDigits = 20;
  ref->Stacked.line[2].maxDigits = 20;
  const std::vector<std::string> expected = {
      "MULTI-LINE BARCODE",
      " \tReading\tEnabled",
      " \tNumber of lines\tThree lines",
      " \tFirst-line barcode\tQR",
      " \tFirst-line barcode character\tA",
      " \tFirst-line barcode minimum number of readable digits\t0",
      " \tFirst-line barcode maximum number of readable digits\t0",
      " \tSecond-line barcode\tUPC-E",
      "*\tSecond-line barcode character\tB",
      " \tThird-line barcode\tCode39",
      " \tThird-line barcode character\tA",
      " \tThird-line barcode minimum number of readable digits\t0",
      " \tThird-line barcode maximum number of readable digits\t20"};
  EXPECT_EQ(ListingLines(&ReportMultiLineBarcode, *cur, *ref, {}), expected);
}

TEST(MultiCodeListing, MultipleCodesGroupsAndRestrictionLabels) {
  auto cur = FreshRecord(), ref = FreshRecord();
  for (auto* s : {cur.get(), ref.get()}) {
    auto& m = s->MltCodeRead;
    m.read = 1;
    m.outputFormat = 2;
    m.separator[0] = {"-", '-'};
    m.separator[1] = {"", 256};
    // The count is stored two lower than shown, so 0 is listed as 2 and two codes follow. Of
    // these, 4 is DataMatrix and 3 is PDF417, and only the first has restriction lines.
    m.codeCount = 0;
    m.codes[0].code = 4;
    m.codes[1].code = 3;
    m.codes[0].heading[0] = m.codes[1].heading[0] = {"", 256};
  }
  cur->MltCodeRead.separator[0] = {"+", '+'};  // the separator alone is not marked
  const std::vector<std::string> expected = {"MULTIPLE CODES READING",
                                             " \tReading\tEnabled",
                                             " \tIndividual read\tDisabled",
                                             " \tOutput format\tUser-defined:+",
                                             " \tMultiple codes reading timer (x 100ms)\t0",
                                             " \tSpecify number of code.\t2",
                                             " \tSpecify code1\tDataMatrix",
                                             " \tSpecify code1 character\t",
                                             " \tSpecify code1Code No. restriction [minimum]\t0",
                                             " \tSpecify code1Code No. restriction [maximum]\t0",
                                             " \tSpecify code2\tPDF417",
                                             " \tSpecify code2 character\t"};
  EXPECT_EQ(ListingLines(&ReportMultipleCodes, *cur, *ref, {}), expected);
}

// The counts here are the largest a signed 32-bit number holds, as a damaged file could bring
// them. The listing must stop at the slots the record has: three lines and eight codes.
TEST(MultiCodeListing, DamagedCountsListTheSlotsThereAre) {
  auto cur = FreshRecord(), ref = FreshRecord();
  cur->Stacked.enabled = 1;
  cur->Stacked.thirdLine = 0x7FFFFFFF;
  cur->MltCodeRead.read = 1;
  cur->MltCodeRead.codeCount = 0x7FFFFFFF;
  const auto lines = ListingLines(&ReportMultiLineBarcode, *cur, *ref, {});
  EXPECT_NE(lines.back().find("Third-line barcode"), std::string::npos);
  const auto codes = ListingLines(&ReportMultipleCodes, *cur, *ref, {});
  EXPECT_NE(codes.back().find("Specify code8"), std::string::npos);
  // Index 5 is the count's line, after the heading and four items. It shows 8, the number of
  // slots, and is marked because the reference still holds its initial count.
  EXPECT_EQ(codes[5], "*\tSpecify number of code.\t8");
}

// Each case lists one category. Several pin down what happens to a value that has no text: the
// line and its mark stay, and only the value is empty.
const TriggerCase kReadingControlCases[] = {
    {"the mirror key swaps the reverse-code texts",
     &ReportReverseCodes,
     [](SETTINGS& c, SETTINGS&) { c.Head.availMirror = 1; },
     {"REVERSE CODES", " \tReading reverse codes\tReverse code"}},
    {"without the mirror key 1 is the reverse code",
     &ReportReverseCodes,
     [](SETTINGS& c, SETTINGS&) {
       // Value 1 means the reverse code here, whereas the case above gets the same text from the
       // untouched value because its mirror key is on.
       c.FrReversal.mode = 1;
       c.FrReversal.availQrautoreverse = 1;
     },
     {"REVERSE CODES", "*\tReading reverse codes\tReverse code",
      " \tAuto detection of reverse QR codes\tDisabled"}},
    {"an angle outside the list is empty",
     &ReportRotationAngle,
     [](SETTINGS& c, SETTINGS&) { c.DirRestrict.angle = 5; },
     {"ROTATION ANGLE DESIGNATION", "*\tQR code rotation angle designation\t",
      " \tAllowable range\tplus or minus 45 degrees"}},
    {"individual black-and-white configuration: seven lines by their record slots",
     &ReportBlackWhiteInverted,
     [](SETTINGS& c, SETTINGS&) {
       // The labels follow the record's slots and not the order of the lines: slot 5 is MaxiCode
       // and slot 7 is BARCODE. Value 1 stands for white on black and 2 for auto detection. Slot 4
       // is changed too, but must leave no line and no mark.
       c.WbReversal.availIndivisualWbinverse = 1;
       c.WbReversal.mode = 3;
       c.WbReversal.individual[4] = 2;  // not on the page
       c.WbReversal.individual[5] = 1;
       c.WbReversal.individual[7] = 2;
     },
     {"Indivisual configuration", " \tQRCode\tBlack cells/bars on white background",
      " \tDataMatrix\tBlack cells/bars on white background",
      " \tPDF417\tBlack cells/bars on white background",
      " \tAztec\tBlack cells/bars on white background",
      "*\tMaxiCode\tWhite cells/bars on black background",
      " \tGS1 Composite\tBlack cells/bars on white background",
      "*\tBARCODE\tAuto detection of black and white inverted codes"}},
    {"point scanning 2 without the second mode is empty",
     &ReportPointScanning,
     [](SETTINGS& c, SETTINGS&) { c.MarkerPos.mode = 2; },
     {"POINT SCANNING MODE", "*\tPoint scanning mode\t"}},
    {"reading subject with the OCR texts",
     &ReportReadingSubject,
     [](SETTINGS& c, SETTINGS&) { c.Head.availOcr = 1; },
     {"READING SUBJECT", " \tReading Subject\tLCD & paper (including passports)"}},
    {"pre-processing with the averaging filter; the size alone is not marked",
     &ReportPreProcessing,
     [](SETTINGS& c, SETTINGS& r) {
       // The size is stored from 0, so 1 gives "Filter2". Use is equal on both sides, and the
       // differing size by itself must not set the mark.
       c.PreProcess.availAvefilt = 1;
       c.PreProcess.use = r.PreProcess.use = 1;
       c.PreProcess.size = 1;
     },
     {"Pre-processing", " \tPre-processing\tMoving average Filter2"}},
    {"pre-processing with no filter type chosen is empty",
     &ReportPreProcessing,
     [](SETTINGS& c, SETTINGS&) {
       // A filter type of -1 matches no filter, so the value is empty. The mark still appears
       // because use differs from the reference.
       c.PreProcess.availAvefilt = 1;
       c.PreProcess.use = 1;
       c.PreProcess.filterType = -1;
     },
     {"Pre-processing", "*\tPre-processing\t"}},
    {"pre-processing without the averaging filter",
     &ReportPreProcessing,
     [](SETTINGS& c, SETTINGS&) { c.PreProcess.use = 1; },
     {"Pre-processing", "*\tPre-processing\tUse"}},
    {"reading settings with the margin key only",
     &ReportDecodeLevel,
     [](SETTINGS& c, SETTINGS&) { c.Decode.availEanMargin = 1; },
     {"Reading settings", " \tSmaller margin mode\tDisabled"}},
    {"reading settings without any key write nothing",
     &ReportDecodeLevel,
     [](SETTINGS&, SETTINGS&) {},
     {}},
};

// The last case expects no lines at all: without a key the category has to leave out its heading
// too.
TEST(ReadingControlListing, Categories) {
  for (const TriggerCase& c : kReadingControlCases) {
    SCOPED_TRACE(c.name);
    auto cur = FreshRecord(), ref = FreshRecord();
    c.setup(*cur, *ref);
    EXPECT_EQ(ListingLines(c.formatter, *cur, *ref, c.flags), c.lines);
  }
}

}  // namespace
}  // namespace tarnel
