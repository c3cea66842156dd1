// Family B's firmware rewrite in the window: the rewrite name and machine
// name of the applied model; the new-firmware write checks its file the
// same way.
#include "settings/link/commands/family_b/firmware_strategy_b.h"
#include "settings/window/family_b/family_b_window_hooks.h"
#include "settings/window/family_window.h"

namespace tarnel {

void FamilyBWindowHooks::PrepareFirmwareRewrite(FamilyWindow& window,
                                                FirmwareRewrite& firmware) const {
  firmware.SetStrategy(FamilyBFirmwareStrategy(window.CurrentSettings()));
}

void FamilyBWindowHooks::PrepareNewFirmware(FamilyWindow& window, FirmwareRewrite& firmware) const {
  PrepareFirmwareRewrite(window, firmware);
}

}  // namespace tarnel
