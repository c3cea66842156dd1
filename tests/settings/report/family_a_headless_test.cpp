// Family A's listing as other programs get it: TarnelA's converter export
// called from a plain C program without a display, the agent library's
// conversion through it, and the changes-only listing of the same file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "launch_data/model_list.h"
#include "platform/files.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/model_application.h"
#include "settings/core/files/model_ident.h"
#include "settings/core/files/param_image_reader.h"
#include "settings/core/image/image_family.h"
#include "settings/kit/family_kit.h"
#include "settings/kit/launch_rows.h"
#include "settings/libraries/headless_converters.h"
#include "tests/settings/report/listing_test_support.h"

namespace tarnel {
namespace {

using tarnel_test::BinFolder;
using tarnel_test::ReadWholeFile;

namespace fs = std::filesystem;

// The Bluetooth sample with the communications adapter.
constexpr const char* kModel = "LM41B10";

class FamilyAHeadless : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("family-a-headless-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // A user's file of the sample: the model's defaults with a few changes,
  // written as the window saves it.
  std::string WriteUserFile() {
    plat::SetProgramFolderForTests(BinFolder());
    std::vector<MTYPE_DATA> rows;
    EXPECT_TRUE(launch::ReadModelList(launch::ModelListPath(BinFolder()), rows));
    const FamilyKit& kit = FamilyAKit();
    auto cur = std::make_unique<SETTINGS>();
    auto ref = std::make_unique<SETTINGS>();
    std::vector<uint8_t> image(kit.ParamImageSize()), lastRead(kit.ParamImageSize());
    auto adf = std::make_unique<ADF_FILE_IMAGE>(), lastAdf = std::make_unique<ADF_FILE_IMAGE>();
    SETTING_FILE_INFO info;
    ModelWideValues wide;
    for (const MTYPE_DATA& row : rows) {
      if (launch::Str(row.modelName) != kModel) continue;
      plat::RecordingMessageBox box;
      SettingFileContext context(Family::A);
      context.ui.messages = &box;
      context.row = ModelRowOf(row);
      context.imageToSettings = ParamImageReaderFor(kit.image, &wide, nullptr);
      ModelState state{cur.get(), ref.get(),
                       image,     lastRead,
                       adf.get(), lastAdf.get(),
                       &info,     kit.ParamImageSize(),
                       0,         0};
      state.wide = &wide;
      EXPECT_EQ(ApplyModelData(context, state), ModelApplyResult::Applied);
    }
    cur->UoSerial.parityIndex = 2;
    cur->UoSerial.baudIndex = 8;
    cur->Datacmp.mode = 1;
    cur->ADChange.upper = 200;
    std::vector<uint8_t> out(kit.ParamImageSize(), 0);
    EXPECT_TRUE(BuildOutputImage(kit.image, info.lineCount, wide, lastRead, out, *cur, nullptr));
    SetFileModelParts(info,
                      BuildModelIdentText({info.identPart1, info.identPart2, info.modelPart}));
    const std::string path = (folder / "user.dat").string();
    EXPECT_TRUE(WriteDatFile(path, info, out, kit.fileFormat));
    plat::SetProgramFolderForTests("");
    return path;
  }

  // Runs `probe` (a copy of the plain C program, possibly elsewhere) without
  // display variables, in the C locale, from the temporary folder.
  std::string Run(const std::string& probe, const std::string& library, const char* symbol,
                  const std::string& input, const std::string& output) {
    const std::string command = "cd '" + folder.string() +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
                                "LC_ALL=C '" +
                                probe + "' '" + library + "' " + symbol + " '" + input + "' '" +
                                output + "'";
    std::string result;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      char buffer[64];
      while (std::fgets(buffer, sizeof(buffer), pipe)) result += buffer;
      EXPECT_EQ(::pclose(pipe), 0) << command;
    }
    return result;
  }

  std::string Golden(const std::string& name, const std::string& text) {
    const std::string path = tarnel_test::SourceFolder() + "/tests/settings/report/listing/" + name;
    if (std::getenv("QUORELL_WRITE_GOLDEN")) plat::WriteFileAtomically(path, text);
    return ReadWholeFile(path);
  }

  fs::path folder;
};

TEST_F(FamilyAHeadless, PlainProgramGetsTheGoldenListing) {
  const std::string user = WriteUserFile();
  const std::string text = (folder / "listing.txt").string();
  // The program lies in another folder than the library: the definitions are
  // found beside the library.
  const std::string probe = (folder / "probe").string();
  fs::copy_file(BinFolder() + "/headless_export_probe", probe);
  EXPECT_EQ(Run(probe, BinFolder() + "/TarnelA.so", "OutputScannerConfiguration", user, text),
            "1\n");
  const std::string listing = ReadWholeFile(text);
  EXPECT_EQ(listing, Golden("family_a_bluetooth.txt", listing));
  EXPECT_EQ(Run(probe, BinFolder() + "/TarnelA.so", "OutputPellux", user, text), "missing\n");

  // The agent's conversion goes through the same export.
  const std::string agent = (folder / "agent.txt").string();
  EXPECT_EQ(Run(BinFolder() + "/headless_export_probe", BinFolder() + "/Voskel.so",
                "ConvertConfigDatToTxt", user, agent),
            "0\n");
  EXPECT_EQ(ReadWholeFile(agent), listing);
}

TEST_F(FamilyAHeadless, ChangesOnlyListing) {
  const std::string user = WriteUserFile();
  const std::string text = (folder / "changes.txt").string();
  ASSERT_TRUE(ConvertSettingFileToText(FamilyAKit(), {BinFolder()}, user, text, true));
  const std::string listing = ReadWholeFile(text);
  EXPECT_EQ(listing, Golden("family_a_bluetooth_changes.txt", listing));
}

// A family-D file is not this library's.
TEST_F(FamilyAHeadless, OtherFamiliesFilesAreRefused) {
  const std::string text = (folder / "listing.txt").string();
  EXPECT_EQ(Run(BinFolder() + "/headless_export_probe", BinFolder() + "/TarnelA.so",
                "OutputScannerConfiguration", BinFolder() + "/DefaultFiles/NVR41R08.dat", text),
            "0\n");
  EXPECT_FALSE(plat::FileExists(text));
}

}  // namespace
}  // namespace tarnel
