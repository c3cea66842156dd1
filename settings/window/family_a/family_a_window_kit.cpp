#include "settings/window/family_a/family_a_window_kit.h"

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/pages/family_a/family_a_page_classes.h"
#include "settings/window/family_a/family_a_commands.h"
#include "settings/window/family_a/family_a_window_hooks.h"

namespace tarnel {

// 800 x 573 with a narrower page tree; "Write new scanner firmware" comes
// back for every model and, like the report's maintenance categories, stays
// across model changes; the reader commands connect inside their bodies,
// after their questions; the Bluetooth dialog has no close-after-use
// choice; the help file goes by model; neither the adapter
// switch nor a read corrects what the adapter cannot carry; the category
// picture and the window icon go by model.
const FamilyWindowKit& FamilyAWindowKit() {
  static const FamilyAWindowHooks hooks;
  static const FamilyWindowKit kit{
      .commands = FamilyACommands(),
      .hooks = hooks,
      // The pages family A shares with family D keep their classes.
      .pageClasses = FamilyAPageClasses(),
      .windowWidth = 800,
      .treeWidth = 155,
      .frameX = 165,
      .maintenanceOutlivesModel = true,
      .openLinkBeforeReaderCommand = false,
      .bluetoothCloseChoice = false,
      .helpFileRule = a_rule::kHelpFile,
      .helpBesideLibrary = true,
      .adapterCorrection = false,
      .readFixesAdapterSettings = false,
      .readBecomesBaseImage = true,
      .wordDropsLongScript = false,
      .pictureLibrary = "TarnelA",
      .treeBitmaps = {131, 133, 168, 205},
      .categoryPictureRule = a_rule::kCategoryPicture,
      .windowIconRule = a_rule::kWindowIcon,
  };
  return kit;
}

}  // namespace tarnel
