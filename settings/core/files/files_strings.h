#pragma once
// Messages of the setting files and the ADF block codec (ids in files_ids.h).
#include <initializer_list>
#include <string>

#include "platform/window_services.h"
#include "settings/core/strings/files_ids.h"

namespace tarnel {

// Shows the text of `id`, placeholders filled, through the caller's message
// box (ERROR unless told otherwise).
void ShowFilesMessage(const plat::UiServices& ui, int id,
                      std::initializer_list<std::string> args = {},
                      plat::MsgKind kind = plat::MsgKind::Error);

}  // namespace tarnel
