#pragma once
// A reader session over a pseudo-terminal to the simulated reader: the link,
// the services and the records every pty rig builds its commands on.
#include <cstring>
#include <memory>

#include "settings/kit/launch_rows.h"
#include "settings/link/commands/launch_port.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/link/protocol/serial_comm_link.h"
#include "tests/settings/link/hook_pump.h"
#include "tests/settings/link/protocol/pty_reader.h"
#include "tests/settings/link/protocol/session_fixture.h"

namespace sim {

struct PtySessionRig {
  explicit PtySessionRig(ReaderDevice::Kind kind = ReaderDevice::Kind::Reader,
                         LineSettings line = {})
      : reader(kind, line) {}
  ~PtySessionRig() { reader.StopDevice(); }

  // Starts the reader's device, then a zeroed record on `linkKind` with the
  // port at 38400; false when the device did not start.
  bool StartReader(int linkKind) {
    const bool started = reader.StartDevice();
    std::memset(settings.get(), 0, sizeof(tarnel::SETTINGS));
    settings->Head.interfaceType = linkKind;
    launch::SetText(launch.port, reader.PortPath());
    launch::SetText(launch.baud, "38400");
    comm.BindInterfaceType(&settings->Head.interfaceType);
    comm.SetServices(&pump, &clock);
    return started;
  }
  void OpenSession(const tarnel::SessionRules& rules) {
    session = std::make_unique<tarnel::ReaderSession>(link, *settings, tarnel::PortSourceOf(launch),
                                                      services, rules);
  }

  PtyReader reader;
  std::unique_ptr<tarnel::SETTINGS> settings = std::make_unique<tarnel::SETTINGS>();
  START_DATA launch{};
  plat::RecordingMessageBox messages;
  HookPump pump;
  plat::SteadyClock clock;
  tarnel::CSerialComm comm;
  tarnel::SerialCommLink link{comm};
  plat::UiServices services{&messages, nullptr, &pump, &clock, nullptr};
  TestUi host{services};
  std::unique_ptr<tarnel::ReaderSession> session;
};

}  // namespace sim
