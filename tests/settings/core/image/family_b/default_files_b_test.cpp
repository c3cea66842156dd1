// Family B's setting files over its plan: a saved file reopens unchanged.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/files.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/setting_file_format.h"
#include "tests/settings/core/files/temp_folder.h"
#include "tests/support/family_samples.h"

namespace tarnel::testing {
namespace {

// Handed to the file writer for Bluetooth samples; the others get a null pointer instead.
const BluetoothFileKeys kKeys{"ADDR", ""};

// A file saved from edited settings reopens to the same settings and saves
// to the same text.
TEST(FamilyBSettingFiles, ASavedFileReopensUnchanged) {
  tarnel_test::TempFolder dir;
  const SettingFileFormat& format = kFamilyABFileFormat;
  for (const FamilySample& sample : FamilySamples('B')) {
    SCOPED_TRACE(sample.Name());
    const ParamImageEnv env = sample.Env();
    auto s = std::make_unique<SETTINGS>(sample.Settings());
    // The defaults are read in first, so the edits below lie on top of the sample's own values.
    ASSERT_TRUE(ParamImageToSettings(sample.defaults.image, *s, env));
    s->Datacmp.mode = 2;
    s->Keyboard.keyboardType = 6;
    s->ReadTarget.subject = 1;
    s->MarkerPos.mode = 1;
    s->Psfix.prefixCount = 0;
    // The edited settings are written over the sample's default image as base, into a separate
    // buffer.
    std::vector<uint8_t> image(format.ImageBytes());
    ASSERT_TRUE(WriteParamImageFromBase(sample.defaults.image, image, *s, env));

    // The saved file carries what the model's default file carries.
    ASSERT_TRUE(
        WriteDefaultFiles(sample.files, sample.row, DefinitionOf(sample.row), dir.Path().string())
            .ok);
    // Filled from the default file and passed on to the save; the default image read with it is
    // not compared here.
    SETTING_FILE_INFO info;
    std::vector<uint8_t> defaults(format.ImageBytes());
    BluetoothFileRead defaultsBt;
    ASSERT_TRUE(
        ReadDatFile(dir.File(sample.Name() + ".dat"), info, defaults, true, format, &defaultsBt));
    const auto* keys = s->Head.interfaceType == 2 ? &kKeys : nullptr;
    // Kept in memory as the reference for the last comparison, after the file has been through the
    // disk.
    const std::string text = DatFileText(info, image, format, keys);
    ASSERT_TRUE(plat::MakeFolders(dir.File("saved")));
    const std::string path = dir.File("saved/" + sample.Name() + ".dat");
    ASSERT_TRUE(WriteDatFile(path, info, image, format, keys));

    SETTING_FILE_INFO reread;
    std::vector<uint8_t> again(format.ImageBytes());
    BluetoothFileRead bt;
    ASSERT_TRUE(ReadDatFile(path, reread, again, true, format, &bt));
    // Starts from the sample's settings without the edits, so those have to come back through the
    // file.
    auto back = std::make_unique<SETTINGS>(sample.Settings());
    ASSERT_TRUE(ParamImageToSettings(again, *back, env));
    EXPECT_EQ(back->Datacmp.mode, 2);
    if (s->Head.interfaceType == 0) {  // the keyboard converts on USB only
      EXPECT_EQ(back->Keyboard.keyboardType, 6);
    }
    EXPECT_EQ(back->ReadTarget.subject, 1);
    EXPECT_EQ(back->MarkerPos.mode, 1);
    // The second write takes the reopened image as its base, not the defaults, so a value lost in
    // the file stays lost and shows in the text.
    std::vector<uint8_t> out(format.ImageBytes());
    ASSERT_TRUE(WriteParamImageFromBase(again, out, *back, env));
    EXPECT_EQ(DataLines(DatFileText(reread, out, format, keys)), DataLines(text));
  }
}

}  // namespace
}  // namespace tarnel::testing
