// Family A's setting files over its plan: a file with more lines than the
// block is refused without changing anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/window_services.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/param_image_reader.h"
#include "settings/core/files/setting_file_format.h"
#include "settings/core/files/setting_file_load.h"
#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/image_family.h"
#include "tests/settings/core/files/temp_folder.h"
#include "tests/support/family_samples.h"

namespace tarnel::testing {
namespace {

TEST(FamilyASettingFiles, Count66IsRefusedAndChangesNothing) {
  ASSERT_FALSE(FamilySamples('A').empty());
  const FamilySample& sample = FamilySamples('A').front();
  tarnel_test::TempFolder dir;
  plat::SetProgramFolderForTests(dir.Path().string());
  const std::string defaults = (dir.Path() / "DefaultFiles").string();
  std::filesystem::create_directories(defaults);
  ASSERT_TRUE(WriteDefaultFiles(sample.files, sample.row, DefinitionOf(sample.row), defaults).ok);

  plat::RecordingMessageBox box;
  plat::UiServices ui;
  ui.messages = &box;
  const ModelWideValues wide = sample.defaults.wide;
  SettingFileContext context(sample.row, sample.files,
                             ParamImageReaderFor(FamilyAImage(), &wide, nullptr), ui);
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
