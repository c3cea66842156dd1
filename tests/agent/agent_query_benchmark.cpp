// Reader queries of the agent library through a relay paced like a 115200
// baud line: the time per exchange beyond the bytes' time on the line is
// what the library (and the simulated reader) add.
#include <benchmark/benchmark.h>


#include "agent/agent.h"
#include "tests/reader_sim/paced_relay.h"
#include "tests/settings/link/protocol/far_reader.h"

namespace {

constexpr uint32_t kBaud = 115200;
constexpr double kByteUs = 1e6 * 10 / kBaud;  // start, eight data bits, stop

void BM_VersionQuery(benchmark::State& state) {
  sim::PacedRelay relay(kBaud / 10, 0);
  if (!relay.Start()) return state.SkipWithError("no pseudo-terminal");
  sim::FarReader reader(relay.PeerPath());
  if (!reader.Ok()) return state.SkipWithError("far terminal");
  voskel::AgentConfig config;
  config.ports[3] = relay.SidePath();
  voskel::Agent agent(config, {});
  voskel::SetCommIF(agent.State(), 1);
  voskel::SetLineConfiguration(agent.State(), "115200", "8", "1", "NONE");
  agent.Link().SetHidMode(false);
  if (!agent.Link().Open(agent.State().port) ||
      !agent.Link().ConfigureLine("115200", "8", "1", "NONE"))
    return state.SkipWithError("port");
  voskel::Exchange exchange(agent.Link(), agent.State());
  const std::string version = reader.device.identity.version;
  // STX, query, ETX out; STX, reply, ETX, ACK back.
  const double lineUs = kByteUs * (12 + version.size() + 3);
  for (auto _ : state) {
    std::string reply;
    if (!exchange.QueryReader("aaaaaaa79a", reply) || reply != version) {
      state.SkipWithError("no reply");
      break;
    }
  }
  state.counters["line_us"] = lineUs;
  agent.Link().Close();
}
BENCHMARK(BM_VersionQuery)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
