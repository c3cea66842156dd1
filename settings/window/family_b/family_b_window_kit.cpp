#include "settings/window/family_b/family_b_window_kit.h"

#include "settings/pages/family_b/family_b_page_classes.h"
#include "settings/window/family_b/family_b_commands.h"
#include "settings/window/family_b/family_b_window_hooks.h"
#include "settings/window/family_d/family_d_window_kit.h"

namespace tarnel {

// Family A's furniture (800 x 573, the narrower tree); the maintenance
// commands' firmware item by the model's definition, as in family D; one
// help file for every model, named by the family's help word; stealth
// mode explained on every click; a read keeps the USB noise-immunity level
// it carries.
const FamilyWindowKit& FamilyBWindowKit() {
  static const FamilyBWindowHooks hooks;
  static const FamilyWindowKit kit{
      .commands = FamilyBCommands(),
      .hooks = hooks,
      .pageClasses = FamilyBPageClasses(),
      .windowWidth = 800,
      .treeWidth = 155,
      .frameX = 165,
      .newFirmwareItemOffered = FamilyDWindowKit().newFirmwareItemOffered,
      .helpBesideLibrary = true,
      .stealthNoteAlways = true,
      .readResetsUsbAntinoise = false,
      .wordDropsLongScript = false,
      .pictureLibrary = "TarnelB",
      .treeBitmaps = {131, 133, 168, 205},
      .windowIcon = 130,
  };
  return kit;
}

}  // namespace tarnel
