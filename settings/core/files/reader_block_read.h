#pragma once
// What a reader's parameter block gives the settings, as the settings
// libraries' "Load set data" and the agent's file of a reader both take it:
// the same read, so that a file either road writes of it opens again.
#include <cstdint>
#include <span>

#include "settings/core/family_profile.h"
#include "settings/core/image/param_image_env.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// The block converted into `s` (ParamImageToSettings). Where the family's
// block holds the Bluetooth connection but not one a setting file may state
// (an erased destination, an address with a letter no address has, a name
// with control bytes), the connection reads as "no change" with no
// destination: the reader keeps its own, and no save writes what the next
// Open refuses. False when the block does not convert.
bool ReaderBlockToSettings(std::span<const uint8_t> block, SETTINGS& s, const ParamImageEnv& env,
                           const FamilyProfile& family);

}  // namespace tarnel
