// Family A's forms of the reader tools in the window.
#include "settings/link/commands/family_a/tool_rules_a.h"
#include "settings/link/tools/dlg_dcd_test_mode.h"
#include "settings/link/tools/dlg_img_capture.h"
#include "settings/window/family_a/family_a_window_hooks.h"
#include "settings/window/family_window.h"
#include "settings/window/library_globals.h"

namespace tarnel {

// The mark and the layout also depend on the image size in the current settings, so the dialog has
// to be prepared again after the model or that size changes; the larger form goes by the model
// alone.
void FamilyAWindowHooks::PrepareScanTest(FamilyWindow& window, CDlgDcdTestMode& dialog) const {
  const std::string series = window.ModelSeries();
  dialog.SetLargerForm(FamilyAScanTestLargerForm(window.ModelRules(), series));
  dialog.SetVgaPictureMark(FamilyAScanTestMark(window.ModelRules(), series,
                                               window.CurrentSettings().Head.imageSizeType));
  dialog.SetLayout(FamilyAScanTestLayout(window.ModelRules(), series,
                                         window.CurrentSettings().Head.imageSizeType));
}

// Besides the series, the form depends on the parameter version, which comes from the library's
// working model record and not from the window.
void FamilyAWindowHooks::PrepareImageCapture(FamilyWindow& window, CDlgImgCapture& dialog) const {
  dialog.SetForm(FamilyACaptureForm(window.ModelRules(), window.ModelSeries(),
                                    launch::Str(Library().working.model.paramVersion)));
}

}  // namespace tarnel
