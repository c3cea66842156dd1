/*
 * Runs the path, folder and profile helpers of CFileCtrl on plain strings and on real files in
 * temporary folders. Profile writes that succeed are read back, by text search or through the
 * readers, so writer and reader must agree on the format.
 */
#include "platform/file_ctrl.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "tests/launcher/test_support.h"

namespace {

using plat::CFileCtrl;

TEST(FileCtrl, PathsAndFolders) {
  EXPECT_EQ(CFileCtrl::GetFolder("name.ini"), "");
  EXPECT_EQ(CFileCtrl::GetFolder("/a/b/name.ini"), "/a/b/");
  EXPECT_EQ(CFileCtrl::GetFileName("/a/b/"), "");
  EXPECT_EQ(CFileCtrl::GetFileName("/a/b/name.ini"), "name.ini");
  std::string folder;
  // Unlike GetFolder, which keeps the closing slash, the module folder comes without one.
  EXPECT_EQ(CFileCtrl::GetModuleFolder(folder), plat::ProgramFolder());
  EXPECT_NE(folder.back(), '/');

  testsupport::TempFolder dir("file_ctrl_folders");
  EXPECT_FALSE(CFileCtrl::MakeFolder(""));
  EXPECT_TRUE(CFileCtrl::MakeFolder(dir.Sub("x/y")));  // two missing levels
  EXPECT_TRUE(CFileCtrl::IsFolder(dir.Sub("x/y")));
  EXPECT_TRUE(CFileCtrl::FileExists(dir.Sub("x/y")));
  EXPECT_FALSE(CFileCtrl::FileExists(""));
  EXPECT_FALSE(CFileCtrl::IsFolder(dir.Sub("missing")));
  testsupport::WriteFile(dir.Sub("f"), "x");
  EXPECT_FALSE(CFileCtrl().MakeFolder(dir.Sub("f/sub")));  // a file is in the way
}

TEST(FileCtrl, ProfileValues) {
  testsupport::TempFolder dir("file_ctrl_ini");
  const std::string ini = dir.Sub("new/app.ini");
  std::string out = "old";
  // A missing file is no failure: the read returns true and puts the default in place of the old
  // text.
  EXPECT_TRUE(CFileCtrl::ReadIniString("S", "K", "def", out, ini));
  EXPECT_EQ(out, "def");
  EXPECT_EQ(CFileCtrl::ReadIniInt("S", "K", 7, ini), 7);

  // The folder must exist first; a write does not make it, as the last check shows.
  std::filesystem::create_directories(dir.Sub("new"));
  EXPECT_TRUE(CFileCtrl::WriteIniInt("S", "Neg", -5, ini));
  EXPECT_TRUE(CFileCtrl::WriteIniInt("S", "Pos", 12, ini));
  EXPECT_NE(testsupport::ReadFile(ini).find("Neg=-5"), std::string::npos);
  EXPECT_NE(testsupport::ReadFile(ini).find("Pos=12"), std::string::npos);
  // Section and key match without regard to case: Neg in [S] answers to neg in s.
  EXPECT_EQ(CFileCtrl::ReadIniInt("s", "neg", 0, ini), -5);

  const std::string long600(600, 'v');
  EXPECT_TRUE(CFileCtrl::WriteIniString("S", "Long", long600, ini));
  CFileCtrl::ReadIniString("S", "Long", "", out, ini);
  // The plain reader stops at 499 characters, so 101 of the 600 are dropped; the long one returns
  // them all.
  EXPECT_EQ(out, long600.substr(0, 499));
  CFileCtrl::ReadIniLongString("S", "Long", "", out, ini);
  EXPECT_EQ(out, long600);

  // A write that cannot happen says so.
  EXPECT_FALSE(CFileCtrl::WriteIniString("S", "K", "v", dir.Sub("missing/dir/app.ini")));
}

}  // namespace
