#include "settings/window/family_a/family_a_window_hooks.h"

#include <QScrollBar>
#include <QTreeWidget>

#include "settings/core/checks/keyboard_output.h"
#include "settings/core/family_a/family_a_profile.h"
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/model/model_rules.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/window_ids.h"
#include "settings/link/commands/family_a/tool_rules_a.h"
#include "settings/link/serial_comm.h"
#include "settings/pages/adapter/adapter_host_pages.h"
#include "settings/pages/family_a/family_a_keys.h"
#include "settings/pages/page_tree_model.h"
#include "settings/window/family_a/keyboard_side_rules.h"
#include "settings/window/family_window.h"
#include "settings/window/library_globals.h"

namespace tarnel {
namespace {

using P = PageId;

bool KeyboardInterface(const SETTINGS& s) { return family_a::On(s, {"FUNCTION", "KEY"}); }

// Family A's keyboard side: a keyboard-preset series on USB or Bluetooth.
bool KeyboardSide(FamilyWindow& window) {
  return window.ModelRules().In(a_rule::kKeyboardPreset, window.ModelSeries()) &&
         KeyboardSide(FamilyAProfile(), window.CurrentSettings());
}

}  // namespace

std::string FamilyAWindowHooks::ReceiverThumbnailMark(FamilyWindow& window) const {
  return FamilyAThumbnailMark(window.ModelRules(), window.ModelSeries(),
                              window.CurrentSettings().Head.imageSizeType);
}

// The first page by the keyboard interface and the defaults' side; the
// thumbnail mark of the model's camera for the link.
void FamilyAWindowHooks::ModelApplied(FamilyWindow& window) const {
  window.Link().SetThumbnailMark(ReceiverThumbnailMark(window));
  const PageId first =
      FirstPageAfterModel(window.Pages(), window.TreeModel(), window.ModelDefaults());
  if (first == P::None) return;
  QTreeWidgetItem* item = window.FindPageTreeItem(first);
  if (item && item != window.Tree()->currentItem()) window.SelectTreeItem(item);
}

// Loading an interface or adapter page makes its side the one in use.
void FamilyAWindowHooks::PageLoading(FamilyWindow& window, PageId id) const {
  SETTINGS& s = window.CurrentSettings();
  if (id == P::Serial || id == P::Keyboard) roles::InterfaceKind(s) = id == P::Keyboard ? 1 : 0;
  if (const auto host = AdapterHostOfPage(id)) roles::AdapterHostInterface(s) = *host;
}

void FamilyAWindowHooks::PageActivated(FamilyWindow& window, PageId id,
                                       QTreeWidgetItem* item) const {
  const SETTINGS& s = window.CurrentSettings();
  if (KeyboardInterface(s)) {
    if (id == P::Serial || id == P::Keyboard) MarkChosen(window, item, {P::Serial, P::Keyboard});
    GuardKeyboardVerification(window, item, KeyboardSide(window));
  }
  if (AdapterHostOfPage(id)) MarkChosen(window, item, {P::UoSerial, P::UoUsbserial, P::UoUsbhid});
}

// The interface item of the side in use, or the adapter page of the
// adapter's host: after the defaults those of the reference record, after a
// read those the reader sent.
QTreeWidgetItem* FamilyAWindowHooks::PageFittingSettings(FamilyWindow& window,
                                                         SettingsArrival arrival) const {
  const PageId shown = window.ShownPage();
  const SETTINGS& r =
      arrival == SettingsArrival::Defaults ? window.ModelDefaults() : window.CurrentSettings();
  if (shown == P::Serial || shown == P::Keyboard)
    return window.FindPageTreeItem(roles::InterfaceKind(r) != 0 ? P::Keyboard : P::Serial);
  if (AdapterHostOfPage(shown)) return window.FindPageTreeItem(AdapterHostPage(r));
  return nullptr;
}

// The simple mode's anti-noise change sends the reference record's block,
// not the values the page hides in that mode.
const SpUsbValues* FamilyAWindowHooks::SavedSpecialUsb(const FamilyWindow& window) const {
  return &window.ModelDefaults().SpUsb;
}

// Family A opens the port for each reader command and closes it after.
bool FamilyAWindowHooks::OpenReaderLink(FamilyWindow& window) const {
  if (window.Link().Open(launch::Str(Library().working.port))) return true;
  window.ShowOpenError();
  return false;
}

void FamilyAWindowHooks::ReleaseReaderLink(FamilyWindow& window) const {
  window.Link().Disconnect();
}

}  // namespace tarnel
