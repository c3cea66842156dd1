// Family A's forms of the reader tools in the window.
#include "settings/link/commands/family_a/tool_rules_a.h"
#include "settings/link/tools/dlg_dcd_test_mode.h"
#include "settings/window/family_a/family_a_window_hooks.h"
#include "settings/window/main_window.h"

namespace tarnel {

void FamilyAWindowHooks::PrepareScanTest(CPrjTarnelDlg& window, CDlgDcdTestMode& dialog) const {
  dialog.SetLargerForm(FamilyAScanTestLargerForm(window.ModelSeries()));
}

}  // namespace tarnel
