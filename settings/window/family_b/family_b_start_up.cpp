// Family B's online start-up: family A's, on the Bluetooth port family D
// keeps open. The port opens before any model is applied; every road back
// to model selection or to another family's library releases it, and the
// accepted start keeps it only when the user chose so.
#include "launch_data/launch_records.h"
#include "settings/core/record/record_roles.h"
#include "settings/link/commands/reader_identification.h"
#include "settings/link/protocol/control_bytes.h"
#include "settings/window/family_b/family_b_window_hooks.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"
#include "settings/window/reader_work.h"

namespace tarnel {
namespace {

// The link the launcher's row names, before its model is applied.
int LinkOfRow(const MTYPE_DATA& row) {
  const std::string_view kind = launch::Text(row.interfaceKind);
  return kind == "B" ? kLinkBluetooth : kind == "R" ? kLinkRs232c : kLinkUsb;
}

}  // namespace

std::optional<int> FamilyBWindowHooks::StartOnline(CPrjTarnelDlg& window) const {
  LibraryGlobals& lib = Library();
  CPrjTarnelDlg::ReaderWork work(window);
  CSerialComm& comm = window.Link();
  auto back = [&] {
    comm.Disconnect();
    return std::optional<int>(kResultBack);
  };
  window.CurrentSettings().Head.interfaceType = LinkOfRow(lib.working.model);
  if (!OpenReaderLink(window)) return back();
  window.ApplyModel(0);
  if (roles::LinkType(window.CurrentSettings()) == kLinkBluetooth &&
      !window.RunBluetoothConnection(true))
    return back();
  // The applied model may name another link than its row: the kept port is
  // asked again, and reused when it is already open.
  if (!OpenReaderLink(window)) return back();
  const IdentifyOutcome outcome = window.Identification().StartOnline();
  if (comm.IsPortOpen()) comm.Close();
  if (!outcome.status) return back();
  if (outcome.next == NextStep::HandOver) {
    lib.launch = lib.working;
    comm.Disconnect();
    return kResultOtherFamily;
  }
  ReleaseReaderLink(window);
  if (!window.ApplyModel(0)) return kResultOk;
  if (outcome.reader.lineFound)
    ShowIdentifiedLine(window, outcome.reader.line, outcome.reader.identCode2);
  return std::nullopt;
}

}  // namespace tarnel
