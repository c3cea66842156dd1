#include "platform/ini_profile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"

namespace {

const char* kSample =
    "; comment\r\n"
    "[Main]\r\n"
    "Port = /dev/ttyUSB0 \r\n"
    "port=second\r\n"
    "Quoted=\"  padded  \"\r\n"
    "Single='x'\r\n"
    "Half=\"open\r\n"
    "Number= 42\r\n"
    "Neg=-5\r\n"
    "Hex=0x1F\r\n"
    "Word=abc\r\n"
    "\r\n"
    "[main]\r\n"
    "Port=shadowed\r\n"
    "[Other]\r\n"
    "Key=v\r\n";

TEST(IniProfile, ReadsLikeWindowsProfiles) {
  auto doc = plat::IniDocument::Parse(kSample);
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"MAIN", "PORT", "/dev/ttyUSB0"},  // case-insensitive, first match, trimmed
      {"Main", "Quoted", "  padded  "},  // one pair of quotes removed, inside kept
      {"Main", "Single", "x"},          {"Main", "Half", "\"open"}, {"Main", "Missing", "default"},
      {"Nowhere", "Key", "default"},    {"other", "key", "v"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(doc.GetString(c.section, c.key, "default"), c.expected) << c.section << "/" << c.key;
  EXPECT_EQ(doc.GetInt("Main", "Number", 7), 42);
  EXPECT_EQ(doc.GetInt("Main", "Neg", 7), -5);
  EXPECT_EQ(doc.GetInt("Main", "Hex", 7), 31);
  EXPECT_EQ(doc.GetInt("Main", "Word", 7), 0);
  EXPECT_EQ(doc.GetInt("Main", "Absent", 7), 7);
}

TEST(IniProfile, WritesKeepEveryOtherLine) {
  auto doc = plat::IniDocument::Parse(kSample);
  doc.Set("MAIN", "port", "COM9");
  doc.Set("Main", "NewKey", "1");
  doc.Set("Fresh", "A", "b");
  std::string text = doc.Text();
  EXPECT_NE(text.find("; comment\r\n[Main]\r\nport=COM9\r\nport=second\r\n"), std::string::npos);
  // A new key goes after the last non-blank line of its section.
  EXPECT_NE(text.find("Word=abc\r\nNewKey=1\r\n\r\n[main]"), std::string::npos);
  EXPECT_NE(text.find("[Other]\r\nKey=v\r\n[Fresh]\r\nA=b\r\n"), std::string::npos);
}

TEST(IniProfile, FileRoundTripAndMissingFile) {
  std::string dir = std::filesystem::temp_directory_path() / "quorell-ini-test";
  std::filesystem::remove_all(dir);
  plat::MakeFolders(dir);
  std::string path = dir + "/a.ini";
  EXPECT_EQ(plat::ReadProfileString(path, "S", "K", "dflt"), "dflt");
  ASSERT_TRUE(plat::WriteProfileInt(path, "S", "K", -5));
  ASSERT_TRUE(plat::WriteProfileString(path, "S", "Long", std::string(600, 'x')));
  EXPECT_EQ(plat::ReadProfileString(path, "s", "k"), "-5");
  EXPECT_EQ(plat::ReadProfileString(path, "S", "Long", "", 500).size(), 499u);
  EXPECT_EQ(plat::ReadProfileString(path, "S", "Long").size(), 600u);
  std::filesystem::remove_all(dir);
}

TEST(Files, SafePathComponents) {
  for (const char* ok : {"Quorell_2D", "Other", "ABC-12.ini"})
    EXPECT_TRUE(plat::IsSafePathComponent(ok)) << ok;
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "x..y", "../etc"})
    EXPECT_FALSE(plat::IsSafePathComponent(bad)) << bad;
}

TEST(Files, PathSplitting) {
  EXPECT_EQ(plat::FolderOf("name.dat"), "");
  EXPECT_EQ(plat::FolderOf("/a/b/name.dat"), "/a/b");
  EXPECT_EQ(plat::FileNameOf("/a/b/"), "");
  EXPECT_EQ(plat::FileNameOf("/a/b/c.ini"), "c.ini");
  EXPECT_EQ(plat::JoinPath("/a/", "b"), "/a/b");
}

TEST(Files, AtomicWriteReplacesWholeFile) {
  std::string dir = std::filesystem::temp_directory_path() / "quorell-atomic-test";
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(plat::MakeFolders(dir + "/x/y"));
  std::string path = dir + "/x/y/f.txt";
  ASSERT_TRUE(plat::WriteFileAtomically(path, "a long old content"));
  ASSERT_TRUE(plat::WriteFileAtomically(path, "new"));
  std::string back;
  ASSERT_TRUE(plat::ReadWholeFile(path, back));
  EXPECT_EQ(back, "new");
  EXPECT_FALSE(plat::WriteFileAtomically(dir + "/missing/f.txt", "x"));
  EXPECT_FALSE(plat::ReadWholeFile(dir + "/x", back));  // a folder is not a file
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir + "/x/y"),
                          std::filesystem::directory_iterator()),
            1);  // no temporary left behind
  std::filesystem::remove_all(dir);
}

}  // namespace
