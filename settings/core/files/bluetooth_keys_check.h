#pragma once
// Whether a Bluetooth model's setting file still holds its link keys: the
// check both the settings libraries and the agent library make before they
// take a file.
#include <string_view>

#include "platform/ini_profile.h"

namespace tarnel {

// Whether a reader requires the Bluetooth keys: a Bluetooth model's files
// always hold them.
enum class BluetoothKeys { Optional, Required };

// A Bluetooth model's file is whole: a parameter file holds ConnectMethod and
// Security as numbers, and a file of the settings libraries also holds
// [BLUETOOTH] CONNECT and DATA and ends with its last line's line break (a
// cut inside DATA leaves no other trace). The agent's files, known by their
// format version, hold no [BLUETOOTH] section. A file that lacks one of them
// was cut or damaged: read with defaults it would send a link that the user
// never set (method 0, no target, security off).
bool HoldsBluetoothKeys(const plat::IniDocument& doc, std::string_view text, bool parameterFile);

}  // namespace tarnel
