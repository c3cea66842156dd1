#include "settings/window/window_family_hooks.h"

#include "settings/window/main_window.h"

namespace tarnel {

// A family without a choice of its own keeps the link's kind as it is.
void WindowFamilyHooks::ChooseLinkKind(CPrjTarnelDlg&, const START_DATA&) const {}

void WindowFamilyHooks::ModelApplied(CPrjTarnelDlg&) const {}

void WindowFamilyHooks::PageLoading(CPrjTarnelDlg&, PageId) const {}

void WindowFamilyHooks::PageActivated(CPrjTarnelDlg&, PageId, QTreeWidgetItem*) const {}

QTreeWidgetItem* WindowFamilyHooks::PageFittingSettings(CPrjTarnelDlg&, SettingsArrival) const {
  return nullptr;
}

void WindowFamilyHooks::ShowIdentifiedLine(CPrjTarnelDlg&, const COMM_DATA&,
                                           const std::string&) const {}

void WindowFamilyHooks::PrepareFirmwareRewrite(CPrjTarnelDlg&, FirmwareRewrite&) const {}

void WindowFamilyHooks::PrepareNewFirmware(CPrjTarnelDlg&, FirmwareRewrite&) const {}

void WindowFamilyHooks::PrepareScanTest(CPrjTarnelDlg&, CDlgDcdTestMode&) const {}

void WindowFamilyHooks::PrepareImageCapture(CPrjTarnelDlg&, CDlgImgCapture&) const {}

const SpUsbValues* WindowFamilyHooks::SavedSpecialUsb(const CPrjTarnelDlg&) const {
  return nullptr;
}

bool WindowFamilyHooks::BuildParamImage(CPrjTarnelDlg& window) const {
  return window.WriteSettingsIntoImage();
}

}  // namespace tarnel
