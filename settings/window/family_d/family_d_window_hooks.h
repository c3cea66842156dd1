/*
 * Sends the main window's family steps to family D's rules for interface pages, the serial line
 * and the kept port. The class has no fields: what the steps read or change belongs to the window
 * and the library globals.
 */
#pragma once
// Family D's forms of the main window's family steps.
#include "settings/window/window_family_hooks.h"

namespace tarnel {

class FamilyDWindowHooks : public WindowFamilyHooks {
 public:
  void ChooseLinkKind(FamilyWindow& window, const START_DATA& working) const override;
  std::optional<int> StartOnline(FamilyWindow& window) const override;
  void PageActivated(FamilyWindow& window, PageId id, QTreeWidgetItem* item) const override;
  QTreeWidgetItem* PageFittingSettings(FamilyWindow& window,
                                       SettingsArrival arrival) const override;
  void ShowIdentifiedLine(FamilyWindow& window, const COMM_DATA& line,
                          const std::string& identCode2) const override;
  // On false the open error has already been shown, so the caller needs no message of its own.
  bool OpenReaderLink(FamilyWindow& window) const override;
  void ReleaseReaderLink(FamilyWindow& window) const override;
};

}  // namespace tarnel
