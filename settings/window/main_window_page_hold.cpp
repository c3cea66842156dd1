// The shown page's hold on a command that takes what it shows (send, save,
// print, preview, the Word documents, the selected item's defaults): one
// rule for all, so that none ends after the page's word without a word of
// its own. The commands that replace what the page shows (Open, the defaults
// of all items, Load set data) go on after the page's word; leaving the page
// and closing the window ask it in their own ways.
#include <QAction>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/window_services.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/window_ids.h"
#include "settings/window/main_window.h"

namespace tarnel {
namespace {

// Hears what a page would say without showing it; questions get the answer
// that changes nothing.
class UnheardMessages : public plat::IMessageBox {
 public:
  plat::MsgAnswer Show(const plat::MessageRequest& request) override {
    said = true;
    switch (request.buttons) {
      case plat::MsgButtons::Ok:
        return plat::MsgAnswer::Ok;
      case plat::MsgButtons::YesNo:
        return plat::MsgAnswer::No;
      default:
        return plat::MsgAnswer::Cancel;
    }
  }
  bool said = false;
};

}  // namespace

std::unique_ptr<SETTINGS> CPrjTarnelDlg::ShownSettings() const {
  auto shown = std::make_unique<SETTINGS>(current_);
  const PageDeclaration* declaration = Pages().Find(Pages().IdAt(currentIndex_));
  FramePage* page = GetPage(currentIndex_);
  if (page && page->Loaded() && declaration && !declaration->storeSkipped)
    page->StoreShown(shown.get());
  return shown;
}

bool CPrjTarnelDlg::ShownPageLets(int command, bool (CPrjTarnelDlg::*check)(int)) {
  const std::unique_ptr<SETTINGS> before = ShownSettings();
  if ((this->*check)(currentIndex_)) return true;
  // The page has said why it held the command. It is asked again at once, as
  // the user's next try would ask it, without being heard: one that had only
  // something to tell (its check changed nothing it shows, and it now lets
  // the command through without a word) lets the command go on after its
  // word. One that put a value right, or still refuses, keeps the command
  // back: the user sees the page before anything is taken from it.
  const bool unchanged = std::memcmp(ShownSettings().get(), before.get(), sizeof(SETTINGS)) == 0;
  if (unchanged) {
    UnheardMessages unheard;
    struct Heard {
      plat::IMessageBox*& box;
      plat::IMessageBox* const was;
      ~Heard() { box = was; }
    } heard{messages_, std::exchange(messages_, &unheard)};
    if ((this->*check)(currentIndex_) && !unheard.said) return true;
  }
  messages_->Show(plat::MsgKind::Information,
                  FormatResString(ids::kCommandNotCarriedOut, {CommandName(command)}),
                  plat::MsgButtons::Ok, ids::kCommandNotCarriedOut);
  return false;
}

bool CPrjTarnelDlg::ShownPageLetsThrough(int command) {
  return ShownPageLets(command, &CPrjTarnelDlg::ValidatePage);
}

// The command's menu caption, without its key or the dots of a dialog.
std::string CPrjTarnelDlg::CommandName(int command) const {
  const CommandRow* row = Commands().Find(command);
  std::string name;
  if (row && row->textId)
    name = LoadResString(row->textId);
  else if (const QAction* action = Command(command))
    name = action->text().toStdString();
  while (name.ends_with('.')) name.pop_back();
  return name;
}

}  // namespace tarnel
