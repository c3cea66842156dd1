#include "settings/core/record/record_roles.h"
#include "settings/link/commands/reader_identification.h"
#include "settings/link/protocol/control_bytes.h"
#include "settings/link/serial_comm.h"
#include "settings/window/family_window.h"
#include "settings/window/library_globals.h"
#include "settings/window/window_family_hooks.h"

namespace tarnel {

std::optional<int> WindowFamilyHooks::StartOnlineOnKeptPort(FamilyWindow& window,
                                                            std::optional<int> linkBeforeModel,
                                                            bool cradleSkipsDialog) const {
  LibraryGlobals& lib = Library();
  ReaderWorkScope work(window);
  CSerialComm& comm = window.Link();
  auto abandon = [&] {
    comm.Disconnect();
    return std::optional<int>(kResultBack);
  };
  if (linkBeforeModel) window.CurrentSettings().Head.interfaceType = *linkBeforeModel;
  if (!OpenReaderLink(window)) return abandon();
  window.ApplyModel(0);  // the model's interface decides the connection dialog
  const SETTINGS& s = window.CurrentSettings();
  if (roles::LinkType(s) == kLinkBluetooth && !(cradleSkipsDialog && roles::ViaCradle(s)) &&
      !window.RunBluetoothConnection())
    return abandon();

  // The applied model has told the link its kind (and may name another
  // link than the row): the kept port is asked again, and reused when open.
  if (!OpenReaderLink(window)) return abandon();
  const IdentifyOutcome outcome = window.Identification().StartOnline();
  if (comm.IsPortOpen()) comm.Close();
  if (!outcome.status) return abandon();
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
