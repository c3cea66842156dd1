#include "settings/window/family_a/keyboard_side_rules.h"

#include <QScrollBar>
#include <QTreeWidget>

#include "platform/window_services.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/window/family_window.h"

namespace tarnel {
namespace {

constexpr int kVerificationOff = 11467;  // "Data verification read mode change to ..."
constexpr int kRegisterPreset = 10548;   // "Register preset data."

}  // namespace

void MarkChosen(FamilyWindow& window, QTreeWidgetItem* chosen, std::initializer_list<PageId> all) {
  for (PageId id : all)
    if (QTreeWidgetItem* item = window.FindPageTreeItem(id))
      window.SetTreeItemImage(item, item == chosen ? 1 : 0);
}

void GuardKeyboardVerification(FamilyWindow& window, QTreeWidgetItem* item, bool keyboardSide) {
  SETTINGS& s = window.CurrentSettings();
  if (!keyboardSide || roles::InterfaceKind(s) != 1 || s.Datacmp.mode != 1) return;
  if (s.Datacmp.presetOn == 0) {
    window.Messages().Show(plat::MsgKind::Warning, LoadResString(kVerificationOff),
                           plat::MsgButtons::Ok, kVerificationOff);
    // Regular reading keeps no preset registration: the page stores it only
    // in n-point mode, and a flag set here would go out with the settings.
    s.Datacmp.mode = 0;
    // The shown page shows what it now stores.
    window.LoadPage(window.CurrentPageIndex());
    return;
  }
  if (CountCharCells(s.Datacmp.presetData, 99) != 0 || s.Datacmp.presetFile[0] != '\0') return;
  QTreeWidgetItem* compare = window.FindPageTreeItem(PageId::Datacmp);
  if (!compare) return;
  window.Tree()->verticalScrollBar()->setValue(300);
  window.SelectTreeItem(compare);
  if (item != compare)
    window.Messages().Show(plat::MsgKind::Error, LoadResString(kRegisterPreset),
                           plat::MsgButtons::Ok, kRegisterPreset);
}

}  // namespace tarnel
