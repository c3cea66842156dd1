/*
 * Checks how family A reads a model definition. The first test compares the key catalogue with
 * hand-written tables of section and key pairs, so that a key gained or lost is reported by name.
 * The others parse small INI texts, apply them to a freshly initialised record and look at the
 * resulting fields: accepted spellings, defaults for absent keys, keys that fill several bytes,
 * and repeated application. Family D serves as a contrast where the same text must give another
 * result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "settings/core/family_a/family_a_profile.h"
#include "settings/core/model/model_definition.h"
#include "settings/core/model/model_key_catalogue.h"
#include "settings/core/record/init_settings.h"
#include "tests/settings/core/test_support.h"
#include "tests/support/kit_of.h"

namespace tarnel {
namespace {

using Key = std::pair<std::string, std::string>;

// "SECTION: KEY KEY ..." lines, a section on several lines where long.
std::set<Key> KeysOf(const char* table) {
  std::set<Key> keys;
  std::istringstream lines(table);
  std::string line;
  while (std::getline(lines, line)) {
    // Splits at the first colon followed by a space. A line without that pair, such as the empty
    // one that opens each raw string, is skipped.
    const size_t colon = line.find(": ");
    if (colon == std::string::npos) continue;
    std::istringstream words(line.substr(colon + 2));
    // A key is stored with its section, since names such as READ and MODE recur in many sections.
    // Several lines of one section merge in the set, and a pair written twice counts once.
    for (std::string key; words >> key;) keys.insert({line.substr(0, colon), key});
  }
  return keys;
}

// The keys that family B's definition reader shares with family A.
constexpr const char* kSharedWithB = R"(
SERIALTYPE: TYPE
FUNCTION: RSS_CMPS_SCRT OCR UO KEY SPKEY_HE CODE93+ CODE32 CODE39ASCII AUTOREAD
SCANNER_COMM: MODE PARA ID
IMG_SIZE: TYPE
SP_DISPKEY: CTRL_SHIFT_S NEWWRITE
ADDFUNC2: MODE
ADDITIONAL_AI: AI7003
DECODE_TEST_MODE: TEST_MODE AREA
SOUND_DL: MODE SIZE
SERIAL: BPS 1200BPS 2400BPS 4800BPS PARITY DATABIT STOPBIT RTS RTS_REAL CTS ACKNAK CTS_TIME
SERIAL: ACKNAK_RECTIME BLUETOOTH_CONNECTDEV BLUETOOTH_AUTODIS BLUETOOTH_STARTTIME
SERIAL: BLUETOOTH_DATAPACK BLUETOOTH_BUFCLEAR BLUETOOTH_PINCODE BLUETOOTH_MOUNTCHARGER
SERIAL: BLUETOOTH_STEALTH BLUETOOTH_NOCHANGE BLUETOOTH_SSP_HID BLUETOOTH_LOCALDEVICEID
SERIAL: BLUETOOTH_SECURITYSSP REGISTER_POSI_HEX300 BLUETOOTH_BUFFERING RECONNECT
KEYBORD: PACKETSENDINTERVAL BINDATATRANSFORMKANJI USERSELECT CONNECT HEADER TERMINATOR
KEYBORD: TRANS_INTERVAL INTVLTYPE2 CAPSLOCK NUMLOCK SCAN_CODE CODE_PAGE TYPE NUMKEY
KEYBORD: KOUTPUTFORMAT CAPSMODE SPECIFIC UTF
USB_REMOTEWAKEUP: REMOTE_WAKEUP
UO41_SERIAL: BPS PARITY DATABIT STOPBIT CTS
UO41_USBSERIAL: CTS
UO41_USBHID: TYPE TRANS_INTERVAL CAPSLOCK CAPSMODE NUMKEY SPECIFIC KANJIMODE
UO41_BLUETOOTH: BLUETOOTH_MODE BLUETOOTH_CONNECTDEV BLUETOOTH_REC_PACKET
UO41_BLUETOOTH: BLUETOOTH_BUFF_CLEAR BLUETOOTH_COMM_RV41
UO41_HEADER_TERMINATOR: HEADER TERMINATOR
SPUSB: MODE SPIF SPIF_T SPIF_N SPIF_S
UPC/EAN: READ_UPCEAN NUMBER_UPCA/EAN13 REGULATE_UPCA/EAN13 READ_UPCE REGULATE_UPCE UPCA_UPCE
UPC/EAN: NUMBER_UPCE READ_EAN8 READ_ADDON2 READ_ADDON5 CHKDIGIT_UPCA/EAN13 CHKDIGIT_UPCE
UPC/EAN: CHKDIGIT_EAN13 COUNTRY_EAN13 ISBN_EAN13 CHKDIGIT_EAN8 SET_ADDON EAN13_EAN0
UPC/EAN: LEVEL_ADDON DATA_ADDON
CODE128: READ READ_DIGIT_MIN READ_DIGIT_MAX FNC1 USERFNC1
EAN128: READ READ_DIGIT_MIN READ_DIGIT_MAX FNC1 USERFNC1
CODABAR: READ READ_DIGIT_MIN READ_DIGIT_MAX CHECK_DIGIT CHECK_DIGIT_PERMIT STARTSTOP_CODE
CODABAR: CHECK_DIGIT_CALC STARTSTOP_ENHANCE
CODE39: READ READ_DIGIT_MIN READ_DIGIT_MAX CHECK_DIGIT CHECK_DIGIT_PERMIT STARTSTOP_CODE
CODE39: FULLASCII_CONVERT CODE32
INTERLEAVED_2_OF_5: READ READ_DIGIT_MIN READ_DIGIT_MAX CHECK_DIGIT CHECK_DIGIT_PERMIT
STANDARD_2_OF_5: READ READ_DIGIT_MIN READ_DIGIT_MAX CHECK_DIGIT CHECK_DIGIT_PERMIT
CODE93: READ READ_DIGIT_MIN READ_DIGIT_MAX
RSS: RSS14 RSS14_STACKED RSS_DETAIL RSS_DETAIL_14 RSS_DETAIL_STACKED RSS_DETAIL_LIMIT
RSS: RSS_DETAIL_LIMIT_TYPE RSS_DETAIL_EXP RSS_DETAIL_EXP_STACKED READ_DIGIT_MIN
RSS: READ_DIGIT_MAX FNC1
COMPOSITE: READ FNC1
COMPOSITE_UPC/EAN: READ
COMPOSITE_EAN128: READ
COMPOSITE_RSS: READ
QR: READ VERSION READ_MICRO MICRO_VERSION QR_EDIT DCDQR_SLAENA READ_VEQA UNMATCH ADMIN
QR: OUTPUT EDITMODE1 EDITMODE2 EDITMODE3 SPQR
PDF: READ MICROPDF LOFTPDF
DATAMATRIX: READ_SQUARE CODE_SQUARE READ_RECT CODE_RECT MULTIREAD
MAXICODE: READ
OLV: SQUARE_READ SQUARE_VER RECT_READ RECT_VER OLV_EDIT EDITMODE1 EDITMODE2 EDITMODE3
AZTEC: FULL_READ FULL_VER COMPACT_READ COMPACT_VER RUNES_READ
OCR: ISBN T METHOD
TRIGGER: MODE BARCODE_REACT_LEVEL BARCODE_REACT_LEVEL_HIGH NG_ERRSEND FULLPRESS HALFPRESS
TRIGGER: HANDS_FREE IFCHANGED NODRIVER AUTO_OFF_OFF MOMENTARY_OFF ALTERNATE_OFF AUTOPOWLEVEL
TRIGGER: ONESHOT STAND_MODE MOMENTARY_R CHANGE_STAND PRSNTMODE
MAGIC_KEY: MAGIC_KEYCONTORL MAGIC_BARREADERCHMODE MAGIC_READCODEUPCEAN MAGIC_AUTOSENSECHMODE
DPM: MAGIC_AUTOSENSEDPM BINARY_ENA EXPCTRL_ENA RDMDDPM_ENA
BEEPER/LED/VIBRATOR: READ BEEPER VOLUME LED_DISP MARKER VIBRATOR PRE_OPERATION FREQUENCY
BEEPER/LED/VIBRATOR: FREQUENCYM TIME START_BL PATTERN SOUND_PATTERN SOUND_VOLUME
LIGHTLED: ON_READ TYPE2 ECO_MODE READ
LIGHT: MODE
CONSCURRNT: MODE WAITECURRNT AUTOPWOFFTIME
STACKED: READ BLOCK_NUM
HIGHDPEED: READ
WBREVERSAL: READ
FRREVERSAL: READ
EXPAND: READ
IMAGEPROCESS: READ IMGPROC2 AVEFILT SELECT
MARKERPOS: READ
DECODE: DCDLEVEL BARCODE QR PDF DATAMATRIX MAXICODE RSS PEAKS METERING DECOP DECOP2 DECOP3
DECODE: TRYBAR
READ2PREVNT: TIME READ2ENABLED
CARDRESET: TIME
EXPOSURE: EXPSRCTRL MODE SHUTTERSPD GAIN GAIN_DIGITAL OBCLAMP EXPOSUREINF PREEXPOSURE
EXPOSURE: PREEXP_MODE2 LED SENSOR TSHUTTERSPD
READ_TIME: READ_TIME WATCH READ_TIMEOUT
READTARGET: READ LCD
FILTER: READ
AD_CHANGE: READ
READ_MODE: READ
DPM_SET: DOOMLIGHT RINGLIGHT EXPOSE DPMFILTER
OUTPUT: READ
TCHANDGO: READ
AUTO_SENSE_LEVEL: MODE
DIR_RESTRICT: MODE
SPOPTION: MODE
TEC: MODE
PREFIX/SUFFIX: PREFIX SUFFIX PREFIX3 SUFFIX3
CODE_ID/CODE_LEN: TRANSMISSION TYPE POSITION DIGITS_TRANS BCC_TRANS HEADER TERMINATOR
CODE_ID/CODE_LEN: CODETYPE2 USERSELECT TERMINATORNONE TERMINATORNONE_R UPCEAN_ADDON_CODE
CODE_ID/CODE_LEN: CODETYPE3 CODETYPE4 CODETYPEUSER USERCODEMARK4 DIGITS4
SCAN_ID: SCAN_MODE
READING_CONTROL: MODE OBJECT PRESET_REGI START_POSITION RESULT_TRANS BLOCK_POSITION DIGIT
READING_CONTROL: NEW_RESULT_TRANS ANY_CODE RETRY TARGET SCAN_LOCK
ADF: MODE CUT_KIND CUT_BLOCK COND_CODE AI_SPRT AI_MODE CUT_DIGIT VER CHARCONV2 OUTPUT_MODE
ADF: DATA_SUBSTITUTE SUBSTITUTE_MODE SEPARATE_CNT SEPARATE_POS OUT_ORDER
ADF_SCRIPT: ADF_SCRIPT ADF_FIELD ADF_COUNT ADF_SCREDIT ADF_SHELP
FMTSTACKED: STFORMAT STFORMATCODE STMETHOD STCHKORDER
GTIN: READ CHANGE0 CHANGE1 CHANGE0_DISABLESELECT CHANGE1_DISABLESELECT PI
CODEINFO: MODE CODESKEW CODEPOS
DEBUGINF: MODE CODEPOS CODEINF ERRCRRCTNUM ERRNO RECOGCODE
)";

// Keys that neither family D nor family B reads.
constexpr const char* kOnlyA = R"(
SERIAL: BLUETOOTH_DATAPACK_UO BLUETOOTH_LOCALNAME
TRIGGER: BLUETOOTHCUT
rMQR: READ V_VERSION H_VERSION
DECODE: WIDEBAR QRPIXLESS LIGHT_AUTO2 FPDETECT_AUTO LCDMODE2
)";

// Keys that families A and D read and family B does not.
constexpr const char* kAWithDOnly = R"(
KEYBORD: CZECH
CODABAR: SEPARATE_READ
MARKERPOS: MODE2
READTARGET: FILTER
SPUSB: USB_SUSPENDED USB_DISCONNECT SPUSB_SIMPLEMODE USB_DEFAULT USB_ADDRESS USB_CONFIGURED
SPUSB: USB_TRANSFER USB_WAITTIME USB_RESET
)";

// The expected set is the union of the three tables; the actual set holds the pairs whose
// catalogue rows carry the family A bit. The bits of B and D are checked on the way, so a key also
// has to sit in the right table.
TEST(FamilyAModelKeys, CatalogueColumnAMatchesTheKeySetOfFamilyA) {
  const std::set<Key> shared = KeysOf(kSharedWithB), onlyA = KeysOf(kOnlyA),
                      withD = KeysOf(kAWithDOnly);
  // Pins the table before it serves as the reference. A dropped key, or one overtyped with a copy
  // of another, brings the size below 387 and ends the test here.
  ASSERT_EQ(shared.size(), 387u);
  std::set<Key> expected = shared;
  expected.insert(onlyA.begin(), onlyA.end());
  expected.insert(withD.begin(), withD.end());

  // A key may have a row per family where the families store it apart.
  std::map<Key, uint8_t> families;
  // Rows of one pair are merged with OR, so a pair with one row for A and another for D ends with
  // both bits set. Judged row by row, such a key would seem to belong to one family only.
  for (const ModelKey& row : ModelKeyCatalogue()) families[{row.section, row.key}] |= row.families;
  std::set<Key> readByA;
  for (const auto& [key, readers] : families) {
    if (!(readers & kFamilyA)) continue;
    readByA.insert(key);
    // Compares two truth values, so it fails both when B reads a key outside the shared table and
    // when B does not read one inside it.
    EXPECT_EQ((readers & kFamilyB) != 0, shared.contains(key)) << key.first << " " << key.second;
    if (onlyA.contains(key)) {
      EXPECT_FALSE(readers & kFamilyD) << key.first << " " << key.second;
    }
  }
  for (const Key& k : expected)
    EXPECT_TRUE(readByA.contains(k)) << "A misses " << k.first << " " << k.second;
  for (const Key& k : readByA)
    EXPECT_TRUE(expected.contains(k)) << "A reads " << k.first << " " << k.second;
}

class FamilyADefinition : public testing::CoreFixture {
 protected:
  // Starts from a fresh record on every call, so no field carries over from an earlier text. The
  // same family's profile has to serve both steps, initialising and applying, or the defaults of
  // two families would mix.
  SETTINGS Read(const std::string& text, Family family = Family::A) {
    SETTINGS s;
    InitSettings(s, KitOf(family).profile);
    ApplyModelDefinition(ui, plat::IniDocument::Parse(text), s, wide, KitOf(family).profile);
    return s;
  }
  // Passed to each application within a test and not reset in between. GoogleTest builds a new
  // fixture for each test, so nothing reaches the next one.
  ModelWideValues wide;
};

TEST_F(FamilyADefinition, ValueForms) {
  struct Case {
    const char* text;
    // Lambdas over narrower fields spell out the int return type, because a captureless lambda
    // converts only to a function pointer with its own return type.
    int (*get)(const SETTINGS&);
    int want;
  };
  // The rows separate an unknown value from an absent key. For Filter, ON gives 1 and both "on"
  // and an empty value give 0, yet leaving the key out gives 1, so a bad word does not fall back
  // to the default. The interface type differs: lower-case usb gives 1, the same as no key at all.
  const Case cases[] = {
      {"[FILTER]\nREAD=ON\n", [](const SETTINGS& s) -> int { return s.Filter.availRead; }, 1},
      {"[FILTER]\nREAD=on\n", [](const SETTINGS& s) -> int { return s.Filter.availRead; }, 0},
      {"[FILTER]\nREAD=\n", [](const SETTINGS& s) -> int { return s.Filter.availRead; }, 0},
      {"", [](const SETTINGS& s) -> int { return s.Filter.availRead; }, 1},
      {"", [](const SETTINGS& s) -> int { return s.rMQR.availRead; }, 0},
      {"[SERIALTYPE]\nTYPE=USB\n", [](const SETTINGS& s) { return s.Head.interfaceType; }, 0},
      {"[SERIALTYPE]\nTYPE=BLUETOOTH\n", [](const SETTINGS& s) { return s.Head.interfaceType; }, 2},
      {"[SERIALTYPE]\nTYPE=usb\n", [](const SETTINGS& s) { return s.Head.interfaceType; }, 1},
      {"", [](const SETTINGS& s) { return s.Head.interfaceType; }, 1},
      {"[IMG_SIZE]\nTYPE=WVGA\n", [](const SETTINGS& s) { return s.Head.imageSizeType; }, 1},
      {"[IMG_SIZE]\nTYPE=SVGA\n", [](const SETTINGS& s) { return s.Head.imageSizeType; }, 0},
      {"[SCANNER_COMM]\nMODE=x\n", [](const SETTINGS& s) { return s.Head.scannerCommMode; }, 0},
      {"[SOUND_DL]\nSIZE=120000\n", [](const SETTINGS& s) { return s.SoundDL.maxFileSize; },
       120000},
      // A 32-bit value, not a byte pattern.
      {"[IMAGEPROCESS]\nSELECT=ON\n", [](const SETTINGS& s) { return s.ImageProcess.select; }, 1},
      {"[IMAGEPROCESS]\nSELECT=On\n", [](const SETTINGS& s) { return s.ImageProcess.select; }, 0},
      // Defaults of family A where family D's differ.
      {"", [](const SETTINGS& s) -> int { return s.Magickey.availMagicBarreaderchmode; }, 1},
      {"", [](const SETTINGS& s) -> int { return s.Magickey.availMagicAutosensechmode; }, 1},
      // The lighting keys come from [LIGHTLED], never from [LIGHT].
      {"[LIGHT]\nON_READ=ON\n", [](const SETTINGS& s) -> int { return s.Light.availOnRead; }, 0},
      {"[LIGHTLED]\nON_READ=ON\nTYPE2=ON\nECO_MODE=ON\n",
       [](const SETTINGS& s) {
         // Adding the flags lets one row check three keys: 1 + 1 + 1 is 3, and a single key left
         // at 0 gives 2.
         return s.Light.availOnRead + s.Light.availType2 + s.Light.availEcoMode;
       },
       3},
  };
  for (const Case& c : cases) EXPECT_EQ(c.get(Read(c.text)), c.want) << c.text;

  // Family D keeps its own defaults and its third size word.
  SETTINGS d = Read("[IMG_SIZE]\nTYPE=SVGA\n[LIGHTLED]\nON_READ=ON\n", Family::D);
  // The word SVGA gives 2 here, while family A gives 0 for it. Likewise ON_READ under [LIGHTLED]
  // sets the flag for A and must leave it at 0 for D.
  EXPECT_EQ(d.Head.imageSizeType, 2);
  EXPECT_EQ(d.Light.availOnRead, 0);
  EXPECT_EQ(d.Magickey.availMagicBarreaderchmode, 0);
  EXPECT_EQ(d.OutPut.availRead, 0);
  EXPECT_EQ(d.Filter.availRead, 0);  // family D never reads family A's sections
}

// Guards keys whose one value is written to several places. Both ON and OFF are read, so a byte
// stuck at either value fails in one of the two rounds.
TEST_F(FamilyADefinition, FanOutKeysFillEveryByte) {
  for (const char* value : {"ON", "OFF"}) {
    const uint8_t want = std::string(value) == "ON";
    const std::string v = value;
    SETTINGS s = Read("[STACKED]\nBLOCK_NUM=" + v + "\n[DECODE]\nDECOP=" + v + "\nDECOP2=" + v +
                      "\nDECOP3=" + v + "\n[USB_REMOTEWAKEUP]\nREMOTE_WAKEUP=" + v +
                      "\n[OUTPUT]\nREAD=" + v + "\n");
    // The loops walk whole arrays, so a reader that fills only the first byte is caught. The size
    // checks pin two of the arrays at 4 and 5 bytes.
    for (uint8_t b : s.Stacked.availBlockNum) EXPECT_EQ(b, want) << value;
    EXPECT_EQ(sizeof s.Stacked.availBlockNum, 4u);
    for (uint8_t b : s.Decode.availDecop) EXPECT_EQ(b, want) << value;
    for (uint8_t b : s.Decode.availDecop2) EXPECT_EQ(b, want) << value;
    for (uint8_t b : s.Decode.availDecop3) EXPECT_EQ(b, want) << value;
    EXPECT_EQ(sizeof s.Decode.availDecop3, 5u);
    // One REMOTE_WAKEUP key has to reach both the keyboard and the serial group, just as READ of
    // [OUTPUT] reaches both OutPut and OutData.
    EXPECT_EQ(s.Keyboard.availRemoteWakeup, want);
    EXPECT_EQ(s.Serial.availRemoteWakeup, want);
    EXPECT_EQ(s.OutPut.availRead, want);
    EXPECT_EQ(s.OutData.availRead, want);
  }
  // An empty definition still switches both flags on, so the default of 1 must not depend on the
  // section being present.
  SETTINGS missing = Read("");
  EXPECT_EQ(missing.OutPut.availRead, 1);
  EXPECT_EQ(missing.OutData.availRead, 1);
}

// Record a is read, altered in one field and has the same definition applied again, while b is
// read once. Equal bytes at the end show that the second application changed nothing.
TEST_F(FamilyADefinition, ReadsSilentlyAndTheSameTwice) {
  const std::string text =
      "[MAGIC_KEY]\nBLUETOOTH_SLAVEMODETRANSITION=ON\nBLUETOOTH_AFTEROPERATION=ON\n"
      "[BATTERY]\nCHK_BATTERY=ON\nDISP_BATTERY=ON\n[READTARGET]\nREAD=ON\n[EXPOSURE]\nGAIN=OFF\n";
  SETTINGS a = Read(text);
  // Set by hand so that a rule which clears this field would be noticed. The value has to survive
  // the second application.
  a.PreProcess.availMode = 1;
  ApplyModelDefinition(ui, plat::IniDocument::Parse(text), a, wide, FamilyAProfile());
  // No message box may be recorded by either application, although the text holds battery and
  // Bluetooth keys that appear in none of family A's tables above.
  EXPECT_TRUE(box.shown.empty());
  EXPECT_EQ(a.PreProcess.availMode, 1);  // family D's reading-subject rule stays D's
  SETTINGS b = Read(text);
  b.PreProcess.availMode = 1;
  // The comparison covers padding as well as fields, so gaps that hold stray bytes could break it
  // even when the settings agree. This is also why b needs the same hand-set value first.
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
  // GAIN=OFF turns its flag off, while SHUTTERSPD, absent from the text, takes the default of 1.
  EXPECT_EQ(a.ExpsrCtrlA.availGain, 0);
  EXPECT_EQ(a.ExpsrCtrlA.availShutterspd, 1);
}

}  // namespace
}  // namespace tarnel
