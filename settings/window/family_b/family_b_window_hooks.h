#pragma once
#include "settings/window/family_a/family_a_window_hooks.h"

namespace tarnel {

// Family B's steps: family A's, with family D's kept-open Bluetooth port
// (opened first at an online start, released at every end with 3 or 4 and
// after each reader command when the user chose so), the interface side
// that follows the Bluetooth profile on a Bluetooth link, family B's
// firmware rewrite, and its forms of the picture tools.
class FamilyBWindowHooks : public FamilyAWindowHooks {
 public:
  std::optional<int> StartOnline(CPrjTarnelDlg& window) const override;
  void PageActivated(CPrjTarnelDlg& window, PageId id, QTreeWidgetItem* item) const override;
  void PrepareFirmwareRewrite(CPrjTarnelDlg& window, FirmwareRewrite& firmware) const override;
  void PrepareNewFirmware(CPrjTarnelDlg& window, FirmwareRewrite& firmware) const override;
  bool OpenReaderLink(CPrjTarnelDlg& window) const override;
  void ReleaseReaderLink(CPrjTarnelDlg& window) const override;
  void PrepareScanTest(CPrjTarnelDlg& window, CDlgDcdTestMode& dialog) const override;
  void PrepareImageCapture(CPrjTarnelDlg& window, CDlgImgCapture& dialog) const override;

 protected:
  std::string ReceiverThumbnailMark(CPrjTarnelDlg& window) const override;
};

}  // namespace tarnel
