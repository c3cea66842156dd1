#pragma once
// An agent whose COM3 is one side of a paced relay, for peers that are real
// programs (lrzsz) or scripted devices on the other side. Its clock is real
// time that stands still while the peer has not yet read what the agent
// sent, while the peer's answer is on its way, and while a scripted peer
// owes an answer: a loaded machine cannot run the agent's waits out.
#include <functional>
#include <memory>
#include <string>

#include "agent/agent.h"
#include "tests/agent/agent_fixture.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/reader_sim/paced_relay.h"

namespace voskel::testing {

// 115200 baud: about 11,520 bytes a second, 2 ms on the wire.
inline constexpr uint32_t kRelayBytesPerSecond = 11520;
inline constexpr uint32_t kRelayLatencyMs = 2;

class AgentOnRelay {
 public:
  explicit AgentOnRelay(uint32_t bytesPerSecond = kRelayBytesPerSecond)
      : relay(bytesPerSecond, kRelayLatencyMs) {
    WriteModelData(folder.Path());
    started = relay.Start();
    AgentConfig config;
    config.ports[3] = relay.SidePath();
    config.logEnabled = true;
    config.logPath = plat::JoinPath(folder.Path(), "Voskel.log");
    agent = std::make_unique<Agent>(
        config, Agent::Places{folder.Path(), plat::JoinPath(folder.Path(), "usb")}, &clock);
    SetCommIF(agent->State(), 1);
    SetLineConfiguration(agent->State(), "115200", "8", "1", "NONE");
  }

  tarnel::testing::TempFolder folder;
  sim::PacedRelay relay;
  // Set by a test whose peer can say it owes an answer and that it still
  // runs (a scripted device); a peer that cannot (lrzsz) may be gone.
  std::function<bool()> peerBusy;
  std::function<bool()> peerRuns;
  // A busy peer holds the clock only while the agent has read all it got.
  sim::PacedClock clock{
      [this] {
        return relay.ToPeerPending() || relay.ToSidePending() ||
               (peerBusy && peerBusy() && relay.WaitingAtSide() == 0);
      },
      [this] { return static_cast<size_t>(relay.BytesToPeer() + relay.BytesToSide()); },
      [this] { return !peerRuns || !peerRuns(); }};
  bool started = false;
  std::unique_ptr<Agent> agent;
};

}  // namespace voskel::testing
