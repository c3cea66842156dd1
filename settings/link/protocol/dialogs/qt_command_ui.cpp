/*
 * Passes the commands' requests to modal dialogs over the window; the boxes exclude each other
 * only on the Bluetooth link.
 */
#include "settings/link/protocol/dialogs/qt_command_ui.h"

#include "settings/link/protocol/dialogs/protocol_dialogs.h"

namespace tarnel {

std::optional<SendChoice> QtCommandUi::AskSendChoice(int interfaceType) {
  return RunSendChoiceDialog(window_, interfaceType, true);
}

void QtCommandUi::ShowScannerInfo(const ScannerInfo& row, const std::string& extraLine) {
  RunScannerInfoDialog(window_, row, extraLine);
}

}  // namespace tarnel
