/*
 * Checks how the launcher names and fills its data folder, reads its settings from the ini file
 * there, and puts them into a start record. The fixture builds a program folder with a shipped
 * tarnelapp.ini and points XDG_DATA_HOME at a temporary folder, so the user's own data stays out
 * of it. The tests that read settings call PrepareDataFolder first and then rewrite or read the
 * file inside the folder it returns. ApplyStartConfig is tested without files, on rows built in
 * memory.
 */
#include "launcher/start_config.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/files.h"
#include "tests/launcher/test_support.h"

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

// A program folder and a data home of its own for every test.
class StartConfigTest : public ::testing::Test {
 protected:
  // The variable belongs to the whole process, so each test has to point it at its own folder
  // again.
  StartConfigTest() : dir_("start_config") {
    setenv("XDG_DATA_HOME", dir_.Sub("data").c_str(), 1);
    WriteFile(Program("ini/tarnelapp.ini"), "[COMM]\nPORT=/dev/ttyUSB0\n");
  }
  // Without an argument this is the program folder itself, with a trailing slash.
  std::string Program(const std::string& rel = "") const { return dir_.Sub("program/" + rel); }
  std::string Maker(const std::string& rel) const { return dir_.Sub("data/KARVO PELM/" + rel); }
  void PathIni(const std::string& text) { WriteFile(Program("ini/tarnelpath.ini"), text); }

  testsupport::TempFolder dir_;
};

// One file gives two answers under different rules. The folder name falls back to Quorell_2D when
// the key is absent, empty or would lead elsewhere; the splash answer is false only without a file
// or with an empty value. So OTHER=1 gives the default folder and still true. Section and key are
// matched in either case, and spaces around the value are dropped.
TEST_F(StartConfigTest, DataFolderName) {
  struct Case {
    const char* tarnelpath;  // nullptr: no file
    const char* folder;
    bool neutralSplash;  // a non-empty name was read
  } cases[] = {
      {nullptr, "Quorell_2D", false},
      {"[PATH]\nCOMM_APP_PATH=\n", "Quorell_2D", false},
      {"[PATH]\nOTHER=1\n", "Quorell_2D", true},
      {"[PATH]\nCOMM_APP_PATH=Other\n", "Other", true},
      {"[path]\ncomm_app_path = Other \n", "Other", true},
      // Never outside the maker's folder.
      {"[PATH]\nCOMM_APP_PATH=../Elsewhere\n", "Quorell_2D", true},
      {"[PATH]\nCOMM_APP_PATH=a/b\n", "Quorell_2D", true},
      {"[PATH]\nCOMM_APP_PATH=..\n", "Quorell_2D", true},
      {"[PATH]\nCOMM_APP_PATH=/etc\n", "Quorell_2D", true},
  };
  for (const Case& c : cases) {
    // Clears the file of the case before, which would otherwise serve the nullptr case too.
    // Removing a file that is not there is no error.
    std::filesystem::remove(Program("ini/tarnelpath.ini"));
    if (c.tarnelpath) PathIni(c.tarnelpath);
    const char* what = c.tarnelpath ? c.tarnelpath : "-";
    EXPECT_EQ(launch::DataFolderName(Program()), c.folder) << what;
    EXPECT_EQ(launch::PathFileNamesFolder(Program()), c.neutralSplash) << what;
  }
}

TEST_F(StartConfigTest, PreparesTheDataFolderAndCopiesConfigurationOnce) {
  // The name read here becomes a folder below the maker's folder, with SettingFiles and a copy of
  // the shipped ini inside.
  PathIni("[PATH]\nCOMM_APP_PATH=Other\n");
  const std::string folder = launch::PrepareDataFolder(Program());
  EXPECT_EQ(folder, Maker("Other"));
  EXPECT_TRUE(plat::IsFolder(Maker("Other/SettingFiles")));
  EXPECT_EQ(ReadFile(Maker("Other/ini/tarnelapp.ini")), "[COMM]\nPORT=/dev/ttyUSB0\n");

  // The user's edited copy survives every later start.
  WriteFile(Maker("Other/ini/tarnelapp.ini"), "[COMM]\nPORT=/dev/ttyACM3\n");
  launch::PrepareDataFolder(Program());
  EXPECT_EQ(ReadFile(Maker("Other/ini/tarnelapp.ini")), "[COMM]\nPORT=/dev/ttyACM3\n");
}

