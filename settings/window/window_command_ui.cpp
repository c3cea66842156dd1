/*
 * Carries the reader commands' requests for status, progress, file choice and dialogs to the main
 * window, falling back on QtCommandUi for the scanner information.
 */
#include "settings/window/window_command_ui.h"

#include <QProgressBar>
#include <algorithm>

#include "settings/link/tools/dlg_xmodem_prgrs.h"
#include "settings/window/dialogs/dlg_cradle_reflect_menu.h"
#include "settings/window/main_window.h"

namespace tarnel {

WindowCommandUi::WindowCommandUi(CPrjTarnelDlg& window, const plat::UiServices& services)
    : QtCommandUi(&window, services), window_(window) {}

void WindowCommandUi::SetStatusText(const std::string& text) { window_.SetStatusText(text); }

void WindowCommandUi::SetProgress(int range, int position) {
  if (!window_.progress_) return;
  // The upper end is at least 1, since Qt shows a bar with the range 0 to 0 as a busy indicator.
  window_.progress_->setRange(0, std::max(range, 1));
  window_.progress_->setValue(position);
}

void WindowCommandUi::ShowXmodemProgress(bool show, const std::string& filePath) {
  if (!window_.xmodemProgress_) return;
  // Started before it is shown; hiding leaves filePath unused.
  if (show) window_.xmodemProgress_->Start(true, filePath);
  window_.xmodemProgress_->ShowWindow(show);
}

std::string WindowCommandUi::ChooseFirmwareFile() { return window_.SelectFirmwareFile(); }

void WindowCommandUi::ShowScannerInfo(const ScannerInfo& row, const std::string& extraLine) {
  // A hook in the environment replaces the standard box.
  if (window_.env_.showScannerInfo)
    window_.env_.showScannerInfo(row, extraLine);
  else
    QtCommandUi::ShowScannerInfo(row, extraLine);
}

// The reflect code is drawn as the print draws it, which the windows know.
void WindowCommandUi::ShowCradleReflectMenu() {
  CDlgCradleReflectMenu dialog(&window_);
  // Blocks until the user closes the dialog.
  dialog.exec();
}

}  // namespace tarnel
