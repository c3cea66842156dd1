#pragma once
// Family A's rewrite strategy: the command and the accepted file by series,
// the unit's model check before anything is written, files too short for a
// header refused, and a failed transfer ending the rewrite at once.
#include <string>

#include "settings/link/commands/family_a/assembly_check.h"
#include "settings/link/commands/firmware_rewrite.h"

namespace tarnel {

// `series` and `paramVersion` are read afresh for each rewrite: the model
// may change while the window is open. `check` runs for the series that may
// need converting; null skips the step.
FirmwareStrategy FamilyAFirmwareStrategy(std::function<std::string()> series,
                                         std::function<std::string()> paramVersion,
                                         AssemblyCheck* check);

}  // namespace tarnel
