/*
 * Tries each id from 1000 to 60001 inclusive and switches those the dialog itself owns.
 */
#include "settings/core/tools/dialog_controls.h"

namespace tarnel {

void EnableDialogControls(IDialogControls& dialog, bool on) {
  for (int id = kFirstControlId; id <= kLastControlId; ++id)
    if (dialog.HasOwnControl(id)) dialog.ShowAndEnable(id, on);
}

}  // namespace tarnel
