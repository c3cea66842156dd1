#pragma once
// A fresh folder in the temporary folder, removed with everything in it when
// its owner goes, also when a test fails on the way.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace quorell_test {

// A new folder "<prefix>-XXXXXX" in the temporary folder; empty if none could be made.
inline std::string MakeTempFolder(const std::string& prefix) {
  std::string pattern = std::filesystem::temp_directory_path() / (prefix + "-XXXXXX");
  char* made = mkdtemp(pattern.data());
  return made ? std::string(made) : std::string();
}

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "quorell-test") : path_(MakeTempFolder(prefix)) {}
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    // A test may have taken its own rights away to check a refusal.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }
  operator const std::string&() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace quorell_test
