#pragma once
// What the sound download dialog does with its list: registering a file,
// clearing an entry, saving and loading the list file.
#include <string>

#include "settings/link/commands/command_ui.h"
#include "settings/link/commands/sound_list_file.h"

namespace tarnel {

// The file chosen for an entry: checked against `maxSize`; on failure the
// entry keeps what it had and the user is told why.
bool RegisterSoundFile(SOUND_ENTRY& entry, const std::string& path, int64_t maxSize,
                       ICommandUi& ui);
void ClearSoundEntry(SOUND_ENTRY& entry);
// Writes the list to `path` (kept as the last list path) and reports the
// outcome: "Completed" only when the file was written.
bool SaveSoundList(const std::string& path, const SoundList& list, ICommandUi& ui);
// Reads the list from `path`; after "Completed" every entry whose file is
// missing or too large is emptied with its own message. False, silently,
// for a file without a version.
bool LoadSoundList(const std::string& path, SoundList& list, int64_t maxSize, ICommandUi& ui);
// Whether any entry is registered (the "Download All" rule).
bool AnySoundRegistered(const SoundList& list);

}  // namespace tarnel
