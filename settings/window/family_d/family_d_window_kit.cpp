/*
 * Puts family D's commands, hooks and page classes into one kit, built on first use. Sizes and
 * switches not named here keep the defaults of FamilyWindowKit. Family B takes over the firmware
 * item's test from this kit, so changing it changes both families.
 */
#include "settings/window/family_d/family_d_window_kit.h"

#include "settings/core/record/settings_record.h"
#include "settings/pages/family_d/family_d_page_classes.h"
#include "settings/window/family_d/family_d_commands.h"
#include "settings/window/family_d/family_d_window_hooks.h"

namespace tarnel {

const FamilyWindowKit& FamilyDWindowKit() {
  static const FamilyDWindowHooks hooks;
  static const FamilyWindowKit kit{
      .commands = FamilyDCommands(),
      .hooks = hooks,
      .pageClasses = FamilyDPageClasses(),
      .newFirmwareItemOffered = [](const SETTINGS& s) { return s.Head.availNewwrite != 0; },
  };
  return kit;
}

}  // namespace tarnel
