/*
 * Keeps one process-wide set of window services, which SetCoreUi overwrites in place, so a
 * reference obtained earlier from CoreUi sees the new set.
 */
#include "settings/core/ui/core_ui.h"

namespace tarnel {
namespace {

plat::UiServices& Services() {
  static plat::UiServices services;
  return services;
}

}  // namespace

plat::UiServices& CoreUi() { return Services(); }

// The message box is held by plain pointer, so its owner must keep it alive until another set is
// installed or ResetCoreUi is called.
void SetCoreUi(const plat::UiServices& services) {
  auto& s = Services();
  s.messages = services.messages;
  s.wait = services.wait;
  s.pump = services.pump;
  s.clock = services.clock;
  s.stop = services.stop;
}

void ResetCoreUi() { SetCoreUi(plat::UiServices{}); }

plat::MsgAnswer ShowResMessage(plat::MsgKind kind, int textId, const std::string& text,
                               plat::MsgIcon icon, plat::MsgButtons buttons) {
  auto* box = CoreUi().messages;
  if (!box)
    return buttons == plat::MsgButtons::YesNo || buttons == plat::MsgButtons::YesNoCancel
               ? plat::MsgAnswer::No
               : plat::MsgAnswer::Cancel;
  return box->Show(plat::MessageRequest{kind, text, buttons, icon, textId});
}

}  // namespace tarnel
