/*
 * Fills, clears, saves and loads the list of sounds the download sends. An entry counts as
 * registered only after its file passed CheckSoundFile, and loading repeats that check because
 * files may have changed since the list was saved. The caller supplies the size limit.
 */
#include "settings/link/commands/sound_list_commands.h"

#include <algorithm>

#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/sound_ids.h"
#include "settings/link/commands/sound_download.h"

namespace tarnel {

// A file that is missing or too large leaves `entry` as it was, so an earlier registration
// survives a bad choice.
bool RegisterSoundFile(SOUND_ENTRY& entry, const std::string& path, int64_t maxSize,
                       ICommandUi& ui) {
  uint64_t size = 0;
  switch (CheckSoundFile(path, maxSize, &size)) {
    case SoundFileCheck::Missing:
      ui.Message(plat::MsgKind::Error, ids::kNoAudioFile);
      return false;
    case SoundFileCheck::TooLarge:
      ui.Message(plat::MsgKind::Error, ids::kSoundFileSizeOver);
      return false;
    case SoundFileCheck::Ok:
      break;
  }
  entry.path = path;
  SetEntrySize(entry, size);
  entry.registered = 1;
  return true;
}

void ClearSoundEntry(SOUND_ENTRY& entry) { entry = SOUND_ENTRY{}; }

bool SaveSoundList(const std::string& path, const SoundList& list, ICommandUi& ui) {
  // Set before the write, so the path is remembered even when saving fails.
  g_LastSoundListPath = path;
  if (WriteSoundListFile(path, list) != SoundListWrite::Written) {
    ui.Message(plat::MsgKind::Error, ids::kSoundListSaveFailed, {path});
    return false;
  }
  ui.Message(plat::MsgKind::Information, ids::kCompleted);
  return true;
}

bool LoadSoundList(const std::string& path, SoundList& list, int64_t maxSize, ICommandUi& ui) {
  // A list that cannot be read returns false without a message here.
  if (!ReadSoundListFile(path, list)) return false;
  ui.Message(plat::MsgKind::Information, ids::kCompleted);
  for (int i = 0; i < kSoundCount; ++i) {
    SOUND_ENTRY& entry = list[i];
    uint64_t size = 0;
    const SoundFileCheck check = CheckSoundFile(entry.path, maxSize, &size);
    if (check == SoundFileCheck::Ok) {
      SetEntrySize(entry, size);
      entry.registered = 1;
      continue;
    }
    // Taken before the entry is cleared, which empties the path. Slots that never had a file are
    // then skipped silently.
    const bool named = !entry.path.empty();
    ClearSoundEntry(entry);
    if (!named) continue;
    ui.MessageText(plat::MsgKind::Error, SoundEntryMessage(i + 1, check == SoundFileCheck::Missing
                                                                      ? ids::kNoAudioFile
                                                                      : ids::kSoundFileSizeOver));
  }
  return true;
}

bool AnySoundRegistered(const SoundList& list) {
  return std::any_of(list.begin(), list.end(),
                     [](const SOUND_ENTRY& e) { return e.registered == 1; });
}

}  // namespace tarnel
