#include "settings/core/files/files_strings.h"

#include "settings/core/strings/core_strings.h"
#include "settings/core/ui/core_ui.h"

namespace tarnel {

void ShowFilesMessage(int id, std::initializer_list<std::string> args, plat::MsgKind kind) {
  ShowResMessage(kind, id, FormatResString(id, args));
}

}  // namespace tarnel
