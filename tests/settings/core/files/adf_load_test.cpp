/*
 * Loads ADF files from disk into the settings record and checks what changes and what stays.
 * LoadAdfFile first loads the default file of the model in context.row, then the user's file over
 * it, and reports a failure of either in one message box; LoadDefaultAdfFile does the first step
 * alone. The fixture gives each test a temporary program folder with a default file whose script
 * is "[1];default", so a test can tell by the script which of the two files was applied last.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/files/adf_block_codec.h"
#include "settings/core/files/adf_file.h"
#include "settings/core/files/setting_file_load.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/ui/res_message.h"
#include "settings/kit/family_kit.h"
#include "tests/settings/core/files/temp_folder.h"

namespace tarnel {
namespace {

// An ADF file of the given rule-area byte and script text.
void WriteAdf(const std::string& path, const std::string& name, uint8_t flags,
              const std::string& script, const std::string& extra = {},
              const std::vector<std::pair<size_t, uint8_t>>& ruleBytes = {}) {
  // The script has to fit behind the rule area with a NUL left over, as it is copied without a
  // length check. A failed assertion in here leaves this helper only, and the calling test goes
  // on.
  SETTING_FILE_INFO info;
  info.adfName = name;
  info.adfVersion = "2.0";
  info.adfComment = "rules";
  info.date = "2026/01/01";
  info.identPart1 = "9999";  // another model: ADF files get no model check
  info.identPart2 = "9999";
  info.modelPart = "OTHER01";
  auto form = std::make_unique<ADF_FILE_IMAGE>();
  form->fill(0);
  (*form)[0] = flags;
  // Applied after the flags, so an entry for byte 0 would replace them.
  for (auto [at, value] : ruleBytes) (*form)[at] = value;
  std::memcpy(form->data() + kAdfScriptOffset, script.data(), script.size());
  // The extra text goes after the finished file, so it has to open a section of its own to stay
  // out of [PARAMETERS].
  ASSERT_TRUE(plat::WriteFileAtomically(
      path, AdfFileText(info, *form, kFamilyDFileFormat, nullptr) + extra));
}

class AdfLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    // The default file is looked up below the program folder, so this has to point at the
    // temporary folder before a load.
    plat::SetProgramFolderForTests(dir.Path().string());
    std::filesystem::create_directories(dir.Path() / "DefaultFiles");
    settings = std::make_unique<SETTINGS>();
    InitSettings(*settings, FamilyDProfile());
    // NVR41R08 is the name under which the default file is written below; the two have to agree or
    // the load stops at the default file.
    context.row = ModelRow{"", "NVR41-R", "NVR41R08", "KP2DCPU1010", "KP2DOPT2010", "NVR4R08", 'D'};
    context.ui.messages = &box;
    WriteAdf(dir.File("DefaultFiles/NVR41R08.adf"), "NVR41R08.adf", 0, "[1];default");
  }
  tarnel_test::TempFolder dir;
  // The context keeps a pointer to this box. Declared before it, the box is destroyed after it.
  plat::RecordingMessageBox box;
  std::unique_ptr<SETTINGS> settings;
  SettingFileContext context{FamilyDKit().Files()};
};

TEST_F(AdfLoad, MissingDefaultFileIsReported) {
  std::filesystem::remove(dir.File("DefaultFiles/NVR41R08.adf"));
  SETTING_FILE_INFO info;
  auto buffer = std::make_unique<ADF_FILE_IMAGE>();
  // user.adf does not exist either, yet the message names the default file: that one is loaded
  // first, and its failure ends the load.
  EXPECT_FALSE(LoadAdfFile(context, dir.File("user.adf"), info, *buffer, *settings));
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(box.shown[0].text, "Default file load is failed.");
}

TEST_F(AdfLoad, UserFileOfAnyModelReplacesTheScriptAndKeepsTheDatInformation) {
  SETTINGS& record = *settings;
  WriteAdf(dir.File("user.adf"), "user.adf", kAdfFlagSeparateByChars, "[2];user",
           "[BLUETOOTH]\r\nCONNECT=NAME\r\nDATA=reader\r\n");
  SETTING_FILE_INFO info;
  // Values that belong to the .dat file, set beforehand so that a load that clears or overwrites
  // them is noticed.
  info.datName = "keep.dat";
  info.datVersion = "dv";
  info.presetFile = "preset.txt";
  info.lineCount = 193;
  auto buffer = std::make_unique<ADF_FILE_IMAGE>();
  ASSERT_TRUE(LoadAdfFile(context, dir.File("user.adf"), info, *buffer, *settings));
  EXPECT_TRUE(box.shown.empty());
  EXPECT_STREQ(record.Pellux.script, "[2];user");
  EXPECT_EQ(record.Pellux.separateByChars, 1);
  EXPECT_EQ(settings->Bluetooth.connectKind, 2);
  EXPECT_EQ(info.adfName, "user.adf");
  EXPECT_EQ(info.adfVersion, "2.0");
  EXPECT_EQ(info.datName, "keep.dat");
  EXPECT_EQ(info.datVersion, "dv");
  EXPECT_EQ(info.presetFile, "preset.txt");
  EXPECT_EQ(info.lineCount, 193);
  // The identification comes from the model row, not from the 9999 that WriteAdf put into the
  // file.
  EXPECT_EQ(info.identPart1, "KP2DCPU1010");
  EXPECT_EQ(info.modelLabel, "NVR41-R");
}

TEST_F(AdfLoad, ScriptLargerThanTheBufferIsAFailedLoad) {
  // Three lines of 39,998 digits are 59,997 bytes, more than the 40,000 of the script field.
  // WriteAdf cannot make such a file, so a small one is written and its text is changed from
  // Data10 on.
  std::string lines = "ADFCount=3\r\n";
  for (int i = 10; i < 13; ++i)
    lines += "Data" + std::to_string(i) + "=" + std::string(39998, 'A') + "\r\n";
  WriteAdf(dir.File("big.adf"), "big.adf", 0, "");
  std::string text;
  plat::ReadWholeFile(dir.File("big.adf"), text);
  text.replace(text.find("Data10="), std::string::npos, lines);
  ASSERT_TRUE(plat::WriteFileAtomically(dir.File("big.adf"), text));
  SETTING_FILE_INFO info;
  auto buffer = std::make_unique<ADF_FILE_IMAGE>();
  EXPECT_FALSE(LoadAdfFile(context, dir.File("big.adf"), info, *buffer, *settings));
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(box.shown[0].text, "Configuration file load is failed.");
}

TEST_F(AdfLoad, DefaultFileSetsTheKeyboardTypeByLanguage) {
  SETTINGS& record = *settings;
  settings->Head.availKey = 1;
  SETTING_FILE_INFO info;
  info.datVersion = "dv";
  info.adfName = "old.adf";
  auto buffer = std::make_unique<ADF_FILE_IMAGE>();
  int lines = 0;
  ASSERT_TRUE(LoadDefaultAdfFile(context, "NVR41R08", info, *buffer, *settings, &lines));
  EXPECT_EQ(lines, 1);
  // A default file loaded by itself sets the type, 0 for English and 6 otherwise, which the ADF
  // file does not contain.
  EXPECT_EQ(settings->Keyboard.keyboardType, IsEnglish() ? 0 : 6);
  EXPECT_STREQ(record.Pellux.script, "[1];default");
  // The default file holds a name, but the information ends up with none; its version is taken
  // over and the .dat version is kept.
  EXPECT_EQ(info.adfName, "");
  EXPECT_EQ(info.adfVersion, "2.0");
  EXPECT_EQ(info.datVersion, "dv");
}

// The keyboard type lives in the parameter file, which the window opens
// first: the script file opened after it leaves every type as it was.
TEST_F(AdfLoad, UserFileLeavesTheKeyboardTypeOfTheParameters) {
  settings->Head.availKey = 1;
  WriteAdf(dir.File("user.adf"), "user.adf", 0, "[2];user");
  // LoadAdfFile goes through the default file as well, and a default load by itself sets type 0 or
  // 6. Trying ten values makes sure that neither of them gets through here.
  for (int32_t type = 0; type < 10; ++type) {
    SCOPED_TRACE(type);
    settings->Keyboard.keyboardType = type;
    SETTING_FILE_INFO info;
    auto buffer = std::make_unique<ADF_FILE_IMAGE>();
    ASSERT_TRUE(LoadAdfFile(context, dir.File("user.adf"), info, *buffer, *settings));
    EXPECT_EQ(settings->Keyboard.keyboardType, type);
  }
}

// Rule values outside what the reader takes are refused when the file is
// opened, not at the next save or send; the settings stay as they were.
TEST_F(AdfLoad, RuleValuesOutOfRangeAreRefusedOnOpen) {
  // Byte 22 is the separator count, the separators start at byte 2 and the counts at byte 32, high
  // byte first: 0x20 0x01 is 8193. A zero pair at 32 ends the list, so what follows it is not
  // checked. In the last two cases byte 22 stays 0, so the refusal has to come from counting the
  // entries themselves.
  const struct {
    const char* what;
    std::vector<std::pair<size_t, uint8_t>> bytes;
    bool accepted;
  } cases[] = {
      {"ten separators", {{22, 10}}, true},
      {"eleven separators", {{22, 11}}, false},
      {"count 8192", {{32, 0x20}, {33, 0x00}}, true},
      {"count 8193", {{32, 0x20}, {33, 0x01}}, false},
      {"second count 65535", {{32, 0}, {33, 5}, {34, 0xFF}, {35, 0xFF}}, false},
      {"count after the end of the list", {{34, 0xFF}, {35, 0xFF}}, true},
      // Five entries of a lead byte with a partner that is no trail byte
      // would write back as ten entries, six as twelve.
      {"separators that write back as ten entries",
       {{2, 0x81},
        {3, 0x20},
        {4, 0x81},
        {5, 0x20},
        {6, 0x81},
        {7, 0x20},
        {8, 0x81},
        {9, 0x20},
        {10, 0x81},
        {11, 0x20}},
       true},
      {"separators that write back as twelve entries",
       {{2, 0x81},
        {3, 0x20},
        {4, 0x81},
        {5, 0x20},
        {6, 0x81},
        {7, 0x20},
        {8, 0x81},
        {9, 0x20},
        {10, 0x81},
        {11, 0x20},
        {12, 0x81},
        {13, 0x20}},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    box.shown.clear();
    WriteAdf(dir.File("user.adf"), "user.adf", 0, "[2];user", {}, c.bytes);
    SETTING_FILE_INFO info;
    auto buffer = std::make_unique<ADF_FILE_IMAGE>();
    // Neither outcome keeps this text. After a refusal the script is that of the default file,
    // which was applied before the user's file was opened.
    std::strcpy(settings->Pellux.script, "before");
    EXPECT_EQ(LoadAdfFile(context, dir.File("user.adf"), info, *buffer, *settings), c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(box.shown.empty());
      EXPECT_STREQ(settings->Pellux.script, "[2];user");
    } else {
      ASSERT_EQ(box.shown.size(), 1u);
      EXPECT_EQ(box.shown[0].text, "Configuration file load is failed.");
      EXPECT_STREQ(settings->Pellux.script, "[1];default");
    }
  }
}

}  // namespace
}  // namespace tarnel
