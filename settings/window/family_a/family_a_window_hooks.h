#pragma once
#include "settings/window/window_family_hooks.h"

namespace tarnel {

// Family A's own steps: the online start with its serial-page preset, the interface and
// adapter choices a page item stands for, the data-verification rule of the
// keyboard side, and a link opened for each reader command.
class FamilyAWindowHooks : public WindowFamilyHooks {
 public:
  std::optional<int> StartOnline(CPrjTarnelDlg& window) const override;
  void ShowIdentifiedLine(CPrjTarnelDlg& window, const COMM_DATA& line,
                          const std::string& identCode2) const override;
  void ModelApplied(CPrjTarnelDlg& window) const override;
  void PageLoading(CPrjTarnelDlg& window, PageId id) const override;
  void PageActivated(CPrjTarnelDlg& window, PageId id, QTreeWidgetItem* item) const override;
  QTreeWidgetItem* PageFittingSettings(CPrjTarnelDlg& window,
                                       SettingsArrival arrival) const override;
  const SpUsbValues* SavedSpecialUsb(const CPrjTarnelDlg& window) const override;
  void PrepareFirmwareRewrite(CPrjTarnelDlg& window, FirmwareRewrite& firmware) const override;
  void PrepareScanTest(CPrjTarnelDlg& window, CDlgDcdTestMode& dialog) const override;
  void PrepareImageCapture(CPrjTarnelDlg& window, CDlgImgCapture& dialog) const override;
  bool OpenReaderLink(CPrjTarnelDlg& window) const override;
  void ReleaseReaderLink(CPrjTarnelDlg& window) const override;

 protected:
  // The mark by which the link's receiver knows a JPEG thumbnail of the
  // applied model's camera.
  virtual std::string ReceiverThumbnailMark(CPrjTarnelDlg& window) const;
};

}  // namespace tarnel
