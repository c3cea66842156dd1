#include "platform/ini_profile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "tests/support/temp_folder.h"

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
  for (const auto& c : cases) {
    EXPECT_EQ(doc.GetString(c.section, c.key, "default"), c.expected) << c.section << "/" << c.key;
    // A section indexed once answers as the document does.
    EXPECT_EQ(doc.Section(c.section).GetString(c.key, "default"), c.expected)
        << c.section << "/" << c.key;
  }
  EXPECT_EQ(doc.Section("main").GetInt("number", 7), 42);
  EXPECT_EQ(doc.Section("main").GetInt("Hex", 7), 0x1F);
  EXPECT_EQ(doc.Section("main").GetInt("Word", 7), 0);
  EXPECT_FALSE(doc.Section("main").Find("comment").has_value());
  EXPECT_EQ(doc.GetInt("Main", "Number", 7), 42);
  EXPECT_EQ(doc.GetInt("Main", "Neg", 7), -5);
  EXPECT_EQ(doc.GetInt("Main", "Hex", 7), 31);
  EXPECT_EQ(doc.GetInt("Main", "Word", 7), 0);
  EXPECT_EQ(doc.GetInt("Main", "Absent", 7), 7);
  // Every value a section gives a key, the one a look-up takes first.
  EXPECT_EQ(doc.Section("MAIN").Values("PORT"),
            (std::vector<std::string>{"/dev/ttyUSB0", "second"}));
  EXPECT_TRUE(doc.Section("Main").Values("Missing").empty());
}

// The lines no look-up reads: before every section, or neither a section,
// a comment nor a key line; and a section header with a line joined to it,
// whose key no look-up finds.
TEST(IniProfile, StrayLinesAreTheOnesNoLookUpReads) {
  EXPECT_TRUE(plat::IniDocument::Parse(kSample).StrayLines().empty());
  const auto doc = plat::IniDocument::Parse(
      "Early=1\r\n; note\r\n\r\n[Main]\r\nKey=v\r\nKey without sign\r\n [Cut\r\n"
      "  ; indented note\r\n\t\r\n[Other]\r\n=no key\r\n[Joined]Key=v\r\n"
      "[Noted] ; note\r\n[Spaced] \t\r\n");
  EXPECT_EQ(doc.StrayLines(),
            (std::vector<std::string>{"Early=1", "Key without sign", " [Cut", "[Joined]Key=v"}));
  EXPECT_FALSE(doc.Find("Joined", "Key").has_value());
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

// A document read without its final line break keeps it so until a key is
// written: each key written is a whole line.
TEST(IniProfile, AWriteEndsTheTextWithALineBreak) {
  EXPECT_EQ(plat::IniDocument::Parse("[S]\r\nA=1").Text(), "[S]\r\nA=1");
  for (const char* key : {"A", "B"}) {
    auto doc = plat::IniDocument::Parse("[S]\r\nA=1");
    doc.Set("S", key, "");
    EXPECT_TRUE(doc.Text().ends_with("=\r\n")) << key;
  }
}

TEST(IniProfile, FileRoundTripAndMissingFile) {
  const quorell_test::TempFolder temp("quorell-ini-test");
  const std::string& dir = temp.Path();
  plat::MakeFolders(dir);
  std::string path = dir + "/a.ini";
  EXPECT_EQ(plat::ReadProfileString(path, "S", "K", "dflt"), "dflt");
  ASSERT_TRUE(plat::WriteProfileInt(path, "S", "K", -5));
  ASSERT_TRUE(plat::WriteProfileString(path, "S", "Long", std::string(600, 'x')));
  EXPECT_EQ(plat::ReadProfileString(path, "s", "k"), "-5");
  EXPECT_EQ(plat::ReadProfileString(path, "S", "Long", "", 500).size(), 499u);
  EXPECT_EQ(plat::ReadProfileString(path, "S", "Long").size(), 600u);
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
  const quorell_test::TempFolder temp("quorell-atomic-test");
  const std::string& dir = temp.Path();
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
}

// A new file gets the mode the umask allows; a replaced file keeps its own.
TEST(Files, AtomicWriteModes) {
  namespace fs = std::filesystem;
  const quorell_test::TempFolder temp("quorell-atomic-modes");
  const std::string& dir = temp.Path();
  ASSERT_TRUE(plat::MakeFolders(dir));
  const struct {
    mode_t umask;
    fs::perms want;
  } cases[] = {{022, fs::perms(0644)}, {077, fs::perms(0600)}, {002, fs::perms(0664)}};
  for (const auto& c : cases) {
    const mode_t old = ::umask(c.umask);
    const std::string path = dir + "/new" + std::to_string(c.umask);
    const bool written = plat::WriteFileAtomically(path, "x");
    ::umask(old);
    ASSERT_TRUE(written);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, c.want) << std::oct << c.umask;
  }
  const std::string kept = dir + "/kept";
  ASSERT_TRUE(plat::WriteFileAtomically(kept, "x"));
  fs::permissions(kept, fs::perms(0640));
  ASSERT_TRUE(plat::WriteFileAtomically(kept, "y"));
  EXPECT_EQ(fs::status(kept).permissions() & fs::perms::all, fs::perms(0640));
}

