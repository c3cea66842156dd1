#include "settings/window/family_b/family_b_window_hooks.h"

#include <QScrollBar>
#include <QTreeWidget>

#include "settings/core/checks/keyboard_output.h"
#include "settings/core/family_b/family_b_profile.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/link/protocol/control_bytes.h"
#include "settings/link/serial_comm.h"
#include "settings/pages/adapter/adapter_host_pages.h"
#include "settings/pages/family_a/family_a_keys.h"
#include "settings/window/family_a/keyboard_side_rules.h"
#include "settings/window/family_window.h"
#include "settings/window/library_globals.h"

namespace tarnel {
namespace {

using P = PageId;

bool HasKeyboard(const SETTINGS& s) { return family_a::On(s, {"FUNCTION", "KEY"}); }

}  // namespace

// On a Bluetooth link the interface side is the Bluetooth profile itself;
// on the others the serial or keyboard item chooses it.
void FamilyBWindowHooks::PageActivated(FamilyWindow& window, PageId id,
                                       QTreeWidgetItem* item) const {
  SETTINGS& s = window.CurrentSettings();
  if ((id == P::Serial || id == P::Keyboard) && roles::LinkType(s) != kLinkBluetooth)
    roles::InterfaceKind(s) = id == P::Keyboard ? 1 : 0;
  if (const auto host = AdapterHostOfPage(id)) roles::AdapterHostInterface(s) = *host;
  if (HasKeyboard(s) && (id == P::Serial || id == P::Keyboard))
    MarkChosen(window, item, {P::Serial, P::Keyboard});
  // The USB keyboard of a model with one, or the Bluetooth HID profile.
  GuardKeyboardVerification(window, item, KeyboardSide(FamilyBProfile(), s));
  if (AdapterHostOfPage(id)) MarkChosen(window, item, {P::UoSerial, P::UoUsbserial, P::UoUsbhid});
}

// The Bluetooth port stays open across commands until the user's
// close-after-use switch lets it go; the wired links open per command.
bool FamilyBWindowHooks::OpenReaderLink(FamilyWindow& window) const {
  if (window.Link().OpenPersistentPort(launch::Str(Library().working.port))) return true;
  window.ShowOpenError();
  return false;
}

void FamilyBWindowHooks::ReleaseReaderLink(FamilyWindow& window) const {
  window.Link().DisconnectIfAutoClose();
}

}  // namespace tarnel
