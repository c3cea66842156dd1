#include "settings/window/family_d/family_d_window_kit.h"

#include "settings/window/family_d/family_d_commands.h"

namespace tarnel {

const FamilyWindowKit& FamilyDWindowKit() {
  static const FamilyWindowKit kit{
      .commands = FamilyDCommands(),
  };
  return kit;
}

}  // namespace tarnel