// A read-only target is refused and keeps its content; so is a folder.
TEST(Files, AtomicWriteRefusesReadOnlyTargets) {
  namespace fs = std::filesystem;
  const quorell_test::TempFolder temp("quorell-atomic-readonly");
  const std::string& dir = temp.Path();
  ASSERT_TRUE(plat::MakeFolders(dir + "/folder"));
  const std::string path = dir + "/app.ini";
  ASSERT_TRUE(plat::WriteFileAtomically(path, "old"));
  fs::permissions(path, fs::perms(0444));
  EXPECT_FALSE(plat::WriteFileAtomically(path, "new"));
  plat::IniDocument ini = plat::IniDocument::Load(path);
  ini.Set("A", "B", "c");
  EXPECT_FALSE(ini.Save(path));
  std::string back;
  ASSERT_TRUE(plat::ReadWholeFile(path, back));
  EXPECT_EQ(back, "old");
  EXPECT_FALSE(plat::WriteFileAtomically(dir + "/folder", "x"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
  fs::permissions(path, fs::perms(0644));
}

// A save onto a symbolic link replaces the file the link stands for, as
// atomically as any other (its temporary beside that file), and keeps the
// link: absolute, relative, chained, or to a file not there yet. A loop of
// links is refused.
TEST(Files, AtomicWriteGoesThroughSymbolicLinks) {
  namespace fs = std::filesystem;
  const quorell_test::TempFolder temp("quorell-atomic-links");
  const std::string& dir = temp.Path();
  ASSERT_TRUE(plat::MakeFolders(dir + "/links") && plat::MakeFolders(dir + "/files"));
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link, what it names
    const char* file;                                        // the file written
    bool existing;
  } cases[] = {
      {"absolute", {{"links/a.dat", dir + "/files/a.dat"}}, "files/a.dat", true},
      {"relative", {{"links/r.dat", "../files/r.dat"}}, "files/r.dat", true},
      {"chained",
       {{"links/c.dat", "c2.dat"}, {"links/c2.dat", "../files/c.dat"}},
       "files/c.dat",
       true},
      {"to a new file", {{"links/n.dat", "../files/n.dat"}}, "files/n.dat", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = dir + "/" + c.file;
    if (c.existing) {
      ASSERT_TRUE(plat::WriteFileAtomically(file, "a long old content"));
      fs::permissions(file, fs::perms(0640));
    }
    for (const auto& [link, names] : c.links) fs::create_symlink(names, dir + "/" + link);
    const std::string link = dir + "/" + c.links.front().first;
    ASSERT_TRUE(plat::WriteFileAtomically(link, "new"));
    for (const auto& [each, names] : c.links) {
      EXPECT_TRUE(fs::is_symlink(dir + "/" + each)) << each;
      EXPECT_EQ(fs::read_symlink(dir + "/" + each).string(), names);
    }
    std::string back;
    ASSERT_TRUE(plat::ReadWholeFile(file, back));
    EXPECT_EQ(back, "new");
    if (c.existing) {
      EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0640));
    }
  }
  // No temporary left in either folder.
  for (const char* folder : {"/links", "/files"})
    for (const auto& e : fs::directory_iterator(dir + folder))
      EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();

  fs::create_symlink("loop2", dir + "/links/loop1");
  fs::create_symlink("loop1", dir + "/links/loop2");
  EXPECT_FALSE(plat::WriteFileAtomically(dir + "/links/loop1", "x"));
  EXPECT_TRUE(fs::is_symlink(dir + "/links/loop1"));
}

// Temporary files of a save that was killed go at the next save into the
// folder; one that a live writer holds, or that was just made, stays.
TEST(Files, AtomicWriteRemovesTemporariesOfKilledSaves) {
  namespace fs = std::filesystem;
  const quorell_test::TempFolder temp("quorell-atomic-stale");
  const std::string& dir = temp.Path();
  ASSERT_TRUE(plat::MakeFolders(dir));
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  auto make = [&](const std::string& name, bool aged) {
    std::ofstream(dir + "/" + name) << "partial";
    if (aged) fs::last_write_time(dir + "/" + name, old);
  };
  make(".a.dat.tmp-Ab12Cd", true);   // killed save
  make(".b.ini.tmp-Zz99Yy", true);   // a live writer holds it
  make(".c.dat.tmp-Qq11Ww", false);  // just made by another writer
  make(".profile", true);            // not ours
  make("d.tmp-Ab12Cd", true);        // not ours
  const int held = ::open((dir + "/.b.ini.tmp-Zz99Yy").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  ASSERT_TRUE(plat::WriteFileAtomically(dir + "/a.dat", "whole"));
  ::close(held);
  std::set<std::string> left;
  for (const auto& e : fs::directory_iterator(dir)) left.insert(e.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{"a.dat", ".b.ini.tmp-Zz99Yy", ".c.dat.tmp-Qq11Ww",
                                         ".profile", "d.tmp-Ab12Cd"}));
}

