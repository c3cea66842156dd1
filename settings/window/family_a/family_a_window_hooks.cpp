#include "settings/window/family_a/family_a_window_hooks.h"

#include <QScrollBar>
#include <QTreeWidget>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/window_ids.h"
#include "settings/pages/adapter/adapter_host_pages.h"
#include "settings/pages/family_a/family_a_keys.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"
#include "settings/pages/page_tree_model.h"

namespace tarnel {
namespace {

using P = PageId;

constexpr int kVerificationOff = 11467;  // "Data verification read mode change to ..."
constexpr int kRegisterPreset = 10548;   // "Register preset data."

bool KeyboardInterface(const SETTINGS& s) { return family_a::On(s, {"FUNCTION", "KEY"}); }

// The icons of the choice a group of sibling items stands for: the chosen
// item on, the others off.
void MarkChosen(CPrjTarnelDlg& window, QTreeWidgetItem* chosen, std::initializer_list<PageId> all) {
  for (PageId id : all)
    if (QTreeWidgetItem* item = window.FindPageTreeItem(id))
      window.SetTreeItemImage(item, item == chosen ? 1 : 0);
}

// On the keyboard side data verification cannot run: it is turned off once
// with a warning, and with preset comparison on and no preset the user is
// taken to the data comparison page.
void KeyboardVerificationRule(CPrjTarnelDlg& window, QTreeWidgetItem* item) {
  SETTINGS& s = window.CurrentSettings();
  const int link = roles::LinkType(s);
  if (!window.ModelRules().In(a_rule::kKeyboardPreset, window.ModelSeries())) return;
  if ((link != 0 && link != 2) || roles::InterfaceKind(s) != 1 || s.Datacmp.mode != 1) return;
  if (s.Datacmp.presetOn == 0) {
    window.Messages().Show(plat::MsgKind::Warning, LoadResString(kVerificationOff),
                           plat::MsgButtons::Ok, kVerificationOff);
    s.Datacmp.mode = 0;
    s.Datacmp.presetOn = 1;
    // The shown page shows what it now stores.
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

// The first page by the keyboard interface and the defaults' side; the
// thumbnail mark of the model's camera for the link.
void FamilyAWindowHooks::ModelApplied(CPrjTarnelDlg& window) const {
  constexpr int kWvga = 1;
  window.Link().SetThumbnailMark(
      window.CurrentSettings().Head.imageSizeType == kWvga
          ? std::string("THUMB")
          : std::string(window.ModelRules().Answer(a_rule::kThumbnailMark, window.ModelSeries())));
  const PageId first =
      FirstPageAfterModel(window.Pages(), window.TreeModel(), window.ModelDefaults());
  if (first == P::None) return;
  QTreeWidgetItem* item = window.FindPageTreeItem(first);
  if (item && item != window.Tree()->currentItem()) window.SelectTreeItem(item);
}

void FamilyAWindowHooks::PageActivated(CPrjTarnelDlg& window, PageId id,
                                       QTreeWidgetItem* item) const {
  SETTINGS& s = window.CurrentSettings();
  if (id == P::Serial || id == P::Keyboard) roles::InterfaceKind(s) = id == P::Keyboard ? 1 : 0;
  if (const auto host = AdapterHostOfPage(id)) roles::AdapterHostInterface(s) = *host;
  if (KeyboardInterface(s)) {
    if (id == P::Serial || id == P::Keyboard) MarkChosen(window, item, {P::Serial, P::Keyboard});
    KeyboardVerificationRule(window, item);
  }
  if (AdapterHostOfPage(id)) MarkChosen(window, item, {P::UoSerial, P::UoUsbserial, P::UoUsbhid});
}

// After the defaults the interface item of the defaults' side, or the
// adapter page of their adapter sub-mode.
QTreeWidgetItem* FamilyAWindowHooks::PageFittingSettings(CPrjTarnelDlg& window,
                                                         SettingsArrival) const {
  const PageId shown = window.ShownPage();
  const SETTINGS& r = window.ModelDefaults();
  if (shown == P::Serial || shown == P::Keyboard)
    return window.FindPageTreeItem(roles::InterfaceKind(r) != 0 ? P::Keyboard : P::Serial);
  if (AdapterHostOfPage(shown)) return window.FindPageTreeItem(AdapterHostPage(r));
  return nullptr;
}

// Family A opens the port for each reader command and closes it after.
bool FamilyAWindowHooks::OpenReaderLink(CPrjTarnelDlg& window) const {
  if (window.Link().Open(launch::Str(Library().working.port))) return true;
  window.ShowOpenError();
  return false;
}

void FamilyAWindowHooks::ReleaseReaderLink(CPrjTarnelDlg& window) const {
  window.Link().Disconnect();
}

}  // namespace tarnel
