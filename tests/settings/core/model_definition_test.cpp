/*
 * Checks how a model's definition, an ini text of sections and keys, becomes the availability
 * switches, names and numbers of a settings record. The key catalogue drives the broad checks, so
 * a new row is covered without a test of its own. Tests of single values parse text in memory and
 * apply it directly, while those at the end write real files and go through the loader, which also
 * judges whether a file is whole. Messages are collected in the fixture's box rather than shown.
 * Tests that redirect the program folder have to set it back when they finish.
 */
#include "settings/core/model/model_definition.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "platform/files.h"
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/model/definition_damage.h"
#include "settings/core/model/model_key_catalogue.h"
#include "settings/core/model/profile_index.h"
#include "settings/core/record/init_settings.h"
#include "test_support.h"
#include "tests/support/damaged_definitions.h"
#include "tests/support/kit_of.h"

namespace tarnel {
namespace {

using testing::CoreFixture;

// [SECTION] KEY -> avail<Key>: cut at non-alphanumerics, "+" is the piece PLUS.
std::string CamelName(std::string key) {
  // READ_ADDON2 is cut into READ and ADDON2 and comes out as availReadAddon2. Digits count as part
  // of a piece.
  std::string out, piece;
  // Adds the collected piece with its first letter in upper case and the rest in lower case. An
  // empty piece adds nothing, so two separators in a row do no harm.
  auto flush = [&] {
    for (size_t i = 0; i < piece.size(); ++i)
      out += i == 0 ? static_cast<char>(std::toupper(static_cast<unsigned char>(piece[i])))
                    : static_cast<char>(std::tolower(static_cast<unsigned char>(piece[i])));
    piece.clear();
  };
  for (char c : key) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      piece += c;
    } else {
      flush();
      // The piece before the plus is already flushed, so PLUS becomes a word of its own: A+B gives
      // availAPlusB.
      if (c == '+') piece = "PLUS", flush();
    }
  }
  // The last piece has no separator after it to flush it.
  flush();
  return "avail" + out;
}

// The switches family D reads; the others' keys have tests of their own.
std::vector<const ModelKey*> Switches() {
  // Only switches whose field is an avail member are kept, because the naming rule and the 0 or 1
  // checks below hold for those alone. The pointers refer to the catalogue's own rows.
  std::vector<const ModelKey*> rows;
  for (const auto& row : ModelKeyCatalogue())
    if (row.kind == KeyKind::Switch && (row.families & kFamilyD) &&
        std::string(row.field).find(".avail") != std::string::npos)
      rows.push_back(&row);
  return rows;
}

// Each read starts from a new record, but the wide values belong to the fixture and carry over
// from one read to the next within a test.
class ModelDefinition : public CoreFixture {
 protected:
  // Applies the text without the loader's check for damage. Values that the loader would refuse,
  // such as a switch set to On, can therefore be tried here to see what they turn into.
  SETTINGS Read(const std::string& text, Family family = Family::D) {
    SETTINGS s;
    // The starting values are family D's whichever family is asked for. The family chooses only
    // which keys are then applied.
    InitSettings(s, FamilyDProfile());
    ApplyModelDefinition(ui, plat::IniDocument::Parse(text), s, wide, KitOf(family).profile);
    return s;
  }
  // A row can cover several bytes, so i has to stay below row.bytes.count.
  static uint8_t Byte(SETTINGS& s, const ModelKey& row, int i = 0) { return row.bytes.get(s)[i]; }
  ModelWideValues wide;
};

