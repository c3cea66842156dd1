#pragma once
// Family A's rewrite strategy: the command and the accepted file by series,
// the unit's model check before anything is written, files too short for a
// header refused, and a failed transfer ending the rewrite at once.
#include <string>

#include "settings/link/commands/family_a/assembly_check.h"
#include "settings/link/commands/firmware_rewrite.h"

namespace tarnel {

// `series` and `paramVersion` are read afresh for each rewrite: the model
// may change while the window is open. `checkUnit` (an AssemblyCheck's
// CheckModelBeforeRewrite) runs for the series whose units may need
// converting; null skips the step.
using UnitCheck = std::function<bool(const PORT_CONFIG& line, bool* converted)>;
FirmwareStrategy FamilyAFirmwareStrategy(std::function<std::string()> series,
                                         std::function<std::string()> paramVersion,
                                         UnitCheck checkUnit);

}  // namespace tarnel
