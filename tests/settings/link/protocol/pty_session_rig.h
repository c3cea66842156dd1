#pragma once
// A reader session over a pseudo-terminal to the simulated reader of this
// process: its device and a zeroed record.
#include <cstring>
#include <memory>

#include "settings/kit/launch_rows.h"
#include "settings/link/commands/launch_port.h"
#include "tests/settings/link/protocol/pty_reader.h"
#include "tests/settings/link/protocol/serial_session_rig.h"

namespace sim {

struct PtySessionRig : SerialSessionRig {
  explicit PtySessionRig(ReaderDevice::Kind kind = ReaderDevice::Kind::Reader,
                         LineSettings line = {})
      : reader(kind, line) {}
  ~PtySessionRig() {
    session.reset();
    reader.StopDevice();
  }

  // Starts the reader's device, then a zeroed record on `linkKind` with the
  // port at 38400; false when the device did not start.
  bool StartReader(int linkKind) {
    const bool started = reader.StartDevice() && reader.OwnPortName();
    clock.Follow(reader);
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
};

}  // namespace sim