// Ties each key to its field by name, so a row that points at the wrong member fails.
// BLUETOOTH_SSP, for instance, has to set a member called availBluetoothSsp.
TEST_F(ModelDefinition, CatalogueHasEveryKeyOnceWithTheNamingRule) {
  std::set<std::pair<std::string, std::string>> keys;
  std::set<std::string> sections, fields;
  // Keys whose field does not follow from the key's name. Each is listed with the full field it
  // must set, so an exception is checked as strictly as the rule.
  const std::map<std::string, std::string> exceptions = {
      {"ADF_SCRIPT/ADF_SCRIPT", "Head.availPellux"},
      {"COMPOSITE_UPC/EAN/READ", "Composite.availReadUpcean"},
      {"COMPOSITE_EAN128/READ", "Composite.availReadEan128"},
      {"COMPOSITE_RSS/READ", "Composite.availReadRss"},
      {"CARDRESET/TIME", "Read2prevent.availCardResetTime"},
      {"ADDFUNC2/MODE", "Head.availAddFunc2"}};
  for (const ModelKey* row : Switches()) {
    keys.insert({row->section, row->key});
    sections.insert(row->section);
    std::string field = row->field;
    EXPECT_TRUE(fields.insert(field).second) << "two keys set " << field;
    auto ex = exceptions.find(std::string(row->section) + "/" + row->key);
    if (ex != exceptions.end()) {
      EXPECT_EQ(field, ex->second);
    } else {
      // Only the part after the dot is compared, because the record's name does not follow from
      // the key.
      EXPECT_EQ(field.substr(field.find('.') + 1), CamelName(row->key))
          << row->section << " " << row->key;
    }
    EXPECT_TRUE(row->families & kFamilyD);
  }
  // Exact totals, so adding or dropping a family D switch or section means changing them here too.
  EXPECT_EQ(keys.size(), 495u);
  EXPECT_EQ(sections.size(), 77u);
}

// The reader's look-up table must answer exactly like the profile module.
TEST(ProfileIndex, AnswersLikeTheProfileModule) {
  // The text gathers awkward forms: a key before any section, spaces inside the brackets, a
  // section and a key that appear twice, both kinds of quotes, a quote left open, a bracket left
  // open and a line without a name.
  const std::string text =
      "top=1\r\n[ Code128 ]\r\nREAD = \"ON\" \r\n; READ=OFF\r\nread=OFF\r\n  fnc1\t=\tOFF\r\n"
      "[broken\r\nUSERFNC1='ON'\r\n[CODE128]\r\nMAX=ON\r\n[Empty]\r\nKEY=\r\nnoequals\r\n"
      "[QR]\r\n=nokey\r\nREAD=\"ON\r\n";
  const auto doc = plat::IniDocument::Parse(text);
  const ProfileIndex index(doc);
  const std::pair<const char*, const char*> probes[] = {{"CODE128", "READ"},
                                                        {"code128", "fnc1"},
                                                        {"CODE128", "USERFNC1"},
                                                        {"CODE128", "MAX"},
                                                        {"Empty", "KEY"},
                                                        {"Empty", "noequals"},
                                                        {"QR", ""},
                                                        {"QR", "READ"},
                                                        {"", "top"},
                                                        {"broken", "USERFNC1"},
                                                        {"NONE", "READ"}};
  // No answer is spelled out here. Whatever the profile module returns is right, so a change to
  // its parsing needs the same change in the index.
  for (auto [section, key] : probes)
    EXPECT_EQ(index.Find(section, key), doc.Find(section, key)) << section << "/" << key;
  // Also asks for each catalogue key, which covers the answer for keys the text does not hold.
  for (const auto& row : ModelKeyCatalogue())
    EXPECT_EQ(index.Find(row.section, row.key), doc.Find(row.section, row.key));
}

