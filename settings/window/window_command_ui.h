#pragma once
// The reader commands' UI in the main window: its message boxes, wait window,
// status bar, transfer progress and dialogs.
#include "settings/link/protocol/dialogs/qt_command_ui.h"

namespace tarnel {

class CPrjTarnelDlg;

class WindowCommandUi : public QtCommandUi {
 public:
  WindowCommandUi(CPrjTarnelDlg& window, const plat::UiServices& services);

  void SetStatusText(const std::string& text) override;
  void SetProgress(int range, int position) override;
  void ShowXmodemProgress(bool show, const std::string& filePath) override;
  std::string ChooseFirmwareFile() override;
  void ShowScannerInfo(const ScannerInfo& row, const std::string& extraLine) override;
  void ShowCradleReflectMenu() override;

 private:
  CPrjTarnelDlg& window_;
};

}  // namespace tarnel
