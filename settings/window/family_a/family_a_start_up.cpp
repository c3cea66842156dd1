// Family A's online start-up: a Bluetooth model always asks for the
// adapter's line, the port is opened for the identification and closed
// after it, and the reader's model is applied or handed over to its own
// library. A found serial line presets the serial page.
#include "settings/core/record/record_roles.h"
#include "settings/link/commands/family_a/line_preset_a.h"
#include "settings/link/commands/reader_identification.h"
#include "settings/link/protocol/control_bytes.h"
#include "settings/link/serial_comm.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/window/family_a/family_a_window_hooks.h"
#include "settings/window/family_window.h"
#include "settings/window/library_globals.h"

namespace tarnel {

std::optional<int> FamilyAWindowHooks::StartOnline(FamilyWindow& window) const {
  LibraryGlobals& lib = Library();
  ReaderWorkScope work(window);
  CSerialComm& comm = window.Link();
  auto back = [&] {
    if (comm.IsPortOpen()) comm.Close();
    return std::optional<int>(kResultBack);
  };
  window.ApplyModel(0);
  if (roles::LinkType(window.CurrentSettings()) == kLinkBluetooth &&
      !window.RunBluetoothConnection())
    return back();
  if (!OpenReaderLink(window)) return back();
  const IdentifyOutcome outcome = window.Identification().StartOnline();
  if (comm.IsPortOpen()) comm.Close();
  if (!outcome.status) return back();
  if (outcome.next == NextStep::HandOver) {
    lib.launch = lib.working;
    return kResultOtherFamily;
  }
  if (!window.ApplyModel(0)) return kResultOk;
  if (outcome.reader.lineFound)
    ShowIdentifiedLine(window, outcome.reader.line, outcome.reader.identCode2);
  return std::nullopt;
}

void FamilyAWindowHooks::ShowIdentifiedLine(FamilyWindow& window, const COMM_DATA& line,
                                            const std::string&) const {
  const auto& s = window.CurrentSettings().Serial;
  const LinePreset preset =
      FamilyALinePreset(line, s.avail1200bps == 1, s.avail2400bps == 1, s.avail4800bps == 1);
  FramePage* page = window.OwnPage(PageId::Serial);
  if (!page) return;
  auto offered = [](bool on, int index) { return on ? index : -1; };
  page->PreselectLine({offered(s.availBps == 1, preset.baud),
                       offered(s.availDatabit == 1, preset.dataBits),
                       offered(s.availParity == 1, preset.parity), -1});
}

}  // namespace tarnel
