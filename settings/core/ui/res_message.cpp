/*
 * Shows a box through the services passed in, or answers by itself when they have none. A plain Ok
 * box then returns Cancel, so that answer need not come from the user.
 */
#include "settings/core/ui/res_message.h"

namespace tarnel {

plat::MsgAnswer ShowResMessage(const plat::UiServices& ui, plat::MsgKind kind, int textId,
                               const std::string& text, plat::MsgIcon icon,
                               plat::MsgButtons buttons) {
  if (!ui.messages)
    return buttons == plat::MsgButtons::YesNo || buttons == plat::MsgButtons::YesNoCancel
               ? plat::MsgAnswer::No
               : plat::MsgAnswer::Cancel;
  return ui.messages->Show(plat::MessageRequest{kind, text, buttons, icon, textId});
}

}  // namespace tarnel
