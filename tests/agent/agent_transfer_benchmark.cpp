// Transfers of the agent library through a relay paced like a 115200 baud
// line. Configuration write: the tool's own time per record, the real time
// less the time its clock stood still while the line or the reader owed
// bytes (beside it the record's time on the line). XMODEM-1K of 1 MiB: the
// agent to `rx -c`, and lrzsz `sx -k` to `rx -c` on the same link for
// comparison.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "agent/agent.h"
#include "agent/agent_xmodem.h"
#include "platform/files.h"
#include "tests/reader_sim/child_process.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/reader_sim/paced_relay.h"
#include "tests/settings/link/link_test_support.h"
#include "tests/settings/link/protocol/far_reader.h"
#include "tests/support/benchmark_quick.h"

namespace {

constexpr uint32_t kBaud = 115200;
constexpr uint32_t kBytesPerSecond = kBaud / 10;
constexpr double kByteUs = 1e6 * 10 / kBaud;
constexpr int kRecords = 193;
constexpr size_t kXmodemBytes = 1024 * 1024;

void BM_ConfigurationRecords(benchmark::State& state) {
  sim::PacedRelay relay(kBytesPerSecond, 0);
  if (!relay.Start()) return state.SkipWithError("no pseudo-terminal");
  sim::FarReader reader(relay.PeerPath());
  if (!reader.Ok()) return state.SkipWithError("far terminal");
  // The agent's waits stand still while the record or its answer is on the
  // line or the reader is at work on it: a loaded machine lengthens the run,
  // it cannot run a wait out.
  sim::PacedClock clock(
      [&] {
        return relay.ToPeerPending() || relay.ToSidePending() ||
               (reader.Busy() && relay.WaitingAtSide() == 0);
      },
      [&] { return static_cast<size_t>(relay.BytesToPeer() + relay.BytesToSide()); },
      [] { return false; });
  voskel::AgentConfig config;
  config.ports[3] = relay.SidePath();
  voskel::Agent agent(config, {}, &clock);
  voskel::SetCommIF(agent.State(), 1);
  agent.Link().SetHidMode(false);
  if (!agent.Link().Open(agent.State().port) ||
      !agent.Link().ConfigureLine("115200", "8", "1", "NONE"))
    return state.SkipWithError("port");
  std::vector<uint8_t> image(voskel::kConfigImageBytes, 0x3C);
  voskel::ReaderOps ops(agent.Link(), agent.State(), {});
  // STX, 42 characters, ETX out (byte by byte on a COM port), ACK back.
  const double lineUs = kByteUs * (44 + 1);
  double toolUs = 0;
  for (auto _ : state) {
    if (!ops.EnterSettingMode()) return state.SkipWithError("SET");
    const auto start = std::chrono::steady_clock::now();
    const auto heldBefore = clock.Held();
    for (int r = 0; r < kRecords; ++r)
      if (!ops.SendConfigRecord(r * 16, image)) return state.SkipWithError("record");
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() -
                                                                start - (clock.Held() - heldBefore))
                          .count();
    toolUs += us / kRecords;
    if (!ops.CommitWrite()) return state.SkipWithError("commit");
  }
  state.counters["line_us_per_record"] = lineUs;
  state.counters["tool_us_per_record"] =
      benchmark::Counter(toolUs, benchmark::Counter::kAvgIterations);
  agent.Link().Close();
}
BENCHMARK(BM_ConfigurationRecords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(quorell::bench::Times(5));

size_t XmodemBytes() {
  const char* bytes = std::getenv("VOSKEL_BENCH_BYTES");  // a shorter run
  if (bytes) return std::strtoul(bytes, nullptr, 10);
  // The quick mode proves the transfer works; 64 KiB keep it short.
  return quorell::bench::QuickRun() ? 64 * 1024 : kXmodemBytes;
}

std::string WriteRandomFile(const std::string& folder) {
  std::mt19937 rng(7);
  std::string data(XmodemBytes(), '\0');
  for (char& c : data) c = static_cast<char>(rng());
  const std::string path = plat::JoinPath(folder, "file.bin");
  plat::WriteFileAtomically(path, data);
  return path;
}

// Timed until rx has the file: rx may swallow its last ACK as it exits, and
// the sender's retries of the end of transfer are no part of the transfer.
void BM_AgentXmodemToRx(benchmark::State& state) {
  tarnel::testing::TempFolder folder;
  const std::string file = WriteRandomFile(folder.Path());
  for (auto _ : state) {
    sim::PacedRelay relay(kBytesPerSecond, 2);
    if (!relay.Start()) return state.SkipWithError("no pseudo-terminal");
    voskel::AgentConfig config;
    config.ports[3] = relay.SidePath();
    voskel::Agent agent(config, {});
    voskel::SetCommIF(agent.State(), 1);
    sim::ChildProcess rx;
    rx.Start({"rx", "-c", "received.bin"}, relay.PeerPath(), folder.Path());
    const auto start = std::chrono::steady_clock::now();
    std::thread sender([&] { (void)agent.SendXmodem(file); });
    const int received = rx.Wait(600000);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    agent.State().xmodemAbort = 1;
    sender.join();
    if (received != 0) return state.SkipWithError("rx failed");
  }
  state.counters["bytes"] = static_cast<double>(XmodemBytes());
}
BENCHMARK(BM_AgentXmodemToRx)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Timed until rx has the file, as the agent above. rx flushes its terminal as
// it exits; on a pseudo-terminal that takes along the ACK of the EOT when the
// relay has not read it yet, and sx then repeats its EOT ten times a minute
// apart. Waiting for sx first made the run last past any test's time limit:
// sx gets a moment to end on its own and is ended after that.
void BM_SxToRx(benchmark::State& state) {
  tarnel::testing::TempFolder folder;
  const std::string file = WriteRandomFile(folder.Path());
  const std::string out = plat::JoinPath(folder.Path(), "out");
  plat::MakeFolders(out);
  // Ten times the time on the line, and half a minute more.
  const int boundMs = static_cast<int>(XmodemBytes() * 10 * 1000 / kBytesPerSecond) + 30000;
  for (auto _ : state) {
    sim::PacedRelay relay(kBytesPerSecond, 2);
    if (!relay.Start()) return state.SkipWithError("no pseudo-terminal");
    // The sender first: it is ready when the receiver asks.
    sim::ChildProcess rx, sx;
    sx.Start({"sx", "-k", "file.bin"}, relay.SidePath(), folder.Path(), folder.Path() + "/sx.log");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto start = std::chrono::steady_clock::now();
    rx.Start({"rx", "-c", "received.bin"}, relay.PeerPath(), out, folder.Path() + "/rx.log");
    const int received = rx.Wait(boundMs);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    sx.Wait(1000);
    if (received != 0 || tarnel::testing::ReadFile(plat::JoinPath(out, "received.bin")) !=
                             tarnel::testing::ReadFile(file)) {
      state.SkipWithError(tarnel::testing::ReadFile(folder.Path() + "/rx.log").c_str());
      break;
    }
  }
  state.counters["bytes"] = static_cast<double>(XmodemBytes());
}
BENCHMARK(BM_SxToRx)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
