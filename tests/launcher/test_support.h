/*
 * Gives the tests a temporary folder, whole-file reading and writing, model-list lines and the
 * path of the built binaries.
 */
#pragma once
// Temporary folders under the test home, and small file helpers.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

// A fresh folder for one test, removed afterwards.
class TempFolder {
 public:
  // The process id keeps parallel runs apart. Names must differ within one process, since a second
  // object of the same name empties the first one's folder.
  explicit TempFolder(const std::string& name) {
    const char* home = std::getenv("HOME");
    path_ = std::filesystem::path(home ? home : "/tmp") / "tmp" /
            (name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  // Passes an error code because an exception leaving a destructor would end the program.
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string Path() const { return path_.string(); }
  std::string Sub(const std::string& rel) const { return (path_ / rel).string(); }

 private:
  std::filesystem::path path_;
};

// Creates missing parent folders and replaces an existing file.
inline void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One model-list line from its twelve columns.
inline std::string Row(std::initializer_list<std::string> columns) {
  // The first column must not be empty: a tab is added only once the line holds text.
  std::string line;
  for (const auto& c : columns) line += (line.empty() ? "" : "\t") + c;
  return line + "\n";
}

inline std::string BinDir() {
  const char* bin = std::getenv("QUORELL_BIN_DIR");
  return bin ? bin : ".";
}

}  // namespace testsupport
