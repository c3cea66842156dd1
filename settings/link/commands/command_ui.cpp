/*
 * Passes a command's boxes and wait window on to the platform services, each of which may be
 * absent. Without them, notices and wait calls do nothing and questions get a declining answer.
 */
#include "settings/link/commands/command_ui.h"

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/window_ids.h"

namespace tarnel {

plat::MsgAnswer ServicesUi::ShowMessage(plat::MsgKind kind, int textId,
                                        std::initializer_list<std::string> args,
                                        plat::MsgButtons buttons, plat::MsgIcon icon) {
  // Without a message service a question must not count as agreed: YesNo and YesNoCancel answer
  // No, OkCancel answers Cancel. A plain Ok box has nothing to decline and answers Ok.
  const plat::MsgAnswer fallback =
      buttons == plat::MsgButtons::YesNo || buttons == plat::MsgButtons::YesNoCancel
          ? plat::MsgAnswer::No
          : plat::MsgAnswer::Cancel;
  if (!services_.messages) return buttons == plat::MsgButtons::Ok ? plat::MsgAnswer::Ok : fallback;
  // The text is formatted only when there are arguments; otherwise it is loaded as it stands.
  return services_.messages->Show(plat::MessageRequest{
      kind, (args.size() ? FormatResString(textId, args) : LoadResString(textId)), buttons, icon,
      textId});
}

void ServicesUi::MessageText(plat::MsgKind kind, const std::string& text) {
  if (services_.messages) services_.messages->Show(kind, text);
}

void ServicesUi::ShowWait(bool show) {
  if (services_.wait) services_.wait->ShowWindow(show);
}

void ServicesUi::SetWaitStep(int done, int total) {
  if (services_.wait) services_.wait->SetProgress(done, total);
}

void ServicesUi::SetWaitText(int textId, bool withProgress) {
  if (!services_.wait) return;
  services_.wait->SetMessage(LoadResString(textId), false);
  services_.wait->ShowProgress(withProgress);
}

}  // namespace tarnel
