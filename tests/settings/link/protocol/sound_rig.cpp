/*
 * Makes and reads back the files the sound tests work on, all in one temporary folder named after
 * the process id. The writers get their path through SoundFolder, which creates the folder on its
 * first call, and a static object removes it at exit.
 */
#include "tests/settings/link/protocol/sound_rig.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace sim {

std::string SoundFolder() {
  static const std::string folder = [] {
    const auto dir =
        std::filesystem::temp_directory_path() / ("sound_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
  }();
  return folder;
}

namespace {
// The folder goes when the test program ends.
const struct FolderCleanup {
  // Builds the path again because the static string in SoundFolder may already be destroyed by
  // now. The error_code overload reports a failed removal without throwing from the destructor.
  ~FolderCleanup() {
    std::error_code ignored;
    std::filesystem::remove_all(
        std::filesystem::temp_directory_path() / ("sound_test_" + std::to_string(::getpid())),
        ignored);
  }
} kFolderCleanup;

// Stores the lowest byte first, as RIFF sizes need.
void Le32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i));
}
}  // namespace

// Needs at least 16 bytes for the tags. The size field leaves out the first 8 bytes: 100 gives 92.
std::string WavFile(const std::string& name, size_t bytes) {
  std::string data(bytes, '\0');
  for (size_t i = 44; i < bytes; ++i) data[i] = static_cast<char>((i * 37) ^ (i >> 8));
  data.replace(0, 4, "RIFF");
  Le32(data, 4, static_cast<uint32_t>(bytes - 8));
  data.replace(8, 8, "WAVEfmt ");
  const std::string path = SoundFolder() + "/" + name;
  std::ofstream(path, std::ios::binary) << data;
  return path;
}

std::string PlainFile(const std::string& name, size_t bytes, char fill) {
  const std::string path = SoundFolder() + "/" + name;
  std::ofstream(path, std::ios::binary) << std::string(bytes, fill);
  return path;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace sim
