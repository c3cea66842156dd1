#pragma once
// Family B's rewrite strategy: one command from the model's rewrite name on
// every link (no speed switch, the line kept), files checked by the first
// four characters of the machine name, and its own Bluetooth completion text.
#include "settings/core/record/settings_record.h"
#include "settings/link/commands/firmware_rewrite.h"

namespace tarnel {

// The model field's bytes that name the model to a firmware file.
inline constexpr size_t kFamilyBModelFieldBytes = 4;

// `settings` is read afresh for each rewrite: the model may change while
// the window is open.
FirmwareStrategy FamilyBFirmwareStrategy(const SETTINGS& settings);

}  // namespace tarnel
