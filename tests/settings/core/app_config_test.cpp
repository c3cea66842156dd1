/*
 * Checks how tarnelapp.ini becomes an AppConfig and how an AppConfig goes back to text, working on
 * real files in a scratch folder. The reading tests hand ini text to the fixture's Load, which
 * writes it to disk and parses it again. The saving tests call SaveAppConfig and inspect the raw
 * text, because a reload alone would not show lost comments or foreign keys. A family profile goes
 * into both directions and decides which keys take part, so one input can give different results
 * for different families.
 */
#include "settings/core/config/app_config.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "settings/core/family_a/family_a_profile.h"
#include "settings/core/family_b/family_b_profile.h"
#include "settings/core/family_d/family_d_profile.h"
#include "test_support.h"
#include "tests/support/kit_of.h"

namespace tarnel {
namespace {

class AppConfigFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the path is built here, the file is not written. SmallerFamiliesLeaveTheirKeysAlone
    // relies on that: its first save has to create the file.
    path = (testing::MakeScratchFolder() / "ini" / "tarnelapp.ini").string();
  }
  // Replaces the file's whole text on each call, so one test can call it many times and no key
  // carries over from an earlier text.
  AppConfig Load(const std::string& text, bool english = true, Family family = Family::D) {
    testing::WriteText(path, text);
    return LoadAppConfig(path, english, KitOf(family).profile);
  }
  std::string FileText() {
    std::string text;
    plat::ReadWholeFile(path, text);
    return text;
  }
  std::string path;
};

TEST_F(AppConfigFile, MissingFileGivesEveryDefault) {
  // Nothing writes a file under this name, so the values below come from the defaults, not from
  // parsing.
  AppConfig c = LoadAppConfig(path + ".none", true, FamilyDProfile());
  EXPECT_EQ(c.port, kDefaultPort);
  EXPECT_EQ(c.baud, "38400");
  EXPECT_EQ(c.interfaceType, 1);
  EXPECT_EQ(c.modelName, "RV41XYS07");
  EXPECT_EQ(c.logEnabled, 0);
  EXPECT_EQ(c.btBaudIndex, 8);
  EXPECT_EQ(c.btParityIndex, 0);
  EXPECT_EQ(c.btDataBitsIndex, 1);
  EXPECT_EQ(c.btStopBitsIndex, 0);
  EXPECT_TRUE(c.comClose);
  EXPECT_FALSE(c.loadSetData);
  EXPECT_EQ(c.configInterface, "C");
  EXPECT_TRUE(c.splashScreen);
  EXPECT_EQ(c.defaultBluetoothPin, "0000");
  // The default model follows the language flag: the same missing file gives a name ending in 07
  // with true and in 06 with false.
  EXPECT_EQ(LoadAppConfig(path + ".none", false, FamilyDProfile()).modelName, "RV41XYS06");
}

TEST_F(AppConfigFile, TextRulesOfEachKey) {
  // Section and key names match in any case, as [comm], port and Bps show, while values are
  // compared exactly. An empty or blank PORT or BPS falls back to its default.
  AppConfig c = Load(
      "[comm]\nport=\nBps=   \nSERIAL=usb\nLOG=1\n[MODEL]\nRESOURCE=NVR41R07\n"
      "[BLUETOOTH]\nBPS=5\nPARITY=2\nDATA=0\nSTOP=1\nCOM_CLOSE=on\n[MENU]\nLOADSETDATA= ON \n"
      "SPLASHSCREEN=off\n");
  EXPECT_EQ(c.port, kDefaultPort);
  EXPECT_EQ(c.baud, "38400");
  // Lower-case "usb" is not recognised and gives 1, just as an empty value does; "USB" below gives
  // 0.
  EXPECT_EQ(c.interfaceType, 1);
  EXPECT_EQ(c.logEnabled, 1);
  EXPECT_EQ(c.modelName, "NVR41R07");
  EXPECT_EQ(c.btBaudIndex, 5);
  EXPECT_EQ(c.btParityIndex, 2);
  EXPECT_EQ(c.btDataBitsIndex, 0);
  EXPECT_EQ(c.btStopBitsIndex, 1);
  // A COM_CLOSE that is present must be exactly "ON" to count. "on" gives false, although a
  // missing key gives true.
  EXPECT_FALSE(c.comClose);
  // Blanks around a value are dropped before the comparison, so " ON " counts as "ON".
  EXPECT_TRUE(c.loadSetData);
  EXPECT_TRUE(c.splashScreen);  // only exactly "OFF" leaves the splash out

  EXPECT_EQ(Load("[COMM]\nPORT=/dev/ttyUSB3\nSERIAL=USB\n").port, "/dev/ttyUSB3");
  EXPECT_EQ(Load("[COMM]\nSERIAL=USB\n").interfaceType, 0);
  EXPECT_EQ(Load("[COMM]\nSERIAL=BLUETOOTH\n").interfaceType, 2);
  EXPECT_EQ(Load("[COMM]\nSERIAL=\n").interfaceType, 1);
  for (std::string v : {"OFF", "on", ""})
    EXPECT_FALSE(Load("[BLUETOOTH]\nCOM_CLOSE=" + v + "\n").comClose) << v;
  EXPECT_TRUE(Load("[BLUETOOTH]\nCOM_CLOSE=ON\n").comClose);
  EXPECT_FALSE(Load("[MENU]\nLOADSETDATA=YES\n").loadSetData);
  EXPECT_FALSE(Load("[MENU]\nSPLASHSCREEN=OFF\n").splashScreen);
  EXPECT_EQ(Load("[BLUETOOTH]\nDEFAULT_PIN=4321\n").defaultBluetoothPin, "4321");
  // Family A does not read COM_CLOSE: the port is closed after use.
  EXPECT_TRUE(Load("[BLUETOOTH]\nCOM_CLOSE=OFF\n", true, Family::A).comClose);
}