TEST_F(StartConfigTest, WithoutShippedConfigurationDefaultsApply) {
  // Must come before PrepareDataFolder, so that there is nothing to copy.
  std::filesystem::remove(Program("ini/tarnelapp.ini"));
  const std::string folder = launch::PrepareDataFolder(Program());
  EXPECT_FALSE(plat::FileExists(launch::AppConfigPath(folder)));
  // The second argument decides the default model: RV41XYS07 for true, RV41XYS06 for false.
  launch::StartConfig c = launch::ReadStartConfig(folder, true);
  EXPECT_EQ(c.port, "/dev/ttyS0");
  EXPECT_EQ(c.baud, "38400");
  EXPECT_EQ(c.modelName, "RV41XYS07");
  EXPECT_EQ(launch::ReadStartConfig(folder, false).modelName, "RV41XYS06");
  EXPECT_TRUE(c.showSplash);
  EXPECT_EQ(c.configInterface, "C");
}

// Japanese needs a Japanese system, and there ON in capitals still turns it to English. Quotes and
// the spaces inside them are removed before the comparison, so "\" ON \"" counts, while "on" and
// "ONX" do not.
TEST_F(StartConfigTest, LanguageRule) {
  const std::string folder = launch::PrepareDataFolder(Program());
  struct Case {
    bool japaneseSystem;
    const char* stringEng;  // nullptr: key absent
    plat::Language expected;
  } cases[] = {
      {false, "OFF", plat::Language::English},     {false, "on", plat::Language::English},
      {false, nullptr, plat::Language::English},   {true, nullptr, plat::Language::Japanese},
      {true, "on", plat::Language::Japanese},      {true, "ON", plat::Language::English},
      {true, "\" ON \"", plat::Language::English}, {true, "ONX", plat::Language::Japanese},
  };
  for (const Case& c : cases) {
    // For nullptr the file is written empty: it exists, but the key is absent.
    WriteFile(launch::AppConfigPath(folder),
              c.stringEng ? std::string("[LANGUAGE]\nSTRING_ENG=") + c.stringEng + "\n" : "");
    EXPECT_EQ(launch::ChooseStartLanguage(folder, c.japaneseSystem), c.expected)
        << c.japaneseSystem << " " << (c.stringEng ? c.stringEng : "-");
  }
}

TEST_F(StartConfigTest, StartKeys) {
  const std::string folder = launch::PrepareDataFolder(Program());
  // PORT holds nothing but spaces and counts as not set, so the default port applies, while BPS
  // and RESOURCE are taken as written.
  WriteFile(launch::AppConfigPath(folder),
            "[COMM]\nPORT=  \nBPS=9600\n[MODEL]\nRESOURCE=M2\n[MENU]\nSPLASHSCREEN=off\n"
            "[CONFIGURATION]\nINTERFACE=H\n");
  launch::StartConfig c = launch::ReadStartConfig(folder, true);
  EXPECT_EQ(c.port, "/dev/ttyS0");
  EXPECT_EQ(c.baud, "9600");
  EXPECT_EQ(c.modelName, "M2");
  EXPECT_TRUE(c.showSplash) << "only OFF in capitals switches the splash off";
  WriteFile(launch::AppConfigPath(folder), "[MENU]\nSPLASHSCREEN=OFF\n");
  EXPECT_FALSE(launch::ReadStartConfig(folder, true).showSplash);
}

// Rows are found by model name and the first match wins, so M2 gives row 1 and not row 2. The
// letter H is kept because that row has interfaceChoice set.
TEST(StartRecord, ConfiguredRowAndInterfaceLetter) {
  std::vector<MTYPE_DATA> rows(3);
  launch::SetText(rows[0].modelName, "M1");
  launch::SetText(rows[1].modelName, "M2");
  rows[1].interfaceChoice = true;
  launch::SetText(rows[1].productName, "first M2");
  launch::SetText(rows[2].modelName, "M2");
  launch::SetText(rows[2].productName, "second M2");

  // In order: port, baud rate, model name, splash flag, interface letter.
  launch::StartConfig c{"/dev/ttyUSB1", "9600", "M2", true, "H"};
  START_DATA rec{};
  launch::ApplyStartConfig(c, rows, rec);
  EXPECT_EQ(launch::Text(rec.port), "/dev/ttyUSB1");
  EXPECT_EQ(launch::Text(rec.baud), "9600");
  EXPECT_EQ(launch::Text(rec.model.productName), "first M2");
  EXPECT_EQ(launch::Text(rec.configInterface), "H");

  c.modelName = "M1";  // a row without the choice always uses USB-COM
  // A fresh record, so that nothing written by the call before can pass for a result of this one.
  rec = START_DATA{};
  launch::ApplyStartConfig(c, rows, rec);
  EXPECT_EQ(launch::Text(rec.configInterface), "C");

  c.modelName = "m2";  // exact comparison: no row, the record keeps a default row
  rec = START_DATA{};
  launch::ApplyStartConfig(c, rows, rec);
  EXPECT_EQ(launch::Text(rec.model.modelName), "");
  // The configured name stays in the record even when no row matches it.
  EXPECT_EQ(launch::Text(rec.modelName), "m2");
  EXPECT_EQ(launch::Text(rec.configInterface), "C");
}

}  // namespace
