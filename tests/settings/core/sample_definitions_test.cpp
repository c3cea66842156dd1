// Every shipped model definition matches the key catalogue and the model list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/family_a/family_a_profile.h"
#include "settings/core/model/definition_damage.h"
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/model/model_definition.h"
#include "settings/core/model/model_key_catalogue.h"
#include "settings/core/model/model_rules.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/strings/string_ids.h"
#include "test_support.h"
#include "tests/support/kit_of.h"

namespace tarnel {
namespace {

// One row of model.dat, reduced to the fields the tests use. The series and version are what the
// family A rules are asked with, and modelName is also the name of the model's .ini file.
struct ModelRow {
  Family family;
  std::string modelName;
  // First letter of the tenth column: U is USB, B is Bluetooth, and another letter is taken as
  // RS-232C.
  char interfaceKind;
  std::string series;   // column 3
  std::string version;  // column 9
};

// The environment variable, when set, wins over the source folder compiled in, so a built test
// program can be run against another source tree.
std::string IniFolder() {
  const char* source = std::getenv("QUORELL_SOURCE_DIR");
  return plat::JoinPath(plat::JoinPath(source ? source : TARNEL_SOURCE_DIR, "data"), "ini");
}

std::string Trim(std::string s) {
  const char* ws = " \t\r\n";
  // For a string of blanks only, find_first_not_of gives npos and everything is erased. The next
  // line then gets npos + 1, which wraps to 0, and erases from 0 in an empty string, so the result
  // is "" and no special case is needed.
  s.erase(0, s.find_first_not_of(ws));
  s.erase(s.find_last_not_of(ws) + 1);
  return s;
}

std::vector<ModelRow> ReadModelList() {
  std::string text;
  // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void. If the
  // file can't be read, the text stays empty and the caller gets no rows.
  EXPECT_TRUE(plat::ReadWholeFile(plat::JoinPath(IniFolder(), "model.dat"), text));
  std::vector<ModelRow> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#' || Trim(line).empty()) continue;
    std::vector<std::string> cols;
    std::istringstream fields(line);
    std::string col;
    // Empty fields are dropped, so several tabs in a row count as one separator and columns may be
    // padded to line up. The indexes below therefore count non-empty fields from 0: cols[2] is
    // column 3 and cols[8] is column 9.
    while (std::getline(fields, col, '\t'))
      if (!Trim(col).empty()) cols.push_back(Trim(col));
    // cols[9] is read below, so a row needs ten fields. A shorter one fails the test and is left
    // out, and the remaining rows are still read.
    if (cols.size() < 10) {
      ADD_FAILURE() << "short model row: " << line;
      continue;
    }
    // Whatever is not exactly "A" or "B" in the second column becomes family D, a misspelt letter
    // included.
    const Family family = cols[1] == "A" ? Family::A : cols[1] == "B" ? Family::B : Family::D;
    rows.push_back({family, cols[4], cols[9][0], cols[2], cols[8]});
  }
  return rows;
}

std::string Upper(std::string s) {
  // toupper is undefined for negative values, which a plain char may hold for bytes above 127,
  // hence the cast to unsigned char first.
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Section and key of every "key=value" line, in file order.
std::vector<std::pair<std::string, std::string>> KeysOf(const std::string& text) {
  // A list and not a map, so that a key written twice shows up twice and the caller can report it.
  std::vector<std::pair<std::string, std::string>> keys;
  std::istringstream lines(text);
  std::string line, section;
  while (std::getline(lines, line)) {
    line = Trim(line);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      // The length is the position of the bracket less one for the opening bracket. In
      // "[SERIALTYPE]" the closing bracket is at 11, so 10 characters are taken from position 1.
      section = line.substr(1, line.find(']') - 1);
      continue;
    }
    // The key ends at the first equals sign, so a value may contain more of them. A line without
    // one is returned whole as a key, which the catalogue lookup then has to recognise.
    keys.push_back({section, Trim(line.substr(0, line.find('=')))});
  }
  return keys;
}

class SampleDefinitions : public testing::CoreFixture {};

TEST_F(SampleDefinitions, EveryModelHasAValidDefinition) {
  const auto models = ReadModelList();
  ASSERT_FALSE(models.empty());
  // A key may have a row per family (another field or another rule).
  std::map<std::string, const ModelKey*> catalogue;
  // Keyed like catalogue, but with the family bits of a key's rows joined by OR. catalogue itself
  // keeps only the last row of a key, so its families field alone could miss a family that an
  // earlier row names.
  std::map<std::string, uint8_t> readBy;
  for (const auto& row : ModelKeyCatalogue()) {
    catalogue[Upper(row.section) + "/" + Upper(row.key)] = &row;
    readBy[Upper(row.section) + "/" + Upper(row.key)] |= row.families;
  }

  // Values met over the whole set of samples. They are checked after the loop, to show that the
  // samples between them exercise both settings and not just one.
  std::set<std::string> scannerCommModes, imageSizes, soundModes, adfScripts;
  bool cradleWithNames = false;
  // The LoadModelDefinition call below is given no folder. The program folder is therefore set to
  // the parent of ini, which is the data folder.
  plat::SetProgramFolderForTests(plat::FolderOf(IniFolder()));
  for (const auto& model : models) {
    SCOPED_TRACE(model.modelName);
    const std::string path = plat::JoinPath(IniFolder(), model.modelName + ".ini");
    std::string text;
    ASSERT_TRUE(plat::ReadWholeFile(path, text));
    const auto doc = plat::IniDocument::Parse(text);
    const FamilyProfile& family = KitOf(model.family).profile;
    EXPECT_EQ(DefinitionDamage(doc, family, std::string(1, model.interfaceKind)), "");

    std::set<std::string> seen;
    for (const auto& [section, key] : KeysOf(text)) {
      const std::string id = Upper(section) + "/" + Upper(key);
      // The names are compared in upper case, so "Type" and "TYPE" in one section count as the
      // same key. insert gives false in second when the name was already there.
      EXPECT_TRUE(seen.insert(id).second) << "key twice: " << id;
      auto it = catalogue.find(id);
      // This must stop the test, because the iterator is dereferenced below and end() has no row
      // to read.
      ASSERT_NE(it, catalogue.end()) << "unknown key " << id;
      EXPECT_TRUE(readBy[id] & family.bit) << id << " is not read by this family";
      const std::string value = doc.GetString(section, key);
      // Names ignore case but these values don't: "on" or an empty value fails as much as an
      // unknown word.
      if (it->second->kind == KeyKind::Switch) {
        EXPECT_TRUE(value == "ON" || value == "OFF") << id;
      }
      if (it->second->kind == KeyKind::OkSwitch) {
        EXPECT_TRUE(value == "OK" || value == "NG") << id;
      }
    }

    SETTINGS s;
    ModelWideValues wide;
    InitSettings(s, KitOf(model.family).profile);
    EXPECT_TRUE(LoadModelDefinition(ui, s, wide, model.modelName, KitOf(model.family).profile));
    // The letter from the model list maps to the number in the record: U to 0, B to 2 and the rest
    // to 1. The loaded definition must arrive at the same link.
    const int expectedType = model.interfaceKind == 'U' ? 0 : model.interfaceKind == 'B' ? 2 : 1;
    EXPECT_EQ(s.Head.interfaceType, expectedType);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(box.shown.empty()) << box.shown.front().text;
    box.shown.clear();

    scannerCommModes.insert(std::to_string(s.Head.scannerCommMode));
    imageSizes.insert(std::to_string(s.Head.imageSizeType));
    soundModes.insert(std::to_string(s.SoundDL.availMode));
    adfScripts.insert(std::to_string(s.Head.availPellux));
    if (s.Head.attachedCradle == 1 && s.Head.cradleName[0] && s.Head.cradleBtModuleName[0])
      cradleWithNames = true;
  }
  plat::SetProgramFolderForTests("");
  // The sets are compared whole, so a missing 0 or 1 fails, and so does an unexpected third value.
  EXPECT_EQ(scannerCommModes, (std::set<std::string>{"0", "1"}));
  EXPECT_GE(imageSizes.size(), 2u);
  EXPECT_EQ(soundModes, (std::set<std::string>{"0", "1"}));
  EXPECT_EQ(adfScripts, (std::set<std::string>{"0", "1"}));
  EXPECT_TRUE(cradleWithNames);
}

// The model list states each model's link, and so does its definition,
// written out or left to its default: where the two differ the definition
// is damaged, told once, and gives none of its values. Every sample, with its
// TYPE line, its [SERIALTYPE] section or its link word changed.
TEST_F(SampleDefinitions, EveryKeyTheModelListStatesAgreesOrTheDefinitionIsDamaged) {
  const std::string folder = testing::MakeScratchFolder().string();
  // Cuts from the start of one text up to, but not including, the next. With "\n[" as the end, the
  // following section keeps its bracket; if the end is not found, the cut runs to the end of the
  // file. The text is taken by value, so the caller's copy stays whole for the other variants.
  const auto remove = [](std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    const size_t end = to.empty() ? std::string::npos : text.find(to, at + from.size());
    return at == std::string::npos ? text
                                   : text.erase(at, end == std::string::npos ? end : end - at);
  };
  // Counts the variants whose link differs from the listed one. An RS-232C model gives 2, from the
  // USB and BLUETOOTH variants. A USB or Bluetooth model gives 4, since dropping the TYPE line or
  // its section also leaves RS-232C. The final check on this number shows that the damaged path
  // really ran.
  int damaged = 0;
  for (const auto& model : ReadModelList()) {
    std::string whole;
    ASSERT_TRUE(plat::ReadWholeFile(plat::JoinPath(IniFolder(), model.modelName + ".ini"), whole));
    const std::string listed(1, model.interfaceKind);
    const std::string word = model.interfaceKind == 'U'   ? "USB"
                             : model.interfaceKind == 'B' ? "BLUETOOTH"
                                                          : "RS-232C";
    // The position is needed for the replacements below, where type + 5 skips the five characters
    // of "TYPE=" and lands on the link word.
    const size_t type = whole.find("TYPE=" + word);
    ASSERT_NE(type, std::string::npos) << model.modelName;
    const struct {
      std::string what, text, link;  // the link the text leaves
    } variants[] = {
        {"as shipped", whole, word},
        {"without its TYPE line", remove(whole, "TYPE=" + word, "\n"), "RS-232C"},
        {"without its [SERIALTYPE] section", remove(whole, "[SERIALTYPE]", "\n["), "RS-232C"},
        {"TYPE=RS-232C", std::string(whole).replace(type + 5, word.size(), "RS-232C"), "RS-232C"},
        {"TYPE=USB", std::string(whole).replace(type + 5, word.size(), "USB"), "USB"},
        {"TYPE=BLUETOOTH", std::string(whole).replace(type + 5, word.size(), "BLUETOOTH"),
         "BLUETOOTH"},
    };
    const FamilyProfile& family = KitOf(model.family).profile;
    for (const auto& v : variants) {
      SCOPED_TRACE(model.modelName + " " + v.what);
      // The expectation comes from comparing two words here, not from the code under test. Both
      // DefinitionDamage and LoadModelDefinition have to give the same answer as this.
      const bool agrees = v.link == word;
      damaged += !agrees;
      EXPECT_EQ(DefinitionDamage(plat::IniDocument::Parse(v.text), family, listed).empty(), agrees);
      // The file keeps the model's name and is overwritten for each variant, because
      // LoadModelDefinition finds it by that name below the folder passed in.
      testing::WriteText(std::filesystem::path(folder) / "ini" / (model.modelName + ".ini"),
                         v.text);
      box.shown.clear();
      SETTINGS s;
      ModelWideValues wide;
      InitSettings(s, family);
      EXPECT_EQ(LoadModelDefinition(ui, s, wide, model.modelName, family, nullptr, folder, listed),
                agrees);
      // Stops the test on a wrong count, so that shown[0] exists when it is read below.
      ASSERT_EQ(box.shown.size(), agrees ? 0u : 1u);
      if (!agrees) {
        EXPECT_EQ(box.shown[0].textId, ids::kModelDefinitionUnreadable);
      }
    }
  }
  EXPECT_GT(damaged, 50);
}

// Family A's samples: every series its rules test, every branch key on in
// some sample, and no sample that turns on two blocks sharing their bytes.
TEST_F(SampleDefinitions, FamilyASamplesCoverTheRulesAndKeepBlocksApart) {
  const ModelRules& rules = FamilyAModelRules();
  // What the family A rules should answer for one sample: whether the extra step applies, whether
  // JPEG is possible, and the help file name, with "" where no file is expected.
  struct Expect {
    const char* modelName;
    bool extraStep, jpeg;
    const char* help;
  };
  const Expect expected[] = {
      {"RV41R09", false, false, "Quorell_2D_RV.chm"},
      {"RV41U10", false, true, "Quorell_2D_RV.chm"},
      {"RV41R12", true, true, "Quorell_2D_RV.chm"},
      {"RV41U16", true, true, "Quorell_2D_RV.chm"},
      {"RV46R10", false, true, "Quorell_2D_RV46.chm"},
      {"RV52B10", true, true, "Quorell_2D_RV.chm"},
      {"WP43R10", false, false, "Quorell_2D_WP.chm"},
      {"WP52U10", true, true, "Quorell_2D_WP52.chm"},
      {"WP53R10", true, true, "Quorell_2D_WP52.chm"},
      {"LM41B10", true, true, "Quorell_2D_LM.chm"},
      {"LM43B10", true, true, "Quorell_2D_LM43.chm"},
      {"LM52U10", true, true, "Quorell_2D_LM52.chm"},
      {"ZE41U10", true, true, "Quorell_2D_LM.chm"},
      {"FJ78R10", true, true, "FJ_Set.chm"},
      {"HN57R10", false, false, ""},
  };
  std::map<std::string, int> onCount;
  // Only a value of exactly 1 counts. A flag and its negation are counted under separate names, so
  // a flag of 0 adds to "KEY off", while an odd value such as 2 adds to neither.
  auto countOn = [&](const char* what, int value) { onCount[what] += value == 1; };
  std::set<std::string> rowsSeen;
  plat::SetProgramFolderForTests(plat::FolderOf(IniFolder()));
  for (const auto& row : ReadModelList()) {
    if (row.family != Family::A) continue;
    SCOPED_TRACE(row.modelName);
    rowsSeen.insert(row.modelName);
    SETTINGS s;
    ModelWideValues wide;
    InitSettings(s, FamilyAProfile());
    ASSERT_TRUE(LoadModelDefinition(ui, s, wide, row.modelName, FamilyAProfile()));

    // The user code marks share their bytes with these blocks.
    const bool sharedBlocks = s.OutPut.availRead || s.OutData.availRead || s.LightLED.availRead ||
                              s.ReadMode.availRead || s.Filter.availRead || s.ADChange.availRead;
    // Either side may be on alone. With both on, the same bytes would have to hold the values of
    // two blocks at once.
    EXPECT_FALSE(s.Markdig.availUserselect && sharedBlocks);
    // On these series the special USB times sit where the DPM bytes are.
    const bool dpm = s.Expctrl.availExpctrlEna || s.Binary.availBinaryEna ||
                     s.DpmRdMd.availRdmddpmEna || s.DpmFilter.availDpmfilter ||
                     s.ProLight.availDoomlight || s.ProLight.availRinglight;
    if (rules.In(a_rule::kSpecialUsbLateTimes, row.series)) {
      EXPECT_FALSE(s.SpUsb.availMode && dpm);
    }

    for (const Expect& e : expected) {
      if (row.modelName != e.modelName) continue;
      // This rule is asked with the version in both places, the next one with series and version,
      // and the help file with the series alone.
      EXPECT_EQ(rules.In(a_rule::kExtraIdentStep, row.version, row.version), e.extraStep);
      EXPECT_EQ(rules.In(a_rule::kJpegCapable, row.series, row.version), e.jpeg);
      EXPECT_EQ(rules.Answer(a_rule::kHelpFile, row.series), e.help);
    }
    countOn("KEY", s.Head.availKey);
    countOn("KEY off", !s.Head.availKey);
    countOn("UO", s.Head.availUo);
    countOn("OCR off", !s.Head.availOcr);
    countOn("CODE93+ off", !s.Head.availCode93Plus);
    countOn("RSS_CMPS_SCRT off", !s.FamilyA.availRssCmpsScrt);
    countOn("BLUETOOTH_SSP_HID", s.Serial.availBluetoothSspHid);
    countOn("BLUETOOTH_LOCALDEVICEID", s.Serial.availBluetoothLocaldeviceid);
    countOn("1200BPS", s.Serial.avail1200bps);
    countOn("2400BPS", s.Serial.avail2400bps);
    countOn("4800BPS off", !s.Serial.avail4800bps);
    countOn("UTF", s.Keyboard.availUtf);
    countOn("CZECH", s.Keyboard.availCzech);
    countOn("PACKETSENDINTERVAL", s.Keyboard.availPacketsendinterval);
    countOn("ADF_SCRIPT", s.Head.availPellux);
    countOn("ADF_SCRIPT off", !s.Head.availPellux);
    countOn("CTRL_SHIFT_S", s.Head.availCtrlShiftS);
    countOn("SOUND_DL", s.SoundDL.availMode);
    countOn("AREA", s.DcdTestMode.availArea);
    countOn("MAGIC_READCODEUPCEAN off", !s.FamilyA.availMagicReadcodeupcean);
    // A combined case: one sample must have a DPM block, the shutter speed flag and a nonzero
    // image process selection on together. Separate samples for the three would not count.
    countOn("DPM and exposure", dpm && s.ExpsrCtrlA.availShutterspd && s.ImageProcess.select);
    countOn("user code marks", s.Markdig.availUserselect);
    countOn("WVGA", s.Head.imageSizeType);
    countOn("lean HN57", rules.In(a_rule::kLeanHn57, row.series) && !s.Triger.availMode);
    countOn("RS-232C", s.Head.interfaceType == 1);
    countOn("USB", s.Head.interfaceType == 0);
    countOn("Bluetooth", s.Head.interfaceType == 2);
  }
  plat::SetProgramFolderForTests("");
  for (const Expect& e : expected) EXPECT_TRUE(rowsSeen.contains(e.modelName)) << e.modelName;
  // With the loop above this makes both sets equal: no expected sample is missing from the list,
  // and a family A row added to model.dat fails here until it gets its line in expected.
  EXPECT_EQ(rowsSeen.size(), std::size(expected));
  // The names must be spelt as in the countOn calls. A name that was not counted is created with 0
  // by the lookup and fails.
  for (const char* what : {"KEY",
                           "KEY off",
                           "UO",
                           "OCR off",
                           "CODE93+ off",
                           "RSS_CMPS_SCRT off",
                           "BLUETOOTH_SSP_HID",
                           "BLUETOOTH_LOCALDEVICEID",
                           "1200BPS",
                           "2400BPS",
                           "4800BPS off",
                           "UTF",
                           "CZECH",
                           "PACKETSENDINTERVAL",
                           "ADF_SCRIPT",
                           "ADF_SCRIPT off",
                           "CTRL_SHIFT_S",
                           "SOUND_DL",
                           "AREA",
                           "MAGIC_READCODEUPCEAN off",
                           "DPM and exposure",
                           "user code marks",
                           "WVGA",
                           "lean HN57",
                           "RS-232C",
                           "USB",
                           "Bluetooth"})
    EXPECT_GE(onCount[what], 1) << what;
}

}  // namespace
}  // namespace tarnel
