/*
 * Runs each dialog on the stack until it is closed and returns the choice as plain values.
 */
#include "settings/link/protocol/dialogs/protocol_dialogs.h"

#include "settings/link/protocol/dialogs/dlg_refrect.h"
#include "settings/link/protocol/dialogs/dlg_scanner_info.h"

namespace tarnel {

std::optional<SendChoice> RunSendChoiceDialog(QWidget* parent, int interfaceType, bool exclusive) {
  CDlgRefrect dialog(parent, interfaceType);
  // Must precede exec, whose show event presets the boxes from it.
  dialog.exclusive = exclusive ? 1 : 0;
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return SendChoice{dialog.sendParameter == 1, dialog.sendAdf == 1};
}

void RunScannerInfoDialog(QWidget* parent, const ScannerInfo& row, const std::string& extraLine) {
  CDlgScannerInfo dialog(parent);
  // Set first, since it would overwrite an appended line.
  dialog.SetScannerInfo(row);
  if (!extraLine.empty()) dialog.AppendInfoLine(extraLine);
  dialog.exec();
}

}  // namespace tarnel
