/*
 * Names a folder after the process id and the running test, empties and creates it on
 * construction, and deletes it on destruction. It must be built while a test runs, and two alive
 * in one test would share one path.
 */
#pragma once
// A fresh folder under the build tree's test home for each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tarnel_test {

class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterised tests have slashes in their names; left in, they would nest folders.
    for (char& c : name)
      if (c == '/') c = '_';
    const char* home = std::getenv("HOME");
    std::filesystem::path root =
        home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    path_ = root / ("tarnel_files_" + std::to_string(getpid())) / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    // A test may have taken the folder's owner rights, which would block the deletion.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
    std::filesystem::remove(path_.parent_path(), ec);  // the process's folder, once empty
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace tarnel_test
