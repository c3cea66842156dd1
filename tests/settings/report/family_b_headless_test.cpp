// Family B's listing as other programs get it: TarnelB's converter export
// called from a plain C program without a display, the agent library's
// conversion through it, and the changes-only listing.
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

// The Bluetooth sample with the adapter and its kanji mode, and the USB sample.
constexpr const char* kBluetoothModel = "SQB15B07";
constexpr const char* kUsbModel = "SQB12U07";

class FamilyBHeadless : public tarnel_test::HeadlessListing {
 protected:
  std::string WriteUserFile(const char* model) {
    return HeadlessListing::WriteUserFile(FamilyBKit(), model, [](SETTINGS& s) {
      s.FrReversal.mode = 1;
      s.ReadTarget.subject = 2;
      s.Triger.mode = 2;
      s.Blv.volume = 2;
    });
  }

  // The export called from a copy of the plain program in another folder
  // than the library's, and the agent's conversion of the same file.
  std::string ExportListing(const std::string& user) {
    const std::string text = (folder / "listing.txt").string();
    const std::string probe = (folder / "probe").string();
    if (!fs::exists(probe)) fs::copy_file(BinFolder() + "/headless_export_probe", probe);
    EXPECT_EQ(Run(probe, BinFolder() + "/TarnelB.so", "OutputScannerConfiguration", user, text),
              "1\n");
    const std::string listing = ReadWholeFile(text);
    const std::string agent = (folder / "agent.txt").string();
    EXPECT_EQ(Run(BinFolder() + "/headless_export_probe", BinFolder() + "/Voskel.so",
                  "ConvertConfigDatToTxt", user, agent),
              "0\n");
    EXPECT_EQ(ReadWholeFile(agent), listing) << "the agent converts through the same export";
    return listing;
  }
};

TEST_F(FamilyBHeadless, BluetoothSampleWithTheAdapter) {
  const std::string user = WriteUserFile(kBluetoothModel);
  const std::string listing = ExportListing(user);
  EXPECT_EQ(listing, Golden("family_b_bluetooth.txt", listing));
  EXPECT_EQ(listing.rfind("Bluetooth\r\n", 0), 0u) << "opens with the Bluetooth category";
  EXPECT_NE(listing.find("<Caution>\r\n1."), std::string::npos);
  EXPECT_NE(listing.find("\r\n3.USB keybord kanji mode"), std::string::npos);
  EXPECT_EQ(Run(BinFolder() + "/headless_export_probe", BinFolder() + "/TarnelB.so", "OutputPellux",
                user, (folder / "script.txt").string()),
            "missing\n");
}

TEST_F(FamilyBHeadless, UsbSampleListAllAndChangesOnly) {
  const std::string user = WriteUserFile(kUsbModel);
  const std::string listing = ExportListing(user);
  EXPECT_EQ(listing, Golden("family_b_usb.txt", listing));
  EXPECT_EQ(listing.find("<Caution>"), std::string::npos);

  const std::string text = (folder / "changes.txt").string();
  ASSERT_TRUE(ConvertSettingFileToText(FamilyBKit(), {BinFolder()}, user, text, true));
  const std::string changes = ReadWholeFile(text);
  EXPECT_EQ(changes, Golden("family_b_usb_changes.txt", changes));
}

// Files of other families, and a missing file, are refused and write nothing.
TEST_F(FamilyBHeadless, OtherFilesAreRefused) {
  const std::string text = (folder / "listing.txt").string();
  for (const std::string& input :
       {BinFolder() + "/DefaultFiles/NVR41R08.dat", BinFolder() + "/DefaultFiles/LM41B10.dat",
        (folder / "missing.dat").string()}) {
    SCOPED_TRACE(input);
    EXPECT_EQ(Run(BinFolder() + "/headless_export_probe", BinFolder() + "/TarnelB.so",
                  "OutputScannerConfiguration", input, text),
              "0\n");
    EXPECT_FALSE(plat::FileExists(text));
  }
}

}  // namespace
}  // namespace tarnel
