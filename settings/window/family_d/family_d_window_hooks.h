#pragma once
// Family D's forms of the main window's family steps.
#include "settings/window/window_family_hooks.h"

namespace tarnel {

class FamilyDWindowHooks : public WindowFamilyHooks {
 public:
  void ChooseLinkKind(CPrjTarnelDlg& window, const START_DATA& working) const override;
  std::optional<int> StartOnline(CPrjTarnelDlg& window) const override;
  void PageActivated(CPrjTarnelDlg& window, PageId id, QTreeWidgetItem* item) const override;
  QTreeWidgetItem* PageFittingSettings(CPrjTarnelDlg& window,
                                       SettingsArrival arrival) const override;
  void ShowIdentifiedLine(CPrjTarnelDlg& window, const COMM_DATA& line,
                          const std::string& identCode2) const override;
  bool OpenReaderLink(CPrjTarnelDlg& window) const override;
  void ReleaseReaderLink(CPrjTarnelDlg& window) const override;
};

}  // namespace tarnel
