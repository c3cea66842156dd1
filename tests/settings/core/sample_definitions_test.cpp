// Every shipped model definition matches the key catalogue and the model list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/model/model_definition.h"
#include "settings/core/model/model_key_catalogue.h"
#include "settings/core/record/init_settings.h"
#include "test_support.h"

namespace tarnel {
namespace {

struct ModelRow {
  Family family;
  std::string modelName;
  char interfaceKind;
};

std::string IniFolder() {
  const char* source = std::getenv("QUORELL_SOURCE_DIR");
  return plat::JoinPath(plat::JoinPath(source ? source : TARNEL_SOURCE_DIR, "data"), "ini");
}

std::string Trim(std::string s) {
  const char* ws = " \t\r\n";
  s.erase(0, s.find_first_not_of(ws));
  s.erase(s.find_last_not_of(ws) + 1);
  return s;
}

std::vector<ModelRow> ReadModelList() {
  std::string text;
  EXPECT_TRUE(plat::ReadWholeFile(plat::JoinPath(IniFolder(), "model.dat"), text));
  std::vector<ModelRow> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#' || Trim(line).empty()) continue;
    std::vector<std::string> cols;
    std::istringstream fields(line);
    std::string col;
    while (std::getline(fields, col, '\t'))
      if (!Trim(col).empty()) cols.push_back(Trim(col));
    if (cols.size() < 10) {
      ADD_FAILURE() << "short model row: " << line;
      continue;
    }
    const Family family = cols[1] == "A" ? Family::A : cols[1] == "B" ? Family::B : Family::D;
    rows.push_back({family, cols[4], cols[9][0]});
  }
  return rows;
}

std::string Upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Section and key of every "key=value" line, in file order.
std::vector<std::pair<std::string, std::string>> KeysOf(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> keys;
  std::istringstream lines(text);
  std::string line, section;
  while (std::getline(lines, line)) {
    line = Trim(line);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      section = line.substr(1, line.find(']') - 1);
      continue;
    }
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
  std::map<std::string, uint8_t> readBy;
  for (const auto& row : ModelKeyCatalogue()) {
    catalogue[Upper(row.section) + "/" + Upper(row.key)] = &row;
    readBy[Upper(row.section) + "/" + Upper(row.key)] |= row.families;
  }

  std::set<std::string> scannerCommModes, imageSizes, soundModes, adfScripts;
  bool cradleWithNames = false;
  plat::SetProgramFolderForTests(plat::FolderOf(IniFolder()));
  for (const auto& model : models) {
    SCOPED_TRACE(model.modelName);
    const std::string path = plat::JoinPath(IniFolder(), model.modelName + ".ini");
    std::string text;
    ASSERT_TRUE(plat::ReadWholeFile(path, text));
    const auto doc = plat::IniDocument::Parse(text);
    const FamilyProfile& family = ProfileOf(model.family);

    std::set<std::string> seen;
    for (const auto& [section, key] : KeysOf(text)) {
      const std::string id = Upper(section) + "/" + Upper(key);
      EXPECT_TRUE(seen.insert(id).second) << "key twice: " << id;
      auto it = catalogue.find(id);
      ASSERT_NE(it, catalogue.end()) << "unknown key " << id;
      EXPECT_TRUE(readBy[id] & family.bit) << id << " is not read by this family";
      const std::string value = doc.GetString(section, key);
      if (it->second->kind == KeyKind::Switch) {
        EXPECT_TRUE(value == "ON" || value == "OFF") << id;
      }
      if (it->second->kind == KeyKind::OkSwitch) {
        EXPECT_TRUE(value == "OK" || value == "NG") << id;
      }
    }

    SETTINGS s;
    ModelWideValues wide;
    InitSettings(s, ProfileOf(model.family));
    EXPECT_TRUE(LoadModelDefinition(ui, s, wide, model.modelName, ProfileOf(model.family)));
    const int expectedType = model.interfaceKind == 'U' ? 0 : model.interfaceKind == 'B' ? 2 : 1;
    EXPECT_EQ(s.Head.interfaceType, expectedType);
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
  EXPECT_EQ(scannerCommModes, (std::set<std::string>{"0", "1"}));
  EXPECT_GE(imageSizes.size(), 2u);
  EXPECT_EQ(soundModes, (std::set<std::string>{"0", "1"}));
  EXPECT_EQ(adfScripts, (std::set<std::string>{"0", "1"}));
  EXPECT_TRUE(cradleWithNames);
}

}  // namespace
}  // namespace tarnel
