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
  std::optional<int> StartOnline(FamilyWindow& window) const override;
  void PageActivated(FamilyWindow& window, PageId id, QTreeWidgetItem* item) const override;
  void PrepareFirmwareRewrite(FamilyWindow& window, FirmwareRewrite& firmware) const override;
  void PrepareNewFirmware(FamilyWindow& window, FirmwareRewrite& firmware) const override;
  bool OpenReaderLink(FamilyWindow& window) const override;
  void ReleaseReaderLink(FamilyWindow& window) const override;
  void PrepareScanTest(FamilyWindow& window, CDlgDcdTestMode& dialog) const override;
  void PrepareImageCapture(FamilyWindow& window, CDlgImgCapture& dialog) const override;

 protected:
  std::string ReceiverThumbnailMark(FamilyWindow& window) const override;
};

}  // namespace tarnel
