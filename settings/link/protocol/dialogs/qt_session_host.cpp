/*
 * Serves a session's requests with modal dialogs over the window and switches that window on and
 * off.
 */
#include "settings/link/protocol/dialogs/qt_session_host.h"

#include "settings/link/protocol/dialogs/protocol_dialogs.h"

namespace tarnel {

void QtSessionHost::EnableMainWindow(bool enable) {
  // The QPointer turns null when the window is destroyed, so a late call does nothing.
  if (window_) window_->setEnabled(enable);
}

std::optional<SendChoice> QtSessionHost::AskSendChoice(int interfaceType) {
  return RunSendChoiceDialog(window_, interfaceType, true);
}

void QtSessionHost::ShowScannerInfo(const MTYPE_DATA& row, const std::string& extraLine) {
  RunScannerInfoDialog(window_, row, extraLine);
}

void QtSessionHost::ShowCradleReflectMenu() { RunCradleReflectMenu(window_); }

}  // namespace tarnel
