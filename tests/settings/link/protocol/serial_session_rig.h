#pragma once
// A reader session on a serial link in real time: the message recorder, the
// pump a test presses Stop in, the link and the session every rig that talks
// to a simulated reader over a pseudo-terminal builds its commands on.
#include <functional>
#include <memory>
#include <optional>

#include "settings/link/protocol/reader_session.h"
#include "settings/link/protocol/serial_comm_link.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/settings/link/hook_pump.h"
#include "tests/settings/link/protocol/session_fixture.h"

namespace sim {

// Real time; once it follows a device of this process, time stands still
// while that device has not yet read or answered what came to it, so that
// no wait of the tool runs out on a machine that keeps the device off the
// processor.
class SessionClock : public plat::IClock {
 public:
  void Follow(const SimReader& device) { paced_.emplace(device); }
  // A device in another process: `behind` tells that it lags.
  void Follow(std::function<bool()> behind) { paced_.emplace(std::move(behind)); }
  uint32_t NowMs() override { return paced_ ? paced_->NowMs() : steady_.NowMs(); }

 private:
  plat::SteadyClock steady_;
  std::optional<PacedClock> paced_;
};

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
