#pragma once
// The sound list file (.slf): the five sound paths of the sound download in
// a profile file, and the checks a sound file passes before it is listed.
#include <array>
#include <cstdint>
#include <string>

#include "settings/core/record/sound_list.h"

namespace tarnel {

inline constexpr int kSoundCount = 5;
using SoundList = std::array<SOUND_ENTRY, kSoundCount>;

enum class SoundFileCheck { Ok, Missing, TooLarge };
// A regular file of at most `maxSize` bytes; `size` gets its length when found.
SoundFileCheck CheckSoundFile(const std::string& path, int64_t maxSize, uint64_t* size);
uint64_t EntrySize(const SOUND_ENTRY& entry);
void SetEntrySize(SOUND_ENTRY& entry, uint64_t size);

// The version text written into every list.
inline constexpr const char* kSoundListVersion = "3.26.3";

// Reads the five paths into `list` (flags and sizes stay); false, with the
// list untouched, for a file without a version.
bool ReadSoundListFile(const std::string& path, SoundList& list);

enum class SoundListWrite { Written, UnsafePath, WriteFailed };
// Writes the version and the five paths whole and atomically, keeping any
// other line of an existing file. A path that a profile line cannot hold (a
// line break or NUL) writes nothing.
SoundListWrite WriteSoundListFile(const std::string& path, const SoundList& list);

}  // namespace tarnel