TEST_F(AppConfigFile, SaveWritesTheFamilyKeysAndKeepsTheRest) {
  // The names are in mixed case, so a save that looked for PORT by exact case would add a second
  // key and leave /dev/ttyS1 behind.
  testing::WriteText(
      path, "; comment kept\r\n[Comm]\r\nPort=/dev/ttyS1\r\nEXTRA=1\r\n[Vendor]\r\nX=Y\r\n");
  AppConfig c;
  c.port = "/dev/ttyUSB0";
  c.modelName = "NVR45U07";
  c.configInterface = "H";
  c.interfaceType = 1;
  c.comClose = false;
  ASSERT_TRUE(SaveAppConfig(path, c, FamilyDProfile()));
  const std::string text = FileText();
  EXPECT_NE(text.find("; comment kept"), std::string::npos);
  EXPECT_NE(text.find("EXTRA=1"), std::string::npos);
  // The search includes the CRLF, so it also fails if the save changes the line ends of a section
  // it does not own.
  EXPECT_NE(text.find("[Vendor]\r\nX=Y"), std::string::npos);
  EXPECT_EQ(text.find("/dev/ttyS1"), std::string::npos);  // one PORT key, written in place
  EXPECT_NE(text.find("SERIAL=RS232C"), std::string::npos);
  EXPECT_NE(text.find("COM_CLOSE=OFF"), std::string::npos);
  EXPECT_NE(text.find("INTERFACE=H"), std::string::npos);

  AppConfig back = LoadAppConfig(path, true, FamilyDProfile());
  EXPECT_EQ(back.port, "/dev/ttyUSB0");
  EXPECT_EQ(back.interfaceType, 1);
  EXPECT_EQ(back.modelName, "NVR45U07");
  EXPECT_FALSE(back.comClose);
  EXPECT_EQ(back.configInterface, "H");
}

// A read-only configuration is refused, as a read-only setting file is, and
// keeps its text; the window reports the failed write.
TEST_F(AppConfigFile, ReadOnlyFileIsRefused) {
  testing::WriteText(path, "[COMM]\r\nPORT=/dev/ttyS1\r\n");
  std::filesystem::permissions(path, std::filesystem::perms(0444));
  AppConfig c;
  c.port = "/dev/ttyUSB0";
  EXPECT_FALSE(SaveAppConfig(path, c, FamilyDProfile()));
  EXPECT_EQ(FileText(), "[COMM]\r\nPORT=/dev/ttyS1\r\n");
  // Runs even when a check above fails, since those are EXPECT and not ASSERT, so the file does
  // not stay read-only.
  std::filesystem::permissions(path, std::filesystem::perms(0644));
}

TEST_F(AppConfigFile, SmallerFamiliesLeaveTheirKeysAlone) {
  AppConfig c;
  c.modelName = "TLA20R10";
  c.interfaceType = 2;
  ASSERT_TRUE(SaveAppConfig(path, c, FamilyAProfile()));
  std::string text = FileText();
  EXPECT_EQ(text.find("COM_CLOSE"), std::string::npos);
  EXPECT_EQ(text.find("INTERFACE"), std::string::npos);
  EXPECT_NE(text.find("SERIAL=BLUETOOTH"), std::string::npos);
  // A save keeps text it finds, so without this removal the family B result would be mixed with
  // what family A wrote.
  std::filesystem::remove(path);
  ASSERT_TRUE(SaveAppConfig(path, c, FamilyBProfile()));
  text = FileText();
  // comClose was never set on c, so ON here comes from the default value of AppConfig itself.
  EXPECT_NE(text.find("COM_CLOSE=ON"), std::string::npos);
  EXPECT_EQ(text.find("INTERFACE"), std::string::npos);
}

TEST_F(AppConfigFile, FirstUseCopiesTheProgramCopy) {
  auto root = testing::MakeScratchFolder();
  plat::SetProgramFolderForTests((root / "prog").string());
  testing::WriteText(root / "prog" / "ini" / "tarnelapp.ini", "[COMM]\nPORT=/dev/ttyACM0\n");
  const std::string data = (root / "data").string();
  ASSERT_TRUE(EnsureAppConfigFile(data));
  EXPECT_EQ(LoadAppConfig(AppConfigPath(data), true, FamilyDProfile()).port, "/dev/ttyACM0");
  // An existing copy is never overwritten.
  testing::WriteText(AppConfigPath(data), "[COMM]\nPORT=/dev/ttyUSB9\n");
  // Success means that a file is in place, not that a copy was made: this call returns true and
  // leaves the text alone.
  ASSERT_TRUE(EnsureAppConfigFile(data));
  EXPECT_EQ(LoadAppConfig(AppConfigPath(data), true, FamilyDProfile()).port, "/dev/ttyUSB9");
  plat::SetProgramFolderForTests("");
}

}  // namespace
}  // namespace tarnel
