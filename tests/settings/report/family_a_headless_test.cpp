// Family A's listing as other programs get it: TarnelA's converter export
// called from a plain C program without a display, the agent library's
// conversion through it, and the changes-only listing of the same file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "settings/kit/family_kit.h"
#include "settings/libraries/headless_converters.h"
#include "tests/settings/report/headless_test_support.h"
#include "tests/settings/report/listing_test_support.h"

namespace tarnel {
namespace {

using tarnel_test::BinFolder;
using tarnel_test::ReadWholeFile;

namespace fs = std::filesystem;

// The Bluetooth sample with the communications adapter.
constexpr const char* kModel = "LM41B10";

class FamilyAHeadless : public tarnel_test::HeadlessListing {
 protected:
  // A user's file of the sample with a few changes.
  std::string WriteUserFile() {
    return HeadlessListing::WriteUserFile(FamilyAKit(), kModel, [](SETTINGS& s) {
      s.UoSerial.parityIndex = 2;
      s.UoSerial.baudIndex = 8;
      s.Datacmp.mode = 1;
      s.ADChange.upper = 200;
    });
  }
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