TEST_F(ModelDefinition, MissingKeysTakeTheirDefaults) {
  // An empty text has no keys, so every value below is a default.
  SETTINGS s = Read("");
  for (const ModelKey* row : Switches()) {
    const uint8_t expected = std::string(row->defaultText) == "ON" ? 1 : 0;
    for (int i = 0; i < row->bytes.count; ++i) EXPECT_EQ(Byte(s, *row, i), expected) << row->field;
  }
  // Compared as bytes because the padding counts: four letters, three spaces and the closing zero.
  // The two names after it are not padded.
  EXPECT_EQ(std::memcmp(s.Head.machineName, "WP62   \0", 8), 0);
  EXPECT_STREQ(s.Head.rewriteName, "WP62");
  EXPECT_STREQ(s.Head.helpName, "WP62");
  EXPECT_STREQ(s.Head.cradleName, "");
  EXPECT_EQ(s.Head.interfaceType, 1);
  EXPECT_EQ(s.Head.imageSizeType, 0);
  EXPECT_EQ(s.Head.scannerCommMode, 1);
  EXPECT_EQ(s.Head.availScannerCommPara, 1);
  EXPECT_EQ(s.Head.availScannerCommId, 1);
  EXPECT_EQ(s.Head.attachedCradle, 0);
  EXPECT_EQ(s.SoundDL.maxFileSize, 0);
  EXPECT_EQ(wide.SoundDeviceWord[0], "Beeper");
  EXPECT_EQ(wide.SoundDeviceWord[1], "BEEPER");
  EXPECT_EQ(wide.SoundDeviceWord[2], "beeper");
  EXPECT_FALSE(wide.CompressSettingCodes);
  EXPECT_TRUE(box.shown.empty());
}

// Every switch key reaches its own field: write the opposite of every default.
TEST_F(ModelDefinition, EverySwitchKeySetsItsField) {
  // Lines are grouped by section first, so each section's header is written just once.
  std::map<std::string, std::string> bySection;
  for (const ModelKey* row : Switches())
    bySection[row->section] +=
        std::string(row->key) + "=" + (std::string(row->defaultText) == "ON" ? "OFF" : "ON") + "\n";
  std::string text;
  for (const auto& [section, lines] : bySection) text += "[" + section + "]\n" + lines;
  SETTINGS s = Read(text);
  for (const ModelKey* row : Switches()) {
    // The expected value is the reverse of the default, so a switch whose key is not read stays as
    // it was and fails.
    const uint8_t expected = std::string(row->defaultText) == "ON" ? 0 : 1;
    for (int i = 0; i < row->bytes.count; ++i) EXPECT_EQ(Byte(s, *row, i), expected) << row->field;
  }
  EXPECT_EQ(box.shown.size(), 2u);  // both conflicting pairs are on now
}

TEST_F(ModelDefinition, OnlyExactOnSwitchesOn) {
  // Spaces around the word are dropped before the comparison, so " ON " counts. A difference in
  // case does not, and neither does the number 1.
  for (auto [value, expected] : std::vector<std::pair<std::string, int>>{
           {"ON", 1}, {"on", 0}, {"On", 0}, {"1", 0}, {"", 0}, {" ON ", 1}}) {
    SETTINGS s = Read("[CODE128]\nREAD=" + value + "\nUSERFNC1=" + value + "\n");
    EXPECT_EQ(s.Code128.availRead, expected) << value;
    EXPECT_EQ(s.Code128.availUserfnc1, expected) << value;
  }
  // Section and key names are not case-sensitive.
  EXPECT_EQ(Read("[code128]\nread=OFF\n").Code128.availRead, 0);
}

TEST_F(ModelDefinition, OneSectionLeavesEveryOtherDefault) {
  // The switches left out include defaults of both kinds, so neither clearing nor setting the
  // whole record would pass.
  SETTINGS s = Read("[CODE128]\nREAD=OFF\n");
  EXPECT_EQ(s.Code128.availRead, 0);
  EXPECT_EQ(s.Code128.availUserfnc1, 0);
  EXPECT_EQ(s.Code128.availFnc1, 1);
  EXPECT_EQ(s.Standard.availRead, 0);
  EXPECT_EQ(s.Bluetooth.availBluetoothSsp, 1);
}

