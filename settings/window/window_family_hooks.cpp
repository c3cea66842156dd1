/*
 * Supplies the behaviour of a window family that does not override a step: notifications and
 * preparations do nothing, the two lookups answer null, and the output image is built by the
 * window itself. The online start-up and the opening and release of the reader's link are pure
 * virtual and have no default here, so a family must define them before it can be instantiated.
 */
#include "settings/window/window_family_hooks.h"

#include "settings/window/family_window.h"

namespace tarnel {

// A family without a choice of its own keeps the link's kind as it is.
void WindowFamilyHooks::ChooseLinkKind(FamilyWindow&, const START_DATA&) const {}

void WindowFamilyHooks::ModelApplied(FamilyWindow&) const {}

void WindowFamilyHooks::PageLoading(FamilyWindow&, PageId) const {}

void WindowFamilyHooks::PageActivated(FamilyWindow&, PageId, QTreeWidgetItem*) const {}

QTreeWidgetItem* WindowFamilyHooks::PageFittingSettings(FamilyWindow&, SettingsArrival) const {
  return nullptr;
}

void WindowFamilyHooks::ShowIdentifiedLine(FamilyWindow&, const COMM_DATA&,
                                           const std::string&) const {}

void WindowFamilyHooks::PrepareFirmwareRewrite(FamilyWindow&, FirmwareRewrite&) const {}

void WindowFamilyHooks::PrepareNewFirmware(FamilyWindow&, FirmwareRewrite&) const {}

void WindowFamilyHooks::PrepareScanTest(FamilyWindow&, CDlgDcdTestMode&) const {}

void WindowFamilyHooks::PrepareImageCapture(FamilyWindow&, CDlgImgCapture&) const {}

const SpUsbValues* WindowFamilyHooks::SavedSpecialUsb(const FamilyWindow&) const { return nullptr; }

bool WindowFamilyHooks::BuildParamImage(FamilyWindow& window) const {
  // The window's answer is passed on unchanged, so refused settings reach the caller as false.
  return window.WriteSettingsIntoImage();
}

}  // namespace tarnel
