// Family B's forms of the reader tools in the window: one form for every
// model, no series rule.
#include "settings/link/commands/family_b/tool_forms_b.h"
#include "settings/link/tools/dlg_img_capture.h"
#include "settings/window/family_b/family_b_window_hooks.h"

namespace tarnel {

// The shared scan test: no larger form, no taller picture.
void FamilyBWindowHooks::PrepareScanTest(FamilyWindow&, CDlgDcdTestMode&) const {}

void FamilyBWindowHooks::PrepareImageCapture(FamilyWindow&, CDlgImgCapture& dialog) const {
  dialog.SetForm(kFamilyBCaptureForm);
}

// The receiver's own rule: the capture dialog's VGA mark stays the dialog's.
std::string FamilyBWindowHooks::ReceiverThumbnailMark(FamilyWindow&) const { return "THUMB"; }

}  // namespace tarnel
