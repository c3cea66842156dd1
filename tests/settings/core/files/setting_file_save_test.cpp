/*
 * Saves setting files through SaveDatFile and checks both the text on disk and the messages shown.
 * The fixture gives each test fresh settings, file info and image bytes, and a recording message
 * box stands in for the user's screen. Success and failure alike are expected to show one message,
 * and a failed save must leave an existing file as it was.
 */
#include "settings/core/files/setting_file_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/files.h"
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/files/setting_file_text.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/ui/res_message.h"
#include "tests/settings/core/files/temp_folder.h"

namespace tarnel {
namespace {

class Save : public ::testing::Test {
 protected:
  void SetUp() override {
    settings = std::make_unique<SETTINGS>();
    InitSettings(*settings, FamilyDProfile());
    info.datName = "user.dat";
    info.datVersion = "1";
    info.identPart1 = "1010";
    info.identPart2 = "2010";
    info.modelPart = "NVR4R08";
  }
  std::string Text(const std::string& path) {
    std::string text;
    plat::ReadWholeFile(path, text);
    return text;
  }

  tarnel_test::TempFolder dir;
  plat::RecordingMessageBox box;
  // Holds a pointer to box, so messages shown during a save land in box.shown.
  plat::UiServices ui{&box};
  std::unique_ptr<SETTINGS> settings;
  SETTING_FILE_INFO info;
  std::vector<uint8_t> image = std::vector<uint8_t>(3088, 0x12);
};

TEST_F(Save, CompletedWithTodaysDate) {
  const std::string path = dir.File("user.dat");
  ASSERT_TRUE(SaveDatFile(ui, path, info, image, *settings, kFamilyDFileFormat));
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(box.shown[0].kind, plat::MsgKind::Information);
  EXPECT_EQ(box.shown[0].text, "Completed");
  // SetUp leaves the date unset, so a match here means the save filled in the caller's info.
  EXPECT_EQ(info.date, TodayText());
  EXPECT_NE(Text(path).find("Date=" + TodayText() + "\r\n"), std::string::npos);
  EXPECT_EQ(Text(path).find("[BLUETOOTH]"), std::string::npos);
}

TEST_F(Save, BluetoothLinkWritesItsKeys) {
  settings->Head.interfaceType = 2;
  settings->Bluetooth.connectKind = 3;
  std::strcpy(settings->Bluetooth.connectData, "00112233AABB");
  info.connectMethod = 1;
  ASSERT_TRUE(SaveDatFile(ui, dir.File("bt.dat"), info, image, *settings, kFamilyDFileFormat));
  // One search string across both sections also pins the order of the keys and that nothing stands
  // between them.
  EXPECT_NE(Text(dir.File("bt.dat"))
                .find("ConnectMethod=1\r\nSecurity=0\r\n[BLUETOOTH]\r\nCONNECT=SLAVE\r\n"
                      "DATA=00112233AABB\r\n"),
            std::string::npos);
}

TEST_F(Save, FailedWriteIsReportedAndKeepsTheOldFile) {
  const std::string path = dir.File("ro.dat");
  std::ofstream(path) << "old";
  chmod(path.c_str(), 0444);
  // A read-only file, a file in a folder that was never created, and a folder in place of a file.
  const std::string targets[] = {path, dir.File("missing/x.dat"), dir.Path().string()};
  for (const auto& target : targets) {
    // Without this the second target would also count the first one's message.
    box.shown.clear();
    EXPECT_FALSE(SaveDatFile(ui, target, info, image, *settings, kFamilyDFileFormat)) << target;
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].kind, plat::MsgKind::Error);
    EXPECT_EQ(box.shown[0].text, "Configuration file save is failed.");
  }
  EXPECT_EQ(Text(path), "old");
}

}  // namespace
}  // namespace tarnel
