// Family A's setting files over its plan: the default files hold each
// sample's defaults and come back line for line, and a file with more lines
// than the block is refused without changing anything.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "a_samples.h"
#include "platform/files.h"
#include "platform/window_services.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/param_image_reader.h"
#include "settings/core/files/setting_file_format.h"
#include "settings/core/files/setting_file_load.h"
#include "settings/core/image/image_family.h"
#include "tests/settings/core/files/temp_folder.h"

namespace tarnel::testing {
namespace {

std::vector<std::string> DataLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while ((at = text.find("Data", at)) != std::string::npos) {
    const size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end;
  }
  return lines;
}

plat::IniDocument Definition(const ModelRow& row) {
  return plat::IniDocument::Load(std::string(QUORELL_TEST_DATA_DIR) + "/ini/" + row.modelName +
                                 ".ini");
}

TEST(FamilyASettingFiles, DefaultFilesComeBackLineForLine) {
  tarnel_test::TempFolder dir;
  const SettingFileFormat& format = SettingFileFormatOf(Family::A);
  EXPECT_STREQ(format.formatVersion, "3.26.2");
  EXPECT_EQ(format.maxLines, 65);
  for (const ASample& sample : FamilyASamples()) {
    SCOPED_TRACE(sample.Name());
    ASSERT_TRUE(WriteDefaultFiles(sample.row, Definition(sample.row), dir.Path().string()).ok);
    const std::string path = dir.File(sample.Name() + ".dat");
    std::string text;
    ASSERT_TRUE(plat::ReadWholeFile(path, text));
    SETTING_FILE_INFO info;
    std::vector<uint8_t> image(format.ImageBytes());
    BluetoothFileRead bt;
    ASSERT_TRUE(ReadDatFile(path, info, image, true, format, &bt));
    EXPECT_EQ(image, sample.defaults.image) << "the file holds the sample's defaults";

    const ParamImageEnv env = sample.Env();
    SETTINGS s = sample.Settings();
    ASSERT_TRUE(ParamImageToSettings(image, s, env));
    std::vector<uint8_t> out(image.size());
    ASSERT_TRUE(WriteParamImageFromBase(image, out, s, env));
    const BluetoothFileKeys keys{"ADDR", ""};
    const std::string back =
        DatFileText(info, out, format, s.Head.interfaceType == 2 ? &keys : nullptr);
    EXPECT_EQ(DataLines(back), DataLines(text));
    EXPECT_EQ(DataLines(text).size(), 65u);
  }
}

TEST(FamilyASettingFiles, Count66IsRefusedAndChangesNothing) {
  ASSERT_FALSE(FamilyASamples().empty());
  const ASample& sample = FamilyASamples().front();
  tarnel_test::TempFolder dir;
  plat::SetProgramFolderForTests(dir.Path().string());
  const std::string defaults = (dir.Path() / "DefaultFiles").string();
  std::filesystem::create_directories(defaults);
  ASSERT_TRUE(WriteDefaultFiles(sample.row, Definition(sample.row), defaults).ok);

  plat::RecordingMessageBox box;
  plat::UiServices ui;
  ui.messages = &box;
  const ModelWideValues wide = sample.defaults.wide;
  SettingFileContext context(
      sample.row, Family::A,
      ParamImageReaderFor(ImageFamilyOf(ProfileOf(Family::A)), &wide, nullptr), ui);
  // A user file: the default file with one line more.
  std::string text;
  ASSERT_TRUE(plat::ReadWholeFile(defaults + "/" + sample.Name() + ".dat", text));
  const size_t count = text.find("Count=65");
  ASSERT_NE(count, std::string::npos);
  text.replace(count, 8, "Count=66");
  text += "Data66=" + std::string(32, '0') + "\r\n";
  const std::string user = dir.File("user.dat");
  ASSERT_TRUE(plat::WriteFileAtomically(user, text));

  // The state a user has edited: the file changes none of it; as for every
  // refused user file the model's defaults stay loaded.
  auto settings = std::make_unique<SETTINGS>(sample.Settings());
  settings->Code39.maxDigits = 42;
  std::vector<uint8_t> image(1040, 0x5A);
  SETTING_FILE_INFO info;
  info.datName = "mine.dat";
  EXPECT_FALSE(LoadDatFile(context, user, info, image, *settings));
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(box.shown[0].text, "Configuration file load is failed.");
  EXPECT_EQ(image, sample.defaults.image);
  EXPECT_EQ(info.lineCount, 65);
  EXPECT_EQ(info.datName, "");
  SETTINGS expected = sample.Settings();
  ASSERT_TRUE(ParamImageToSettings(sample.defaults.image, expected, sample.Env()));
  EXPECT_EQ(settings->Code39.maxDigits, expected.Code39.maxDigits);
}

}  // namespace
}  // namespace tarnel::testing
