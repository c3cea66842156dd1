// Family B's online start-up: family A's, on the Bluetooth port family D
// keeps open. The port opens before any model is applied; every road back
// to model selection or to another family's library releases it, and the
// accepted start keeps it only when the user chose so.
#include "launch_data/launch_records.h"
#include "settings/link/protocol/control_bytes.h"
#include "settings/window/family_b/family_b_window_hooks.h"
#include "settings/window/library_globals.h"

namespace tarnel {
namespace {

// The link the launcher's row names, before its model is applied.
int LinkOfRow(const MTYPE_DATA& row) {
  const std::string_view kind = launch::Text(row.interfaceKind);
  return kind == "B" ? kLinkBluetooth : kind == "R" ? kLinkRs232c : kLinkUsb;
}

}  // namespace

// The port the launcher's row names opens before any model is applied.
std::optional<int> FamilyBWindowHooks::StartOnline(FamilyWindow& window) const {
  return StartOnlineOnKeptPort(window, LinkOfRow(Library().working.model), false);
}

}  // namespace tarnel