// A save removes only the leftovers of the file it writes: hidden files of
// the same shape that belong to other files or other programs stay, however
// old.
TEST(Files, AtomicWriteLeavesOtherFilesTemporariesAlone) {
  namespace fs = std::filesystem;
  const quorell_test::TempFolder temp("quorell-atomic-others");
  const std::string& dir = temp.Path();
  ASSERT_TRUE(plat::MakeFolders(dir));
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  const std::set<std::string> others = {".notes.tmp-backup",  ".b.ini.tmp-Zz99Yy",
                                        ".xa.dat.tmp-Ab12Cd", ".a.dat.tmp-Ab12C~",
                                        ".a.dat.tmp-Ab12Cde", ".a.dat.tmp-Ab12C"};
  for (const std::string& name : others) {
    std::ofstream(dir + "/" + name) << "someone's";
    fs::last_write_time(dir + "/" + name, old);
  }
  std::ofstream(dir + "/.a.dat.tmp-Ab12Cd") << "partial";
  fs::last_write_time(dir + "/.a.dat.tmp-Ab12Cd", old);

  ASSERT_TRUE(plat::WriteFileAtomically(dir + "/a.dat", "whole"));
  std::set<std::string> left;
  for (const auto& e : fs::directory_iterator(dir)) left.insert(e.path().filename().string());
  std::set<std::string> expected = others;
  expected.insert("a.dat");
  EXPECT_EQ(left, expected);
}

}  // namespace

namespace {

// Lock files live only where nobody else can write.
TEST(Files, PrivateRuntimeFolderIsNeverShared) {
  namespace fs = std::filesystem;
  const quorell_test::TempFolder temp("quorell-private-runtime");
  const std::string& dir = temp.Path();
  ASSERT_TRUE(plat::MakeFolders(dir + "/run"));
  ASSERT_TRUE(plat::MakeFolders(dir + "/shared"));
  ASSERT_TRUE(plat::MakeFolders(dir + "/cache/KARVO PELM"));
  fs::permissions(dir + "/run", fs::perms(0700));
  fs::permissions(dir + "/shared", fs::perms(01777));
  fs::permissions(dir + "/cache/KARVO PELM", fs::perms(0777));
  auto env = [](const char* name, const std::string& value) {
    if (value.empty())
      unsetenv(name);
    else
      setenv(name, value.c_str(), 1);
  };
  const std::string savedRuntime =
      std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
  const std::string savedCache = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";

  const struct {
    const char* what;
    std::string runtime, cache, home, want;
  } cases[] = {
      {"runtime folder", dir + "/run", dir + "/cache", "", dir + "/run"},
      {"shared runtime folder", dir + "/shared", dir + "/cache", "", dir + "/cache/KARVO PELM"},
      {"no runtime folder", "", dir + "/cache", "", dir + "/cache/KARVO PELM"},
      {"home cache", "", "", dir + "/home", dir + "/home/.cache/KARVO PELM"},
      {"nothing of the user's", "", "", "", ""},
  };
  for (const auto& c : cases) {
    env("XDG_RUNTIME_DIR", c.runtime);
    env("XDG_CACHE_HOME", c.cache);
    env("HOME", c.home);
    EXPECT_EQ(plat::PrivateRuntimeFolder(), c.want) << c.what;
    if (!c.want.empty()) {
      EXPECT_EQ(
          fs::status(c.want).permissions() & (fs::perms::group_write | fs::perms::others_write),
          fs::perms::none)
          << c.what;
    }
  }
  // A cache folder of another user is not taken.
  if (::geteuid() == 0) {
    fs::remove_all(dir + "/cache/KARVO PELM");
    ASSERT_TRUE(plat::MakeFolders(dir + "/cache/KARVO PELM"));
    ASSERT_EQ(::chown((dir + "/cache/KARVO PELM").c_str(), 65534, 65534), 0);
    env("XDG_RUNTIME_DIR", "");
    env("XDG_CACHE_HOME", dir + "/cache");
    EXPECT_EQ(plat::PrivateRuntimeFolder(), "");
  }
  env("XDG_RUNTIME_DIR", savedRuntime);
  env("XDG_CACHE_HOME", savedCache);
  env("HOME", savedHome);
}

}  // namespace