TEST_F(ModelDefinition, MultiByteAndSplitKeys) {
  // One key fills every byte of an array field. Both directions are tried for BLOCK_NUM, so its
  // default cannot explain the result.
  SETTINGS on = Read("[STACKED]\nBLOCK_NUM=ON\n[DECODE]\nDECOP3=ON\n");
  for (uint8_t b : on.Stacked.availBlockNum) EXPECT_EQ(b, 1);
  for (uint8_t b : on.Decode.availDecop3) EXPECT_EQ(b, 1);
  SETTINGS off = Read("[STACKED]\nBLOCK_NUM=OFF\n[USB_REMOTEWAKEUP]\nREMOTE_WAKEUP=OFF\n");
  for (uint8_t b : off.Stacked.availBlockNum) EXPECT_EQ(b, 0);
  // A single REMOTE_WAKEUP line has to be seen in two records, the keyboard's and the serial
  // line's.
  EXPECT_EQ(off.Keyboard.availRemoteWakeup, 0);
  EXPECT_EQ(off.Serial.availRemoteWakeup, 0);
  // Switching off one add-on length must leave the other length and the main symbology on.
  SETTINGS addon = Read("[UPC/EAN]\nREAD_ADDON2=OFF\n");
  EXPECT_EQ(addon.UpceanAddon.availReadAddon2, 0);
  EXPECT_EQ(addon.UpceanAddon.availReadAddon5, 1);
  EXPECT_EQ(addon.Upcean.availReadUpcean, 1);
}

TEST_F(ModelDefinition, HeadNamesArePaddedAndAlwaysTerminated) {
  SETTINGS ab = Read("[SCANNERTYPE]\nMACHINENAME=AB\n");
  // Two letters are filled up with five spaces to seven characters, and the zero follows.
  EXPECT_EQ(std::memcmp(ab.Head.machineName, "AB     \0", 8), 0);
  // Eight letters fit without padding, so the closing zero stands in a ninth byte.
  SETTINGS eight = Read("[SCANNERTYPE]\nMACHINENAME=ABCDEFGH\n");
  EXPECT_STREQ(eight.Head.machineName, "ABCDEFGH");
  // Too long for the field: cut, and the field keeps its end.
  SETTINGS longName = Read(
      "[SCANNERTYPE]\nMACHINENAME=ABCDEFGHIJ\nREWRITE=REWRITE-NAME-LONG\n"
      "CRADLE_NAME=CRADLE-NAME\nHELP=\nCRADLE_BTMODULE_REWRITE_NAME=MOD\n");
  EXPECT_STREQ(longName.Head.machineName, "ABCDEFGH");
  // The limits differ: this name keeps ten characters, while the machine and cradle names keep
  // eight.
  EXPECT_STREQ(longName.Head.rewriteName, "REWRITE-NA");
  EXPECT_STREQ(longName.Head.cradleName, "CRADLE-N");
  // A key written with no value gives the same name as a missing key.
  EXPECT_STREQ(longName.Head.helpName, "WP62");
  EXPECT_STREQ(longName.Head.cradleBtModuleRewriteName, "MOD");
}

TEST_F(ModelDefinition, WordsNumbersAndSoundDevice) {
  // Only the exact words USB and BLUETOOTH change the link. Anything else, lower case included,
  // falls back to 1, the value of RS232C.
  for (auto [word, type] : std::vector<std::pair<std::string, int>>{
           {"RS232C", 1}, {"usb", 1}, {"", 1}, {"USB", 0}, {"BLUETOOTH", 2}, {"Bluetooth", 1}})
    EXPECT_EQ(Read("[SERIALTYPE]\nTYPE=" + word + "\n").Head.interfaceType, type) << word;
  for (auto [word, type] :
       std::vector<std::pair<std::string, int>>{{"VGA", 0}, {"WVGA", 1}, {"SVGA", 2}, {"XGA", 0}})
    EXPECT_EQ(Read("[IMG_SIZE]\nTYPE=" + word + "\n").Head.imageSizeType, type) << word;
  // The leading digits are taken and the rest is ignored, so 12kB gives 12 and a text without a
  // number gives 0.
  for (auto [text, size] : std::vector<std::pair<std::string, int>>{
           {"65536", 65536}, {"", 0}, {"abc", 0}, {"12kB", 12}, {"+7", 7}})
    EXPECT_EQ(Read("[SOUND_DL]\nSIZE=" + text + "\n").SoundDL.maxFileSize, size) << text;
  SETTINGS comm = Read("[SCANNER_COMM]\nMODE=0\nPARA=NG\nID=OK\n");
  EXPECT_EQ(comm.Head.scannerCommMode, 0);
  EXPECT_EQ(comm.Head.availScannerCommPara, 0);
  EXPECT_EQ(comm.Head.availScannerCommId, 1);
  // The record returned is not needed, since these two keys are stored in the wide values.
  Read("[BEEPER/LED/VIBRATOR]\nSPEAKERON=ON\n[FUNCTION]\nCOMPRESSQR=ON\n");
  EXPECT_EQ(wide.SoundDeviceWord[0], "Speaker");
  EXPECT_EQ(wide.SoundDeviceWord[2], "speaker");
  EXPECT_TRUE(wide.CompressSettingCodes);
  // The words are chosen during a read, so the language has to change before the text is read
  // again.
  SetLanguage(plat::Language::Japanese);
  Read("[BEEPER/LED/VIBRATOR]\nSPEAKERON=ON\n");
  EXPECT_EQ(wide.SoundDeviceWord[0], "スピーカー");
}

