/*
 * Stores the sound list as profile keys Data1 to Data5 plus a version, and judges whether a sound
 * file may be listed. Reader and writer share the section names and PathKey, so a change to either
 * alters both directions together.
 */
#include "settings/link/commands/sound_list_file.h"

#include <filesystem>
#include <system_error>

#include "platform/ini_profile.h"

namespace tarnel {

namespace {

constexpr const char* kVersionSection = "QUORELL_2D";
constexpr const char* kPathSection = "SOUNDFILEPATH";

std::string PathKey(int number) { return "Data" + std::to_string(number); }

// Values are trimmed and lose one pair of quotes when read: a path that
// would lose something that way is written inside quotes.
std::string ProfileValue(const std::string& path) {
  // front() and back() need a non-empty string.
  if (path.empty()) return path;
  auto edge = [](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\''; };
  // A path that ends in a space goes out as "a.wav " with its quotes, and reading strips only
  // those.
  return edge(path.front()) || edge(path.back()) ? "\"" + path + "\"" : path;
}

}  // namespace

SoundFileCheck CheckSoundFile(const std::string& path, int64_t maxSize, uint64_t* size) {
  std::error_code error;
  // The error_code overloads report failure by value instead of throwing.
  if (path.empty() || !std::filesystem::is_regular_file(path, error))
    return SoundFileCheck::Missing;
  const uintmax_t length = std::filesystem::file_size(path, error);
  if (error) return SoundFileCheck::Missing;
  // Filled before the limit is tested, so a TooLarge answer still carries the length.
  if (size) *size = length;
  // The sign is tested first, because -1 cast to unsigned would admit every length.
  if (maxSize < 0 || length > static_cast<uint64_t>(maxSize)) return SoundFileCheck::TooLarge;
  return SoundFileCheck::Ok;
}

uint64_t EntrySize(const SOUND_ENTRY& entry) {
  // Widened before the shift: high 1 and low 0 give 4294967296.
  return static_cast<uint64_t>(entry.sizeHigh) << 32 | entry.sizeLow;
}

void SetEntrySize(SOUND_ENTRY& entry, uint64_t size) {
  entry.sizeLow = static_cast<uint32_t>(size);
  entry.sizeHigh = static_cast<uint32_t>(size >> 32);
}

bool ReadSoundListFile(const std::string& path, SoundList& list) {
  const plat::IniDocument doc = plat::IniDocument::Load(path);
  // Only the presence of a version counts; its text is not compared.
  if (doc.GetString(kVersionSection, "Version").empty()) return false;
  const plat::IniSectionIndex paths = doc.Section(kPathSection);
  for (int i = 0; i < kSoundCount; ++i) list[i].path = paths.GetString(PathKey(i + 1));
  return true;
}

SoundListWrite WriteSoundListFile(const std::string& path, const SoundList& list) {
  // All paths are checked before the file is touched. The explicit length 3 keeps the NUL in the
  // search set.
  for (const SOUND_ENTRY& entry : list)
    if (entry.path.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
      return SoundListWrite::UnsafePath;
  // Loading first is what preserves the other lines.
  plat::IniDocument doc = plat::IniDocument::Load(path);
  doc.Set(kVersionSection, "Version", kSoundListVersion);
  for (int i = 0; i < kSoundCount; ++i)
    doc.Set(kPathSection, PathKey(i + 1), ProfileValue(list[i].path));
  return doc.Save(path) ? SoundListWrite::Written : SoundListWrite::WriteFailed;
}

}  // namespace tarnel
