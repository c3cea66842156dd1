#pragma once
// Playing a WAV file on the computer. The player lives in the sound module
// beside the library, loaded when a sound is first played.
#include <memory>
#include <string>

namespace tarnel {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Plays `path` from its start; false when the computer has no sound output.
  virtual bool Play(const std::string& path) = 0;
  virtual void Stop() = 0;
};

inline constexpr char kSoundModule[] = "TarnelSound";
inline constexpr char kSoundPlayerFactory[] = "QuorellNewSoundPlayer";

// The sound module's player; nullptr when the module is missing or cannot
// be loaded.
std::unique_ptr<SoundPlayer> LoadSoundPlayer();

}  // namespace tarnel