TEST_F(ModelDefinition, ConsistencyErrorsAreShownOnceAndKeepBothBytes) {
  SETTINGS s = Read(
      "[MAGIC_KEY]\nBLUETOOTH_SLAVEMODETRANSITION=ON\nBLUETOOTH_AFTEROPERATION=ON\n"
      "[BATTERY]\nCHK_BATTERY=ON\nDISP_BATTERY=ON\n");
  // Stops the test here if a message is absent, because the next lines index the list.
  ASSERT_EQ(box.shown.size(), 2u);
  EXPECT_NE(box.shown[0].text.find("Bluetoothスレーブモード遷移"), std::string::npos);
  EXPECT_NE(box.shown[1].text.find("電池残量表示方法"), std::string::npos);
  EXPECT_EQ(box.shown[0].icon, plat::MsgIcon::Stop);
  // The conflict is only reported. Neither switch of a pair is turned off to settle it.
  EXPECT_EQ(s.Magickey.availBluetoothSlavemodetransition, 1);
  EXPECT_EQ(s.Magickey.availBluetoothAfteroperation, 1);
  EXPECT_EQ(s.Battery.availChkBattery, 1);
  EXPECT_EQ(s.Battery.availDispBattery, 1);
}

TEST_F(ModelDefinition, ReadingSubjectSwitchesPreprocessingOff) {
  // MODE=ON is overridden when the reading subject is available. The second line shows that the
  // same key works without it.
  EXPECT_EQ(Read("[READTARGET]\nREAD=ON\n[PREPROCESS]\nMODE=ON\n").PreProcess.availMode, 0);
  EXPECT_EQ(Read("[READTARGET]\nREAD=OFF\n[PREPROCESS]\nMODE=ON\n").PreProcess.availMode, 1);
}

