#pragma once
// The reader session's dialogs, run modally for a window that hosts a session.
#include <QWidget>
#include <optional>
#include <string>

#include "launch_data/launch_records.h"
#include "settings/link/protocol/session_host.h"

namespace tarnel {

// nullopt when the dialog was closed other than by OK.
std::optional<SendChoice> RunSendChoiceDialog(QWidget* parent, int interfaceType, bool exclusive);
void RunScannerInfoDialog(QWidget* parent, const MTYPE_DATA& row, const std::string& extraLine);
void RunCradleReflectMenu(QWidget* parent);

}  // namespace tarnel
