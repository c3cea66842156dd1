#include "settings/window/family_b/family_b_window_hooks.h"

#include <QScrollBar>
#include <QTreeWidget>

#include "settings/core/record/char_cells.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/link/protocol/control_bytes.h"
#include "settings/pages/adapter/adapter_host_pages.h"
#include "settings/pages/family_a/family_a_keys.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"

namespace tarnel {
namespace {

using P = PageId;

constexpr int kVerificationOff = 11467;  // "Data verification read mode change to ..."
constexpr int kRegisterPreset = 10548;   // "Register preset data."

bool HasKeyboard(const SETTINGS& s) { return family_a::On(s, {"FUNCTION", "KEY"}); }

// The icons of the choice a group of sibling items stands for.
void MarkChosen(CPrjTarnelDlg& window, QTreeWidgetItem* chosen, std::initializer_list<PageId> all) {
  for (PageId id : all)
    if (QTreeWidgetItem* item = window.FindPageTreeItem(id))
      window.SetTreeItemImage(item, item == chosen ? 1 : 0);
}

// Data verification cannot run on the keyboard side (the USB keyboard of a
// model with one, or the Bluetooth HID profile): it is turned off once with
// a warning, and preset comparison without a preset takes the user to the
// data comparison page.
void KeyboardVerificationGuard(CPrjTarnelDlg& window, QTreeWidgetItem* item) {
  SETTINGS& s = window.CurrentSettings();
  const int link = roles::LinkType(s);
  const bool keyboardSide = (link == kLinkUsb && HasKeyboard(s)) || link == kLinkBluetooth;
  if (!keyboardSide || roles::InterfaceKind(s) != 1 || s.Datacmp.mode != 1) return;
  if (s.Datacmp.presetOn == 0) {
    window.Messages().Show(plat::MsgKind::Warning, LoadResString(kVerificationOff),
                           plat::MsgButtons::Ok, kVerificationOff);
    s.Datacmp.mode = 0;
    s.Datacmp.presetOn = 1;
    window.LoadPage(window.CurrentPageIndex());
    return;
  }
  if (CountCharCells(s.Datacmp.presetData, 99) != 0 || s.Datacmp.presetFile[0] != '\0') return;
  QTreeWidgetItem* compare = window.FindPageTreeItem(P::Datacmp);
  if (!compare) return;
  window.Tree()->verticalScrollBar()->setValue(300);
  window.SelectTreeItem(compare);
  if (item != compare)
    window.Messages().Show(plat::MsgKind::Error, LoadResString(kRegisterPreset),
                           plat::MsgButtons::Ok, kRegisterPreset);
}

}  // namespace

// On a Bluetooth link the interface side is the Bluetooth profile itself;
// on the others the serial or keyboard item chooses it.
void FamilyBWindowHooks::PageActivated(CPrjTarnelDlg& window, PageId id,
                                       QTreeWidgetItem* item) const {
  SETTINGS& s = window.CurrentSettings();
  if ((id == P::Serial || id == P::Keyboard) && roles::LinkType(s) != kLinkBluetooth)
    roles::InterfaceKind(s) = id == P::Keyboard ? 1 : 0;
  if (const auto host = AdapterHostOfPage(id)) roles::AdapterHostInterface(s) = *host;
  if (HasKeyboard(s) && (id == P::Serial || id == P::Keyboard))
    MarkChosen(window, item, {P::Serial, P::Keyboard});
  KeyboardVerificationGuard(window, item);
  if (AdapterHostOfPage(id)) MarkChosen(window, item, {P::UoSerial, P::UoUsbserial, P::UoUsbhid});
}

// The Bluetooth port stays open across commands until the user's
// close-after-use switch lets it go; the wired links open per command.
bool FamilyBWindowHooks::OpenReaderLink(CPrjTarnelDlg& window) const {
  if (window.Link().OpenPersistentPort(launch::Str(Library().working.port))) return true;
  window.ShowOpenError();
  return false;
}

void FamilyBWindowHooks::ReleaseReaderLink(CPrjTarnelDlg& window) const {
  window.Link().DisconnectIfAutoClose();
}

}  // namespace tarnel