TEST_F(ModelDefinition, ReadingTwiceGivesTheSameRecord) {
  const std::string text = "[SCANNERTYPE]\nMACHINENAME=NV41\n[QR]\nSPQR=ON\n[SOUND_DL]\nMODE=ON\n";
  SETTINGS a = Read(text), b = Read(text);
  // All bytes are compared, padding between members included, so initialising has to give each of
  // them a fixed value.
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

TEST_F(ModelDefinition, FamilyAReadsOnlyItsKeys) {
  // Set beforehand, so the false expected below proves that the read resets it rather than leaving
  // it alone.
  wide.CompressSettingCodes = true;
  SETTINGS s = Read(
      "[SCANNERTYPE]\nMACHINENAME=TLA\n[BLUETOOTH]\nBLUETOOTH_SSP=ON\n[CODE128]\nREAD=OFF\n"
      "[BEEPER/LED/VIBRATOR]\nSPEAKERON=ON\n[FUNCTION]\nCOMPRESSQR=ON\n",
      Family::A);
  EXPECT_EQ(wide.SoundDeviceWord[0], "Beeper");  // library values not read take their defaults
  EXPECT_FALSE(wide.CompressSettingCodes);
  EXPECT_STREQ(s.Head.machineName, "");         // no names in family A
  EXPECT_EQ(s.Bluetooth.availBluetoothSsp, 0);  // section not read: stays as initialised
  EXPECT_EQ(s.Code128.availRead, 0);
  EXPECT_EQ(s.Code128.availFnc1, 1);
  // Family B reads the machine name, padded as in family D, but IAP2=ON has no effect there.
  SETTINGS b = Read("[SCANNERTYPE]\nMACHINENAME=SQB\n[BLUETOOTH]\nBLUETOOTH_IAP2=ON\n", Family::B);
  EXPECT_EQ(std::memcmp(b.Head.machineName, "SQB    \0", 8), 0);
  EXPECT_EQ(b.Bluetooth.availBluetoothSsp, 1);
  EXPECT_EQ(b.Bluetooth.availBluetoothIap2, 0);
}

TEST_F(ModelDefinition, MissingFileAndBadModelNamesAreReported) {
  auto dir = testing::MakeScratchFolder();
  // The loader looks for the model's name plus .ini in the ini folder under this one.
  plat::SetProgramFolderForTests(dir.string());
  testing::WriteText(dir / "ini" / "NV1.ini", "[SERIALTYPE]\nTYPE=USB\n");
  SETTINGS s;
  InitSettings(s, FamilyDProfile());
  EXPECT_TRUE(LoadModelDefinition(ui, s, wide, "NV1", FamilyDProfile()));
  EXPECT_EQ(s.Head.interfaceType, 0);
  EXPECT_TRUE(box.shown.empty());

  // A model without a file, a name that climbs out of the folder, an empty name and one with a
  // subfolder all have to fail alike, with one error message each.
  for (std::string name : {"NV2", "../NV1", "", "a/b"}) {
    box.shown.clear();
    InitSettings(s, FamilyDProfile());
    // Set to the USB value first, so the 1 expected after the failed load must come from the
    // defaults.
    s.Head.interfaceType = 0;
    EXPECT_FALSE(LoadModelDefinition(ui, s, wide, name, FamilyDProfile())) << name;
    ASSERT_EQ(box.shown.size(), 1u) << name;
    EXPECT_EQ(box.shown[0].kind, plat::MsgKind::Error);
    EXPECT_EQ(s.Head.interfaceType, 1);  // the defaults still fill the record
  }
  plat::SetProgramFolderForTests("");
}

// A file that is there but is no definition is reported as such.
TEST_F(ModelDefinition, FileThatIsNoDefinitionIsReportedAsSuch) {
  auto dir = testing::MakeScratchFolder();
  plat::SetProgramFolderForTests(dir.string());
  // The zero bytes come from a counted string, because a plain literal would end at the first of
  // them.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"not text", "[SERIALTYPE]\nTYPE=USB\n" + std::string(3, '\0') + "\x01\x02"},
      {"no section", "TYPE=USB\n"},
  };
  for (const auto& c : cases) {
    testing::WriteText(dir / "ini" / "BAD.ini", c.text);
    box.shown.clear();
    SETTINGS s;
    InitSettings(s, FamilyDProfile());
    // Starts as the opposite of what is expected, here and in the missing-file case below, so the
    // loader has to write the flag both ways.
    bool unreadable = false;
    EXPECT_FALSE(LoadModelDefinition(ui, s, wide, "BAD", FamilyDProfile(), &unreadable)) << c.what;
    EXPECT_TRUE(unreadable) << c.what;
    ASSERT_EQ(box.shown.size(), 1u) << c.what;
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the message.
    EXPECT_EQ(box.shown[0].text.rfind("The model definition file cannot be read as one.", 0), 0u)
        << box.shown[0].text;
    EXPECT_NE(box.shown[0].text.find("BAD.ini"), std::string::npos);
  }
  bool unreadable = true;
  SETTINGS s;
  InitSettings(s, FamilyDProfile());
  // A missing file also returns false. The flag is what lets a caller tell it from a file that is
  // there but unreadable.
  EXPECT_FALSE(LoadModelDefinition(ui, s, wide, "MISSING", FamilyDProfile(), &unreadable));
  EXPECT_FALSE(unreadable);
  plat::SetProgramFolderForTests("");
}

