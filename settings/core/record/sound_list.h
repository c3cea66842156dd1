#pragma once
// The sound-download selection: five sounds and the two paths chosen last.
// Kept apart from SETTINGS; emptied whenever a model is applied.
#include <array>
#include <cstdint>
#include <string>

namespace tarnel {

struct SOUND_ENTRY {
  uint8_t registered = 0;  // 1 when the entry holds a checked file
  std::string path;        // full path of the WAV file, empty when none
  uint32_t sizeLow = 0;    // file size found when the file was checked
  uint32_t sizeHigh = 0;
};

extern std::array<SOUND_ENTRY, 5> g_SoundList;
extern std::string g_LastSoundFilePath;
extern std::string g_LastSoundListPath;

bool ClearSoundFileList();

}  // namespace tarnel
