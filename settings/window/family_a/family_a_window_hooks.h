#pragma once
#include "settings/window/window_family_hooks.h"

namespace tarnel {

// Family A's own steps: the online start with its serial-page preset, the interface and
// adapter choices a page item stands for, the data-verification rule of the
// keyboard side, and a link opened for each reader command.
class FamilyAWindowHooks : public WindowFamilyHooks {
 public:
  std::optional<int> StartOnline(FamilyWindow& window) const override;
  void ShowIdentifiedLine(FamilyWindow& window, const COMM_DATA& line,
                          const std::string& identCode2) const override;
  void ModelApplied(FamilyWindow& window) const override;
  void PageLoading(FamilyWindow& window, PageId id) const override;
  void PageActivated(FamilyWindow& window, PageId id, QTreeWidgetItem* item) const override;
  QTreeWidgetItem* PageFittingSettings(FamilyWindow& window,
                                       SettingsArrival arrival) const override;
  const SpUsbValues* SavedSpecialUsb(const FamilyWindow& window) const override;
  void PrepareFirmwareRewrite(FamilyWindow& window, FirmwareRewrite& firmware) const override;
  void PrepareScanTest(FamilyWindow& window, CDlgDcdTestMode& dialog) const override;
  void PrepareImageCapture(FamilyWindow& window, CDlgImgCapture& dialog) const override;
  bool OpenReaderLink(FamilyWindow& window) const override;
  void ReleaseReaderLink(FamilyWindow& window) const override;

 protected:
  // The mark by which the link's receiver knows a JPEG thumbnail of the
  // applied model's camera.
  virtual std::string ReceiverThumbnailMark(FamilyWindow& window) const;
};

}  // namespace tarnel