// Families A and B read a file that is no definition, or none at all, as one
// without keys: every default. A file that is no definition is reported in
// every family, a missing one in family D only.
TEST_F(ModelDefinition, FileThatIsNoDefinitionByFamily) {
  auto dir = testing::MakeScratchFolder();
  plat::SetProgramFolderForTests(dir.string());
  auto forms = testing::DamagedDefinitionForms();
  // Absence is added as one more form, recognised by its name. Its empty text is not written to
  // disk.
  forms.emplace_back("missing", std::string());
  for (const auto& [form, text] : forms) {
    const bool missing = std::string_view(form) == "missing";
    // The file of the form before is still there and has to go, or this round would read that one
    // instead.
    if (missing)
      std::filesystem::remove(dir / "ini" / "BAD.ini");
    else
      testing::WriteText(dir / "ini" / "BAD.ini", text);
    for (Family family : {Family::D, Family::A, Family::B}) {
      const FamilyProfile& profile = KitOf(family).profile;
      SCOPED_TRACE(std::string(form) + " in family " + profile.letter);
      box.shown.clear();
      SETTINGS s;
      InitSettings(s, profile);
      s.Head.interfaceType = 0;
      bool unreadable = false;
      // The result is false in every family, even where a missing file brings no message.
      EXPECT_FALSE(LoadModelDefinition(ui, s, wide, "BAD", profile, &unreadable));
      EXPECT_EQ(s.Head.interfaceType, 1);  // the default, not the file's USB
      EXPECT_EQ(unreadable, !missing);
      // The condition groups as (not missing or family D), then 1 or 0. A missing file gives one
      // message in family D and none in A or B, while a damaged one gives one in each.
      EXPECT_EQ(box.shown.size(), !missing || family == Family::D ? 1u : 0u);
    }
  }
  plat::SetProgramFolderForTests("");
}

// A file that writes a key's default out is whole: every key's set holds the
// default the key takes in each family that reads it.
TEST_F(ModelDefinition, EveryValueSetHoldsItsKeysDefault) {
  // If a default were not among a key's accepted values, a file spelling out that default would be
  // refused as damaged. The default is looked up per family because it may differ between them.
  for (const ModelKey& row : ModelKeyCatalogue())
    for (uint8_t bit : {kFamilyD, kFamilyA, kFamilyB})
      if (row.families & bit) {
        EXPECT_TRUE(ValueFits(row, DefaultTextOf(row, bit))) << row.section << " " << row.key;
      }
}

