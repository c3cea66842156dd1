#pragma once
// A reader session on a serial link in real time: the message recorder, the
// pump a test presses Stop in, the link and the session every rig that talks
// to a simulated reader over a pseudo-terminal builds its commands on.
#include <memory>

#include "settings/link/protocol/reader_session.h"
#include "settings/link/protocol/serial_comm_link.h"
#include "tests/reader_sim/session_clock.h"
#include "tests/settings/link/hook_pump.h"
#include "tests/settings/link/protocol/session_fixture.h"

namespace sim {

struct SerialSessionRig {
  plat::RecordingMessageBox messages;
  HookPump pump;
  SessionClock clock;
  tarnel::CSerialComm comm;
  tarnel::SerialCommLink link{comm};
  plat::UiServices services{&messages, nullptr, &pump, &clock, nullptr};
  TestUi host{services};
  // Made by the rig once its record and launch record are set.
  std::unique_ptr<tarnel::ReaderSession> session;
};

}  // namespace sim
