/*
 * Formats a message's text from its id and arguments, then shows it through the caller's UI
 * services.
 */
#include "settings/core/files/files_strings.h"

#include "settings/core/strings/core_strings.h"
#include "settings/core/ui/res_message.h"

namespace tarnel {

void ShowFilesMessage(const plat::UiServices& ui, int id, std::initializer_list<std::string> args,
                      plat::MsgKind kind) {
  ShowResMessage(ui, kind, id, FormatResString(id, args));
}

}  // namespace tarnel