// A file that reads but holds a line, a name or a value its family cannot
// take is damaged: told as a file that is no definition, and read as none.
// What the profile functions read alike is whole.
TEST_F(ModelDefinition, DamagedByALineANameOrAValue) {
  auto dir = testing::MakeScratchFolder();
  plat::SetProgramFolderForTests(dir.string());
  // Some strings are split after a hex escape, since the escape would otherwise take in the hex
  // digits that follow it, as in \x01 before 41. The whole cases mark the limits of the check: a
  // value is not judged if its key belongs to another family, and an empty SIZE passes where an
  // empty TYPE does not.
  const struct {
    Family family;
    const char* what;
    std::string text;
    bool damaged;
  } cases[] = {
      {Family::D, "link word", "[SERIALTYPE]\nTYPE=U5B\n", true},
      {Family::A, "link word in lower case", "[SERIALTYPE]\nTYPE=usb\n", true},
      {Family::B, "link word left out", "[SERIALTYPE]\nTYPE=\n", true},
      {Family::D, "switch", "[SERIALTYPE]\nTYPE=USB\n[FUNCTION]\nKEY=On\n", true},
      {Family::A, "switch left out", "[SERIALTYPE]\nTYPE=USB\n[FUNCTION]\nKEY=\n", true},
      {Family::B, "OK switch", "[SCANNER_COMM]\nPARA=YES\n", true},
      {Family::D, "image size", "[IMG_SIZE]\nTYPE=XGA\n", true},
      {Family::A, "image size of family D", "[IMG_SIZE]\nTYPE=SVGA\n", true},
      {Family::B, "number", "[SOUND_DL]\nSIZE=64k\n", true},
      {Family::D, "integer", "[SCANNER_COMM]\nMODE=l\n", true},
      {Family::D, "name with a control byte",
       "[SCANNERTYPE]\nMACHINENAME=NV\x01"
       "41\n",
       true},
      {Family::B, "name with a garbled byte",
       "[SCANNERTYPE]\nMACHINENAME=SQ\xB5"
       "12\n",
       true},
      {Family::D, "garbled section",
       "[SERIALTYPE]\nTYPE=USB\n[SER\xA9"
       "AL]\nBPS=ON\n",
       true},
      {Family::A, "garbled key",
       "[SERIALTYPE]\nTY\xD0"
       "E=USB\n",
       true},
      {Family::B, "garbled '='", "[SERIALTYPE]\nTYPE\xA1USB\n", true},
      {Family::D, "section without ']'", "[SERIALTYPE]\nTYPE=USB\n[FUNCTION\nKEY=ON\n", true},
      {Family::A, "key before every section", "TYPE=USB\n[SERIALTYPE]\nTYPE=USB\n", true},
      {Family::A, "key on its section's line",
       "[SERIALTYPE]\nTYPE=USB\n[CODE_ID/CODE_LEN]XUSERSELECT=OFF\n", true},
      {Family::D, "key on its section's line, its name whole", "[SERIALTYPE]TYPE=USB\n", true},
      {Family::D, "words, numbers, names and comments",
       "; \xE3\x82\xB3\xE3\x83\xA1\xE3\x83\xB3\xE3\x83\x88\r\n\r\n[SERIALTYPE]\r\nTYPE = "
       "\"USB\"\r\n"
       "[SOUND_DL]\r\nSIZE=\r\n[SCANNERTYPE]\r\nMACHINENAME=NV 41\r\n[FUNCTION]\r\nKEY=OFF\r\n",
       false},
      {Family::A, "a key of another family, in its own words",
       "[SERIALTYPE]\nTYPE=BLUETOOTH\n[FUNCTION]\nPY62CSMODE=maybe\n", false},
      {Family::B, "names in any case",
       "[serialtype]\ntype=BLUETOOTH\n[Scanner_Comm]\nMode=0\nID=NG\n", false},
      {Family::A, "a note after a section's name",
       "[SERIALTYPE] ; the link\nTYPE=USB\n[CODE_ID/CODE_LEN]\t\nUSERSELECT=OFF\n", false},
  };
  for (const auto& c : cases) {
    const FamilyProfile& profile = KitOf(c.family).profile;
    SCOPED_TRACE(std::string(c.what) + " in family " + profile.letter);
    testing::WriteText(dir / "ini" / "BAD.ini", c.text);
    // The check is asked directly first and then through the loader, so a failure shows which of
    // the two went wrong.
    EXPECT_EQ(DefinitionDamage(plat::IniDocument::Parse(c.text), profile).empty(), !c.damaged);
    box.shown.clear();
    SETTINGS s;
    InitSettings(s, profile);
    // Starts as the wrong answer, so a loader that does not set the flag fails in every case.
    bool damaged = !c.damaged;
    EXPECT_EQ(LoadModelDefinition(ui, s, wide, "BAD", profile, &damaged), !c.damaged);
    EXPECT_EQ(damaged, c.damaged);
    // A whole file has to load without any message, and the checks on the damage message do not
    // apply to it.
    if (!c.damaged) {
      EXPECT_TRUE(box.shown.empty());
      continue;
    }
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text.rfind("The model definition file cannot be read as one.", 0), 0u);
    EXPECT_NE(box.shown[0].text.find("BAD.ini"), std::string::npos);
    // One bad line discards the good ones as well. In the switch case TYPE=USB is correct and
    // would give 0, but KEY=On spoils the file and the link stays at 1.
    EXPECT_EQ(s.Head.interfaceType, 1) << "every default, none of the file's values";
  }
  plat::SetProgramFolderForTests("");
}

}  // namespace
}  // namespace tarnel
