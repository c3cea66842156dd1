#pragma once
// The reader commands' dialogs, run modally over a window.
#include <QWidget>
#include <optional>
#include <string>

#include "settings/link/commands/command_ui.h"

namespace tarnel {

// nullopt when the dialog was closed other than by OK.
std::optional<SendChoice> RunSendChoiceDialog(QWidget* parent, int interfaceType, bool exclusive);
void RunScannerInfoDialog(QWidget* parent, const ScannerInfo& row, const std::string& extraLine);

}  // namespace tarnel
