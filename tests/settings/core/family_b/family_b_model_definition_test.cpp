/*
 * Checks how family B's model definitions are read, from the key catalogue through to the settings
 * record. The first tests parse a text table of expected keys and compare it in both directions
 * with the catalogue rows that carry the family-B bit. The fixture tests then initialise a record,
 * apply INI text to it and look at the bytes that result, including cut, padded and defaulted
 * values. The last test loads four sample definitions and checks that together they offer the
 * listed options and, where marked, also withhold them. In all these paths the record is
 * initialised before a definition is applied.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "settings/core/family_b/family_b_profile.h"
#include "settings/core/model/model_definition.h"
#include "settings/core/model/model_key_catalogue.h"
#include "settings/core/record/init_settings.h"
#include "tests/settings/core/test_support.h"

namespace tarnel {
namespace {

// Every key family B reads: section, key, default ("" for an empty one) and
// the other families that read it (A, D, AD, or - for none).
constexpr const char* kFamilyBKeys = R"(
SCANNERTYPE MACHINENAME "" D
SCANNERTYPE REWRITE "" D
SERIALTYPE TYPE RS-232C AD
FUNCTION RSS_CMPS_SCRT ON A
FUNCTION OCR ON AD
FUNCTION UO ON AD
FUNCTION KEY ON AD
FUNCTION SPKEY_HE OFF AD
FUNCTION CODE93+ ON AD
FUNCTION CODE32 ON AD
FUNCTION CODE39ASCII ON AD
FUNCTION AUTOREAD ON AD
SCANNER_COMM MODE 1 AD
SCANNER_COMM PARA OK AD
SCANNER_COMM ID OK AD
IMG_SIZE TYPE VGA AD
SP_DISPKEY CTRL_SHIFT_S OFF AD
SP_DISPKEY NEWWRITE ON AD
ADDFUNC2 MODE OFF AD
ADDITIONAL_AI AI7003 OFF AD
DECODE_TEST_MODE TEST_MODE OFF AD
DECODE_TEST_MODE AREA OFF AD
SOUND_DL MODE OFF AD
SOUND_DL SIZE "" AD
SERIAL BPS ON AD
SERIAL 1200BPS OFF AD
SERIAL 2400BPS OFF AD
SERIAL 4800BPS ON AD
SERIAL PARITY ON AD
SERIAL DATABIT ON AD
SERIAL STOPBIT ON AD
SERIAL RTS ON AD
SERIAL RTS_REAL ON AD
SERIAL CTS ON AD
SERIAL ACKNAK ON AD
SERIAL CTS_TIME ON AD
SERIAL ACKNAK_RECTIME ON AD
SERIAL BLUETOOTH_CONNECTDEV ON AD
SERIAL BLUETOOTH_AUTODIS ON AD
SERIAL BLUETOOTH_STARTTIME ON AD
SERIAL BLUETOOTH_DATAPACK ON AD
SERIAL BLUETOOTH_BUFCLEAR ON AD
SERIAL BLUETOOTH_PINCODE ON AD
SERIAL BLUETOOTH_MOUNTCHARGER OFF AD
SERIAL BLUETOOTH_STEALTH OFF AD
SERIAL BLUETOOTH_NOCHANGE OFF AD
SERIAL BLUETOOTH_SSP_HID OFF AD
SERIAL BLUETOOTH_LOCALDEVICEID OFF AD
SERIAL BLUETOOTH_SECURITYSSP OFF AD
SERIAL REGISTER_POSI_HEX300 OFF AD
SERIAL BLUETOOTH_BUFFERING OFF AD
SERIAL RECONNECT OFF AD
KEYBORD PACKETSENDINTERVAL OFF AD
KEYBORD BINDATATRANSFORMKANJI OFF AD
KEYBORD USERSELECT ON AD
KEYBORD CONNECT ON AD
KEYBORD HEADER ON AD
KEYBORD TERMINATOR ON AD
KEYBORD TRANS_INTERVAL ON AD
KEYBORD INTVLTYPE2 OFF AD
KEYBORD CAPSLOCK ON AD
KEYBORD NUMLOCK ON AD
KEYBORD SCAN_CODE ON AD
KEYBORD CODE_PAGE ON AD
KEYBORD TYPE ON AD
KEYBORD NUMKEY ON AD
KEYBORD KOUTPUTFORMAT ON AD
KEYBORD CAPSMODE ON AD
KEYBORD SPECIFIC ON AD
KEYBORD UTF OFF AD
KEYBORD FASTTRANS OFF D
BLUETOOTH ACKNAK OFF D
BLUETOOTH ACKNAK_RECTIME OFF D
BLUETOOTH TYPE OFF D
BLUETOOTH NUMKEY OFF D
BLUETOOTH CAPSMODE OFF D
BLUETOOTH CAPSLOCK OFF D
BLUETOOTH TRANS_INTERVAL OFF D
BLUETOOTH KOUTPUTFORMAT OFF D
BLUETOOTH SPECIFIC OFF D
BLUETOOTH BLUETOOTH_PINCODE OFF D
BLUETOOTH BLUETOOTH_PINCODE_CHECK OFF D
BLUETOOTH DATAPACKUO OFF D
BLUETOOTH DATAPACKHOST OFF D
BLUETOOTH BLUETOOTH_BUFF_CLEAR OFF D
BLUETOOTH BLUETOOTH_STEALTH OFF D
BLUETOOTH MODE OFF D
BLUETOOTH BLUETOOTH_STARTTIME OFF D
BLUETOOTH LOCALDEVID OFF D
BLUETOOTH BLUETOOTH_AUTODIS OFF D
BLUETOOTH BLUETOOTH_LOCALNAME OFF D
BLUETOOTH BLUETOOTH_SSP ON D
BLUETOOTH BLUETOOTH_SERVICE OFF D
BLUETOOTH BLUETOOTH_SERVICE2BIT OFF D
BLUETOOTH BLUETOOTH_SWKB OFF D
BLUETOOTH BLUETOOTH_SWKBTMR OFF D
BLUETOOTH BLUETOOTH_SNIFFMODE OFF D
USB_REMOTEWAKEUP REMOTE_WAKEUP ON AD
UO41_SERIAL BPS ON AD
UO41_SERIAL PARITY ON AD
UO41_SERIAL DATABIT ON AD
UO41_SERIAL STOPBIT ON AD
UO41_SERIAL CTS ON AD
UO41_USBSERIAL CTS ON AD
UO41_USBHID TYPE ON AD
UO41_USBHID TRANS_INTERVAL ON AD
UO41_USBHID CAPSLOCK ON AD
UO41_USBHID CAPSMODE ON AD
UO41_USBHID NUMKEY ON AD
UO41_USBHID SPECIFIC ON AD
UO41_USBHID KANJIMODE OFF AD
UO41_BLUETOOTH BLUETOOTH_MODE ON AD
UO41_BLUETOOTH BLUETOOTH_CONNECTDEV ON AD
UO41_BLUETOOTH BLUETOOTH_REC_PACKET ON AD
UO41_BLUETOOTH BLUETOOTH_BUFF_CLEAR ON AD
UO41_BLUETOOTH BLUETOOTH_COMM_RV41 ON AD
UO41_HEADER_TERMINATOR HEADER ON AD
UO41_HEADER_TERMINATOR TERMINATOR ON AD
SPUSB MODE OFF AD
SPUSB NOISE OFF -
SPUSB SPIF OFF AD
SPUSB SPIF_T OFF AD
SPUSB SPIF_N OFF AD
SPUSB SPIF_S OFF AD
UPC/EAN READ_UPCEAN ON AD
UPC/EAN NUMBER_UPCA/EAN13 ON AD
UPC/EAN REGULATE_UPCA/EAN13 ON AD
UPC/EAN READ_UPCE ON AD
UPC/EAN REGULATE_UPCE ON AD
UPC/EAN UPCA_UPCE ON AD
UPC/EAN NUMBER_UPCE ON AD
UPC/EAN READ_EAN8 ON AD
UPC/EAN READ_ADDON2 ON AD
UPC/EAN READ_ADDON5 ON AD
UPC/EAN CHKDIGIT_UPCA/EAN13 ON AD
UPC/EAN CHKDIGIT_UPCE ON AD
UPC/EAN CHKDIGIT_EAN13 ON AD
UPC/EAN COUNTRY_EAN13 ON AD
UPC/EAN ISBN_EAN13 ON AD
UPC/EAN CHKDIGIT_EAN8 ON AD
UPC/EAN SET_ADDON ON AD
UPC/EAN EAN13_EAN0 ON AD
UPC/EAN LEVEL_ADDON ON AD
UPC/EAN DATA_ADDON OFF AD
CODE128 READ ON AD
CODE128 READ_DIGIT_MIN ON AD
CODE128 READ_DIGIT_MAX ON AD
CODE128 FNC1 ON AD
CODE128 USERFNC1 OFF AD
EAN128 READ ON AD
EAN128 READ_DIGIT_MIN ON AD
EAN128 READ_DIGIT_MAX ON AD
EAN128 FNC1 ON AD
EAN128 USERFNC1 OFF AD
CODABAR READ ON AD
CODABAR READ_DIGIT_MIN ON AD
CODABAR READ_DIGIT_MAX ON AD
CODABAR CHECK_DIGIT ON AD
CODABAR CHECK_DIGIT_PERMIT ON AD
CODABAR STARTSTOP_CODE ON AD
CODABAR CHECK_DIGIT_CALC ON AD
CODABAR STARTSTOP_ENHANCE ON AD
CODE39 READ ON AD
CODE39 READ_DIGIT_MIN ON AD
CODE39 READ_DIGIT_MAX ON AD
CODE39 CHECK_DIGIT ON AD
CODE39 CHECK_DIGIT_PERMIT ON AD
CODE39 STARTSTOP_CODE ON AD
CODE39 FULLASCII_CONVERT ON AD
CODE39 CODE32 ON AD
INTERLEAVED_2_OF_5 READ ON AD
INTERLEAVED_2_OF_5 READ_DIGIT_MIN ON AD
INTERLEAVED_2_OF_5 READ_DIGIT_MAX ON AD
INTERLEAVED_2_OF_5 CHECK_DIGIT ON AD
INTERLEAVED_2_OF_5 CHECK_DIGIT_PERMIT ON AD
STANDARD_2_OF_5 READ OFF AD
STANDARD_2_OF_5 READ_DIGIT_MIN OFF AD
STANDARD_2_OF_5 READ_DIGIT_MAX OFF AD
STANDARD_2_OF_5 CHECK_DIGIT OFF AD
STANDARD_2_OF_5 CHECK_DIGIT_PERMIT OFF AD
CODE93 READ ON AD
CODE93 READ_DIGIT_MIN ON AD
CODE93 READ_DIGIT_MAX ON AD
RSS RSS14 ON AD
RSS RSS14_STACKED ON AD
RSS RSS_DETAIL OFF AD
RSS RSS_DETAIL_14 ON AD
RSS RSS_DETAIL_STACKED ON AD
RSS RSS_DETAIL_LIMIT ON AD
RSS RSS_DETAIL_LIMIT_TYPE OFF AD
RSS RSS_DETAIL_EXP ON AD
RSS RSS_DETAIL_EXP_STACKED ON AD
RSS READ_DIGIT_MIN OFF AD
RSS READ_DIGIT_MAX OFF AD
RSS FNC1 OFF AD
COMPOSITE READ ON AD
COMPOSITE FNC1 OFF AD
COMPOSITE_UPC/EAN READ ON AD
COMPOSITE_EAN128 READ ON AD
COMPOSITE_RSS READ ON AD
QR READ ON AD
QR VERSION ON AD
QR READ_MICRO ON AD
QR MICRO_VERSION ON AD
QR QR_EDIT ON AD
QR DCDQR_SLAENA OFF AD
QR READ_VEQA ON AD
QR UNMATCH ON AD
QR ADMIN ON AD
QR OUTPUT ON AD
QR EDITMODE1 ON AD
QR EDITMODE2 ON AD
QR EDITMODE3 ON AD
QR SPQR OFF AD
PDF READ ON AD
PDF MICROPDF ON AD
PDF LOFTPDF OFF AD
DATAMATRIX READ_SQUARE ON AD
DATAMATRIX CODE_SQUARE ON AD
DATAMATRIX READ_RECT ON AD
DATAMATRIX CODE_RECT ON AD
DATAMATRIX MULTIREAD ON AD
MAXICODE READ ON AD
OLV SQUARE_READ OFF AD
OLV SQUARE_VER OFF AD
OLV RECT_READ OFF AD
OLV RECT_VER OFF AD
OLV OLV_EDIT OFF AD
OLV EDITMODE1 OFF AD
OLV EDITMODE2 OFF AD
OLV EDITMODE3 OFF AD
AZTEC FULL_READ OFF AD
AZTEC FULL_VER OFF AD
AZTEC COMPACT_READ OFF AD
AZTEC COMPACT_VER OFF AD
AZTEC RUNES_READ OFF AD
OCR ISBN ON AD
OCR T ON AD
OCR METHOD ON AD
TRIGGER MODE ON AD
TRIGGER BARCODE_REACT_LEVEL ON AD
TRIGGER BARCODE_REACT_LEVEL_HIGH OFF AD
TRIGGER NG_ERRSEND ON AD
TRIGGER FULLPRESS ON A
TRIGGER HALFPRESS ON A
TRIGGER HANDS_FREE ON AD
TRIGGER IFCHANGED ON AD
TRIGGER BLUETOOTH_AFTEROPERATION OFF D
TRIGGER NODRIVER OFF AD
TRIGGER BLUETOOTH_DISCON OFF D
TRIGGER AUTO_OFF_OFF OFF AD
TRIGGER MOMENTARY_OFF OFF AD
TRIGGER ALTERNATE_OFF OFF AD
TRIGGER AUTOPOWLEVEL OFF AD
TRIGGER ONESHOT OFF AD
TRIGGER STAND_MODE OFF AD
TRIGGER MOMENTARY_R OFF AD
TRIGGER CHANGE_STAND OFF AD
TRIGGER PRSNTMODE OFF AD
MAGIC_KEY MAGIC_KEYCONTORL ON AD
MAGIC_KEY MAGIC_BARREADERCHMODE ON AD
MAGIC_KEY MAGIC_READCODEUPCEAN ON A
MAGIC_KEY MAGIC_AUTOSENSECHMODE ON AD
DPM MAGIC_AUTOSENSEDPM OFF A
DPM BINARY_ENA OFF A
DPM EXPCTRL_ENA OFF A
DPM RDMDDPM_ENA OFF A
BEEPER/LED/VIBRATOR READ ON AD
BEEPER/LED/VIBRATOR BEEPER ON AD
BEEPER/LED/VIBRATOR VOLUME ON AD
BEEPER/LED/VIBRATOR LED_DISP ON AD
BEEPER/LED/VIBRATOR MARKER ON AD
BEEPER/LED/VIBRATOR VIBRATOR ON AD
BEEPER/LED/VIBRATOR PRE_OPERATION ON AD
BEEPER/LED/VIBRATOR FREQUENCY ON AD
BEEPER/LED/VIBRATOR FREQUENCYM ON AD
BEEPER/LED/VIBRATOR TIME ON AD
BEEPER/LED/VIBRATOR START_BL ON AD
BEEPER/LED/VIBRATOR PATTERN OFF AD
BEEPER/LED/VIBRATOR SOUND_PATTERN OFF AD
BEEPER/LED/VIBRATOR SOUND_VOLUME OFF AD
LIGHTLED ON_READ OFF A
LIGHTLED TYPE2 OFF A
LIGHTLED ECO_MODE OFF A
LIGHTLED READ ON A
LIGHT MODE ON AD
CONSCURRNT MODE ON AD
CONSCURRNT WAITECURRNT ON AD
CONSCURRNT AUTOPWOFFTIME ON AD
STACKED READ ON AD
STACKED BLOCK_NUM ON AD
HIGHDPEED READ ON A
WBREVERSAL READ ON AD
FRREVERSAL READ ON AD
EXPAND READ OFF A
IMAGEPROCESS READ OFF A
IMAGEPROCESS IMGPROC2 OFF A
IMAGEPROCESS AVEFILT OFF A
IMAGEPROCESS SELECT OFF A
MARKERPOS READ ON AD
DECODE DCDLEVEL OFF AD
DECODE BARCODE ON AD
DECODE QR ON AD
DECODE PDF ON AD
DECODE DATAMATRIX ON AD
DECODE MAXICODE ON AD
DECODE RSS ON AD
DECODE PEAKS OFF AD
DECODE METERING OFF AD
DECODE DECOP ON AD
DECODE DECOP2 OFF AD
DECODE DECOP3 OFF AD
DECODE TRYBAR OFF AD
READ2PREVNT TIME ON AD
READ2PREVNT READ2ENABLED ON AD
CARDRESET TIME ON AD
EXPOSURE EXPSRCTRL ON AD
EXPOSURE MODE ON AD
EXPOSURE SHUTTERSPD ON A
EXPOSURE GAIN ON A
EXPOSURE GAIN_DIGITAL ON A
EXPOSURE OBCLAMP ON A
EXPOSURE EXPOSUREINF ON A
EXPOSURE PREEXPOSURE ON A
EXPOSURE PREEXP_MODE2 ON A
EXPOSURE LED ON A
EXPOSURE SENSOR ON A
EXPOSURE TSHUTTERSPD ON A
READ_TIME READ_TIME ON AD
READ_TIME WATCH ON AD
READ_TIME READ_TIMEOUT ON AD
READTARGET READ ON AD
READTARGET LCD OFF AD
FILTER READ ON A
AD_CHANGE READ ON A
READ_MODE READ ON A
DPM_SET DOOMLIGHT OFF A
DPM_SET RINGLIGHT OFF A
DPM_SET EXPOSE OFF A
DPM_SET DPMFILTER OFF A
OUTPUT READ ON AD
TCHANDGO READ OFF AD
AUTO_SENSE_LEVEL MODE OFF AD
DIR_RESTRICT MODE OFF AD
SPOPTION MODE OFF AD
TEC MODE OFF AD
PREFIX/SUFFIX PREFIX ON AD
PREFIX/SUFFIX SUFFIX ON AD
PREFIX/SUFFIX PREFIX3 ON AD
PREFIX/SUFFIX SUFFIX3 ON AD
CODE_ID/CODE_LEN TRANSMISSION ON AD
CODE_ID/CODE_LEN TYPE ON AD
CODE_ID/CODE_LEN POSITION ON AD
CODE_ID/CODE_LEN DIGITS_TRANS ON AD
CODE_ID/CODE_LEN BCC_TRANS ON AD
CODE_ID/CODE_LEN HEADER ON AD
CODE_ID/CODE_LEN TERMINATOR ON AD
CODE_ID/CODE_LEN CODETYPE2 ON A
CODE_ID/CODE_LEN USERSELECT ON AD
CODE_ID/CODE_LEN TERMINATORNONE ON AD
CODE_ID/CODE_LEN TERMINATORNONE_R ON AD
CODE_ID/CODE_LEN UPCEAN_ADDON_CODE ON AD
CODE_ID/CODE_LEN CODETYPE3 ON AD
CODE_ID/CODE_LEN CODETYPE4 ON AD
CODE_ID/CODE_LEN CODETYPEUSER ON AD
CODE_ID/CODE_LEN USERCODEMARK4 OFF AD
CODE_ID/CODE_LEN DIGITS4 ON AD
SCAN_ID SCAN_MODE ON AD
READING_CONTROL MODE ON AD
READING_CONTROL OBJECT ON AD
READING_CONTROL PRESET_REGI ON AD
READING_CONTROL START_POSITION ON AD
READING_CONTROL RESULT_TRANS ON AD
READING_CONTROL BLOCK_POSITION ON AD
READING_CONTROL DIGIT ON AD
READING_CONTROL NEW_RESULT_TRANS ON AD
READING_CONTROL ANY_CODE ON AD
READING_CONTROL RETRY ON AD
READING_CONTROL TARGET ON AD
READING_CONTROL SCAN_LOCK OFF AD
ADF MODE ON AD
ADF CUT_KIND ON AD
ADF CUT_BLOCK ON AD
ADF COND_CODE ON AD
ADF AI_SPRT ON AD
ADF AI_MODE ON AD
ADF CUT_DIGIT ON AD
ADF VER ON AD
ADF CHARCONV2 ON AD
ADF OUTPUT_MODE ON AD
ADF DATA_SUBSTITUTE ON AD
ADF SUBSTITUTE_MODE ON AD
ADF SEPARATE_CNT ON AD
ADF SEPARATE_POS ON AD
ADF OUT_ORDER ON AD
ADF_SCRIPT ADF_SCRIPT ON AD
ADF_SCRIPT ADF_FIELD ON AD
ADF_SCRIPT ADF_COUNT ON AD
ADF_SCRIPT ADF_SCREDIT ON AD
ADF_SCRIPT ADF_SHELP ON AD
FMTSTACKED STFORMAT ON AD
FMTSTACKED STFORMATCODE ON AD
FMTSTACKED STMETHOD ON AD
FMTSTACKED STCHKORDER ON AD
GTIN READ ON AD
GTIN CHANGE0 ON AD
GTIN CHANGE1 ON AD
GTIN CHANGE0_DISABLESELECT OFF AD
GTIN CHANGE1_DISABLESELECT OFF AD
GTIN PI ON AD
CODEINFO MODE OFF AD
CODEINFO CODESKEW OFF AD
CODEINFO CODEPOS OFF AD
DEBUGINF MODE ON AD
DEBUGINF CODEPOS ON AD
DEBUGINF CODEINF ON AD
DEBUGINF ERRCRRCTNUM ON AD
DEBUGINF ERRNO ON AD
DEBUGINF RECOGCODE ON AD
)";

// The last two columns of a table line. The letters in readers are searched one by one, so AD
// stands for both families and a dash matches neither.
struct KeyRow {
  std::string defaultText;
  std::string readers;
};
using Key = std::pair<std::string, std::string>;

// Turns the text table into a map keyed by section and key. A line that repeats a pair overwrites
// the earlier one, so a duplicate shows up as a smaller map when the caller checks its size.
std::map<Key, KeyRow> FamilyBKeys() {
  std::map<Key, KeyRow> keys;
  std::istringstream lines(kFamilyBKeys);
  // Extraction splits on white space, so no column may contain a blank or be left out: one missing
  // column would shift all the later lines. An empty default is therefore written as two quote
  // characters and turned into an empty string here. The first line of the table, for instance,
  // becomes SCANNERTYPE/MACHINENAME with an empty default and readers D. The loop ends when four
  // more words can't be read.
  for (std::string section, key, def, readers; lines >> section >> key >> def >> readers;)
    keys[{section, key}] = {def == "\"\"" ? "" : def, readers};
  return keys;
}

// Compares table and catalogue in both directions: a key on one side alone fails, and so does a
// differing default or a differing set of other families.
TEST(FamilyBModelKeys, CatalogueColumnBMatchesTheKeyTables) {
  const auto expected = FamilyBKeys();
  // Guards the table itself before it is used as the yardstick. A lost, repeated or badly split
  // line changes the number of distinct keys, and the comparisons below would then mislead, so the
  // test stops here.
  ASSERT_EQ(expected.size(), 419u);

  // Filled in two passes over the catalogue. The first creates an entry for each key with a
  // family-B row; the second adds the families of the other rows with the same key. One pass would
  // not do, because another family's row may stand before the family-B row and would find no entry
  // yet.
  std::map<Key, uint8_t> readers;  // families reading each key B reads
  std::set<std::string> sections;
  // Counts bytes, not keys: a row that fills four bytes adds 4. Rows of kinds other than Switch
  // and OkSwitch are left out.
  int availabilityBytes = 0;
  for (const ModelKey& row : ModelKeyCatalogue()) {
    const Key key{row.section, row.key};
    if (row.families & kFamilyB) {
      sections.insert(row.section);
      // Or-ed rather than assigned, since a key may have more than one row and the bits of the
      // earlier ones must stay.
      readers[key] |= row.families;
      if (row.kind == KeyKind::Switch || row.kind == KeyKind::OkSwitch)
        availabilityBytes += row.bytes.count;
      // A key that the table lacks is passed over here without a failure; the loop over readers
      // below reports it, once for each key.
      auto it = expected.find(key);
      if (it != expected.end()) {
        // The default is asked for family B explicitly, as one row can serve several families. The
        // comparison is by text, so an empty default has to come back as an empty string, not as a
        // null pointer.
        EXPECT_STREQ(DefaultTextOf(row, kFamilyB), it->second.defaultText.c_str())
            << key.first << " " << key.second;
      }
    }
  }
  // Other families' rows of the same key count as reading it.
  for (const ModelKey& row : ModelKeyCatalogue())
    if (auto it = readers.find({row.section, row.key}); it != readers.end())
      it->second |= row.families;

  // Totals over the family-B rows. They catch changes that the comparison by key can't see, such
  // as a switch that fills one byte more or fewer.
  EXPECT_EQ(sections.size(), 80u);
  EXPECT_EQ(availabilityBytes, 429);
  int withA = 0, withD = 0;
  for (const auto& [key, families] : readers) {
    auto it = expected.find(key);
    if (it == expected.end()) {
      // Reported without stopping, so that one run lists all the surplus keys. The continue is
      // needed because the iterator is at the end and must not be dereferenced below.
      ADD_FAILURE() << "B reads " << key.first << " " << key.second;
      continue;
    }
    // For SPUSB NOISE this is a dash, which holds neither letter, so both comparisons below expect
    // the family bit to be clear.
    const std::string& want = it->second.readers;
    // The comparison yields 0 or 1, so this counts the keys shared with the family. Surplus keys
    // have already left the loop and are not counted.
    withA += (families & kFamilyA) != 0;
    withD += (families & kFamilyD) != 0;
    EXPECT_EQ((families & kFamilyA) != 0, want.find('A') != std::string::npos)
        << key.first << " " << key.second;
    EXPECT_EQ((families & kFamilyD) != 0, want.find('D') != std::string::npos)
        << key.first << " " << key.second;
  }
  // The opposite direction: the loop above walks what the catalogue has, so a key that is missing
  // there can be found only from the table.
  for (const auto& [key, row] : expected)
    EXPECT_TRUE(readers.contains(key)) << "B misses " << key.first << " " << key.second;
  EXPECT_EQ(withA, 387);
  EXPECT_EQ(withD, 382);
  // Compares the whole mask, so a bit of any further family fails too, not just A or D. If the key
  // is absent, at throws and the test fails.
  EXPECT_EQ(readers.at({"SPUSB", "NOISE"}), kFamilyB);
}

// Keys that fill several bytes fill all of them in family B, both ways.
TEST(FamilyBModelKeys, FanOutKeysFillTheirBytes) {
  // The number of bytes expected for each key that fills more than one. A switch key that isn't
  // listed is expected to fill exactly one, so a new fan-out has to be entered here.
  const std::map<Key, int> fanOuts = {{{"USB_REMOTEWAKEUP", "REMOTE_WAKEUP"}, 2},
                                      {{"DPM", "MAGIC_AUTOSENSEDPM"}, 2},
                                      {{"STACKED", "BLOCK_NUM"}, 4},
                                      {{"DECODE", "DECOP"}, 4},
                                      {{"DECODE", "DECOP2"}, 4},
                                      {{"DECODE", "DECOP3"}, 4},
                                      {{"AD_CHANGE", "READ"}, 3},
                                      {{"OUTPUT", "READ"}, 2}};
  // Summed for each key over its rows, because the bytes of a fan-out may be spread over several
  // rows as well as lie side by side in one.
  std::map<Key, int> bytes;
  for (const ModelKey& row : ModelKeyCatalogue())
    if ((row.families & kFamilyB) && row.kind == KeyKind::Switch)
      bytes[{row.section, row.key}] += row.bytes.count;
  for (const auto& [key, count] : bytes) {
    auto it = fanOuts.find(key);
    // The default of 1 makes this a check of all the family-B switches: an unlisted key that fills
    // two bytes fails as surely as a listed one with the wrong number.
    EXPECT_EQ(count, it == fanOuts.end() ? 1 : it->second) << key.first << " " << key.second;
  }
}

// Gives each test a way to turn INI text into a finished family-B record. The message box and the
// services come from the base fixture, so a test can also check that nothing was shown.
class FamilyBDefinition : public testing::CoreFixture {
 protected:
  // Returns a new record on each call, so cases don't affect one another through it. The
  // model-wide values are a fixture member and are handed to each call in the same test.
  SETTINGS Read(const std::string& text) {
    SETTINGS s;
    // Has to come before the definition is applied: not every byte is written by a key, and those
    // left alone keep the start value given here. The fifth byte of availDecop3 is an example.
    InitSettings(s, FamilyBProfile());
    ApplyModelDefinition(ui, plat::IniDocument::Parse(text), s, wide, FamilyBProfile());
    return s;
  }
  ModelWideValues wide;
};

// Takes a fixed number of bytes, zeros included. Building the string from the pointer alone would
// stop at the first zero and hide what follows the text.
std::string Field(const char* field, size_t size) { return std::string(field, size); }

// Each case applies a small definition and reads one field back as text, so that numbers and names
// fit in one table.
TEST_F(FamilyBDefinition, DefinitionCases) {
  using Get = std::string (*)(const SETTINGS&);
  // All 9 bytes are compared, so the padding and the closing zeros count. The rewrite name below
  // is compared only up to its first zero.
  const Get machine = [](const SETTINGS& s) { return Field(s.Head.machineName, 9); };
  const Get rewrite = [](const SETTINGS& s) { return std::string(s.Head.rewriteName); };
  const Get type = [](const SETTINGS& s) { return std::to_string(s.Head.interfaceType); };
  struct Case {
    std::string text;
    Get get;
    std::string want;
  };
  // AB is filled with blanks to 7 characters and followed by two zeros, while ABCDEFGHIJ is cut to
  // 8 and followed by one. The explicit length 9 keeps those zeros in the expected string. An
  // empty value gives the same name as a missing key. Values are case-sensitive: usb is not taken
  // for USB (0) and gives 1, as a missing TYPE does. PARA=ON gives 0 because that key is switched
  // on by OK. A size is read from its leading digits: 128K gives 128 and K128 gives 0.
  const Case cases[] = {
      {"[SCANNERTYPE]\nMACHINENAME=AB\n", machine, std::string("AB     \0\0", 9)},
      {"[SCANNERTYPE]\nMACHINENAME=ABCDEFGHIJ\n", machine, std::string("ABCDEFGH\0", 9)},
      {"[SCANNERTYPE]\nMACHINENAME=\n", machine, std::string("LM59XW \0\0", 9)},
      {"", machine, std::string("LM59XW \0\0", 9)},
      {"[SCANNERTYPE]\nREWRITE=\n", rewrite, "LM52"},
      {"", rewrite, "LM52"},
      {"[SCANNERTYPE]\nREWRITE=ABCDEFGHIJKL\n", rewrite, "ABCDEFGHI"},
      {"[SERIALTYPE]\nTYPE=usb\n", type, "1"},
      {"[SERIALTYPE]\nTYPE=USB\n", type, "0"},
      {"[SERIALTYPE]\nTYPE=BLUETOOTH\n", type, "2"},
      {"", type, "1"},
      {"[SCANNER_COMM]\nPARA=ON\n",
       [](const SETTINGS& s) { return std::to_string(s.Head.availScannerCommPara); }, "0"},
      {"[SOUND_DL]\nSIZE=128K\n",
       [](const SETTINGS& s) { return std::to_string(s.SoundDL.maxFileSize); }, "128"},
      {"[SOUND_DL]\nSIZE=K128\n",
       [](const SETTINGS& s) { return std::to_string(s.SoundDL.maxFileSize); }, "0"},
      {"[IMG_SIZE]\nTYPE=SVGA\n",
       [](const SETTINGS& s) { return std::to_string(s.Head.imageSizeType); }, "0"},
      {"[SPUSB]\nNOISE=ON\n", [](const SETTINGS& s) { return std::to_string(s.SpUsb.availNoise); },
       "1"},
      // Defaults of family B where family D's differ.
      {"",
       [](const SETTINGS& s) {
         // The four bytes are joined as digits, not added, so a failure such as 1011 shows at once
         // which of them is off.
         return std::to_string(s.Magickey.availMagicBarreaderchmode) +
                std::to_string(s.Magickey.availMagicAutosensechmode) +
                std::to_string(s.OutPut.availRead) + std::to_string(s.OutData.availRead);
       },
       "1111"},
  };
  // Each case starts from a newly initialised record. The definition text is printed on failure;
  // for the cases that test the defaults it is empty.
  for (const Case& c : cases) EXPECT_EQ(c.get(Read(c.text)), c.want) << c.text;
}

// Sets each fan-out key to the opposite of its default, so a byte that the key fails to reach
// keeps the wrong value and shows.
TEST_F(FamilyBDefinition, OffClearsEveryByteOfAFanOut) {
  SETTINGS s = Read(
      "[STACKED]\nBLOCK_NUM=OFF\n[OUTPUT]\nREAD=OFF\n[AD_CHANGE]\nREAD=OFF\n"
      "[DPM]\nMAGIC_AUTOSENSEDPM=ON\n");
  for (uint8_t b : s.Stacked.availBlockNum) EXPECT_EQ(b, 0);
  EXPECT_EQ(s.OutPut.availRead + s.OutData.availRead, 0);
  // These are three differently named bytes behind the one key AD_CHANGE READ, added up so that a
  // byte left at 1 makes the sum differ from 0.
  EXPECT_EQ(s.ADChange.availRead + s.ADChange.availUpperRow + s.ADChange.availLowerRow, 0);
  // One key, but two bytes in different parts of the record. The expected 2 means that both became
  // 1.
  EXPECT_EQ(s.FamilyA.availMagicAutosensedpm + s.TrigerA.availMagicAutosensedpm, 2);
  // The third option set fills four bytes; the fifth keeps its start value.
  SETTINGS on = Read("[DECODE]\nDECOP3=ON\n");
  // A record without any definition applied, used to learn the start value of the fifth byte
  // rather than to assume it.
  SETTINGS start;
  InitSettings(start, FamilyBProfile());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(on.Decode.availDecop3[i], 1);
  EXPECT_EQ(on.Decode.availDecop3[4], start.Decode.availDecop3[4]);
}

TEST_F(FamilyBDefinition, MissingSectionsLeaveTheirPagesOut) {
  // The definition has one section, so everything checked below comes from missing sections. The
  // switches of STANDARD_2_OF_5, OLV and AZTEC default to OFF, and their bytes must end at 0.
  SETTINGS s = Read("[FUNCTION]\nKEY=ON\n");
  EXPECT_EQ(s.Standard.availRead, 0);
  EXPECT_EQ(s.oLV.availSquareRead + s.oLV.availRectRead, 0);
  EXPECT_EQ(s.Aztec.availFullRead + s.Aztec.availCompactRead + s.Aztec.availRunesRead, 0);
  // Family B checks no keys against each other and shows nothing.
  EXPECT_TRUE(box.shown.empty());
}

// Read as a file without keys: every default, no message, so that the
// window starts rather than ending on it.
TEST_F(FamilyBDefinition, MissingFileGivesTheDefaultsWithoutAMessage) {
  const auto dir = testing::MakeScratchFolder();
  // Points the lookup at a new scratch folder, where no file for the model name exists, so the
  // load takes its missing-file path whatever is installed on the machine.
  plat::SetProgramFolderForTests(dir.string());
  SETTINGS s;
  InitSettings(s, FamilyBProfile());
  // False reports that no file was read, yet the record has been filled with the defaults all the
  // same. A caller can't take false to mean that the record is unusable.
  EXPECT_FALSE(LoadModelDefinition(ui, s, wide, "SQB99X07", FamilyBProfile()));
  // Cleared right after the load and before the checks, so that the folder doesn't stay in force
  // for tests that run later in the same process.
  plat::SetProgramFolderForTests("");
  EXPECT_TRUE(box.shown.empty());
  // Read up to the first zero, so the two closing zeros are missing here but the padding blank is
  // not.
  EXPECT_EQ(std::string(s.Head.machineName), "LM59XW ");
  EXPECT_EQ(std::string(s.Head.rewriteName), "LM52");
  // From here on the values are those of the key table: RS-232C as the serial type gives 1, the
  // communication mode defaults to 1 and FILTER READ to ON.
  EXPECT_EQ(s.Head.interfaceType, 1);
  EXPECT_EQ(s.Head.scannerCommMode, 1);
  EXPECT_EQ(s.Filter.availRead, 1);
}

}  // namespace
}  // namespace tarnel

namespace tarnel {
namespace {

// The family-B samples together offer each of these keys, and the keys
// marked so also withhold them, so that the codec and the pages meet both.
TEST(FamilyBSamples, CoverTheKeysBothWays) {
  // The samples are taken from the source tree through a path set by the build, so the test
  // doesn't depend on the working directory.
  const std::string ini = std::string(TARNEL_SOURCE_DIR) + "/data/ini/";
  std::vector<SETTINGS> records;
  for (const char* model : {"SQB10R07", "SQB12U07", "SQB15B07", "SQB16B07"}) {
    plat::UiServices none;
    ModelWideValues wide;
    // The record is created in the vector first and filled in place. It is reached through back()
    // each time, since growing the vector can move the records and would leave an older reference
    // dangling.
    records.emplace_back();
    InitSettings(records.back(), FamilyBProfile());
    ApplyModelDefinition(none, plat::IniDocument::Load(ini + model + ".ini"), records.back(), wide,
                         FamilyBProfile());
  }
  // Hides the pair type of the same name used by the tests above. The getter is a plain function
  // pointer, which works because the lambdas in the table capture nothing.
  struct Key {
    const char* name;
    int (*get)(const SETTINGS&);
    bool bothWays;
  };
// Builds one table row from a field path: the path as text for the failure message, and a function
// that reads that field as an int. K(Head.availKey, true) gives the name Head.availKey, a reader
// of s.Head.availKey and the flag true.
#define K(path, both)                                            \
  {                                                              \
#path, [](const SETTINGS& s) -> int { return s.path; }, both \
  }
  // With false, only the offering side is demanded: at least one sample must have the byte at 1,
  // and it doesn't matter whether another has it at 0.
  const Key keys[] = {
      K(Head.availKey, true),
      K(Head.availUo, true),
      K(FamilyA.availRssCmpsScrt, true),
      K(Serial.avail4800bps, true),
      K(Serial.availBluetoothBuffering, false),
      K(Serial.availBluetoothLocaldeviceid, false),
      K(Serial.availBluetoothSecurityssp, false),
      K(Serial.availBluetoothPincode, true),
      K(Serial.availRegisterPosiHex300, true),
      K(SpUsb.availMode, true),
      K(SpUsb.availSpif, false),
      K(SpUsb.availSpifN, false),
      K(SpUsb.availSpifT, false),
      K(SpUsb.availNoise, true),
      K(UoUsbhid.availKanjimode, false),
      K(Keyboard.availUtf, false),
      K(TrigerA.availFullpress, true),
      K(TrigerA.availHalfpress, true),
      K(Triger.availHandsFree, true),
      K(Triger.availAutopowlevel, true),
      K(Triger.availOneshot, false),
      K(Triger.availChangeStand, false),
      K(Triger.availPrsntmode, false),
      K(Triger.availBluetoothAfteroperation, false),
      K(Light.availType2, false),
      K(Light.availEcoMode, false),
      K(Light.availOnRead, false),
      K(DataMatrix.availReadRect, false),
      K(ImageProcess.availRead, true),
      K(ImageProcess.availImgproc2, false),
      K(Markdig.availBccTrans, true),
      K(Datacmp.availResultTrans, false),
      K(Datacmp.availNewResultTrans, true),
  };
#undef K
  std::set<int> types;
  for (const SETTINGS& s : records) types.insert(s.Head.interfaceType);
  // Compared as a whole set, so between them the four samples must use all three interface types
  // and no other value.
  EXPECT_EQ(types, (std::set<int>{0, 1, 2}));
  for (const Key& k : keys) {
    // Collects the distinct values of one field over all the samples. Seeing both 0 and 1 means
    // that the option is offered by one sample and withheld by another.
    std::set<int> seen;
    for (const SETTINGS& s : records) seen.insert(k.get(s));
    EXPECT_TRUE(seen.count(1)) << k.name << " offered by none";
    if (k.bothWays) {
      EXPECT_TRUE(seen.count(0)) << k.name << " withheld by none";
    }
  }
  // The rectangular Data Matrix without the square one.
  bool rectOnly = false;
  // Both conditions must hold in the same record. Two samples that each meet one of them would not
  // give the pages a rectangular code without the square one.
  for (const SETTINGS& s : records)
    rectOnly |= s.DataMatrix.availReadRect == 1 && s.DataMatrix.availReadSquare == 0;
  EXPECT_TRUE(rectOnly);
}

}  // namespace
}  // namespace tarnel
