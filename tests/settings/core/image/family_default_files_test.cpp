// Each family's setting files over its plan: every sample's default file
// holds its defaults in the model's lines and comes back line for line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/setting_file_format.h"
#include "tests/settings/core/files/temp_folder.h"
#include "tests/support/family_samples.h"
#include "tests/support/kit_of.h"

namespace tarnel::testing {
namespace {

// Runs each test below once per family; the parameter picks both the samples and the file format.
class FamilySettingFiles : public ::testing::TestWithParam<Family> {
 protected:
  // Anything but A counts as B, so a further family needs a change here and in the name generator
  // at the end.
  char Letter() const { return GetParam() == Family::A ? 'A' : 'B'; }
};

// Goes from the sample to a file, to an image, to settings and back to text, checking the image on
// the way so that a failure shows which half lost something.
TEST_P(FamilySettingFiles, DefaultFilesComeBackLineForLine) {
  tarnel_test::TempFolder dir;
  const SettingFileFormat& format = KitOf(GetParam()).fileFormat;
  EXPECT_STREQ(format.formatVersion, "3.26.2");
  EXPECT_EQ(format.maxLines, 65);
  for (const FamilySample& sample : FamilySamples(Letter())) {
    SCOPED_TRACE(sample.Name());
    ASSERT_TRUE(
        WriteDefaultFiles(sample.files, sample.row, DefinitionOf(sample.row), dir.Path().string())
            .ok);
    const std::string path = dir.File(sample.Name() + ".dat");
    std::string text;
    ASSERT_TRUE(plat::ReadWholeFile(path, text));
    // One data line per line of the model, not per line the format allows.
    EXPECT_EQ(DataLines(text).size(), static_cast<size_t>(sample.defaults.lines));
    SETTING_FILE_INFO info;
    std::vector<uint8_t> image(format.ImageBytes());
    BluetoothFileRead bt;
    ASSERT_TRUE(ReadDatFile(path, info, image, true, format, &bt));
    EXPECT_EQ(info.lineCount, sample.defaults.lines);
    EXPECT_EQ(image, sample.defaults.image) << "the file holds the sample's defaults";
    EXPECT_NE(image, std::vector<uint8_t>(image.size(), 0)) << "a real image";

    const ParamImageEnv env = sample.Env();
    SETTINGS s = sample.Settings();
    ASSERT_TRUE(ParamImageToSettings(image, s, env));
    // Starts as zeros; the image just read serves as the base, so what the settings do not carry
    // can still come back.
    std::vector<uint8_t> out(image.size());
    ASSERT_TRUE(WriteParamImageFromBase(image, out, s, env));
    const BluetoothFileKeys keys{"ADDR", ""};
    const std::string back =
        DatFileText(info, out, format, s.Head.interfaceType == 2 ? &keys : nullptr);
    // Compares the data lines, not the rest of the file's text.
    EXPECT_EQ(DataLines(back), DataLines(text));
  }
}

INSTANTIATE_TEST_SUITE_P(Families, FamilySettingFiles, ::testing::Values(Family::A, Family::B),
                         [](const auto& info) {
                           // Names the runs by letter, so that a failure ends in /A or /B instead
                           // of an index.
                           return std::string(1, info.param == Family::A ? 'A' : 'B');
                         });

}  // namespace
}  // namespace tarnel::testing
