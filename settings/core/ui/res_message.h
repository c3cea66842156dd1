#pragma once
// Boxes the settings core shows, through the services its caller passes in;
// without a message box nothing is shown.
#include <string>

#include "platform/window_services.h"

namespace tarnel {

// Shows a box with a text from the string table; with no box the answer is
// No for a question and Cancel otherwise.
plat::MsgAnswer ShowResMessage(const plat::UiServices& ui, plat::MsgKind kind, int textId,
                               const std::string& text, plat::MsgIcon icon = plat::MsgIcon::ByKind,
                               plat::MsgButtons buttons = plat::MsgButtons::Ok);

}  // namespace tarnel
