#include "settings/window/family_a/family_a_window_kit.h"

#include "settings/window/family_a/family_a_commands.h"
#include "settings/window/family_a/family_a_window_hooks.h"

namespace tarnel {

// 800 x 573 with a narrower page tree; "Write new scanner firmware" comes
// back for every model.
const FamilyWindowKit& FamilyAWindowKit() {
  static const FamilyAWindowHooks hooks;
  static const FamilyWindowKit kit{
      .commands = FamilyACommands(),
      .hooks = hooks,
      .pageClasses = {},
      .windowWidth = 800,
      .treeWidth = 155,
      .frameX = 165,
  };
  return kit;
}

}  // namespace tarnel
