#pragma once
// The window services the settings core reports through. The main window
// installs its own while it exists; without one, boxes are not shown.
#include "platform/window_services.h"

namespace tarnel {

plat::UiServices& CoreUi();
void SetCoreUi(const plat::UiServices& services);
void ResetCoreUi();

// Shows a box with a text from the string table.
plat::MsgAnswer ShowResMessage(plat::MsgKind kind, int textId, const std::string& text,
                               plat::MsgIcon icon = plat::MsgIcon::ByKind,
                               plat::MsgButtons buttons = plat::MsgButtons::Ok);

}  // namespace tarnel
