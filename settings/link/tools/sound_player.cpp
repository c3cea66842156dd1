/*
 * Turns the sound module's factory symbol into an owned player, or a null pointer when the symbol
 * cannot be had.
 */
#include "settings/link/tools/sound_player.h"

#include "settings/link/tools/module_factory.h"

namespace tarnel {

std::unique_ptr<SoundPlayer> LoadSoundPlayer() {
  using Factory = SoundPlayer* (*)();
  auto factory = reinterpret_cast<Factory>(ModuleFactory(kSoundModule, kSoundPlayerFactory));
  return std::unique_ptr<SoundPlayer>(factory ? factory() : nullptr);
}

}  // namespace tarnel
