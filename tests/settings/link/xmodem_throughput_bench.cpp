// XMODEM-1K throughput over a pseudo-terminal pair paced at 115200 baud:
// our sender to `rx -c`, `sx -k` to our receiver, and lrzsz to itself on
// the same link as the reference (run before and after ours). One 1 MiB
// file per direction (64 KiB in the quick mode) unless XMODEM_BENCH_BYTES says
// otherwise.
//   XMODEM_BENCH_BAUD   line rate (default 115200; 10 bits per byte)
//   XMODEM_BENCH_BYTES  file size
//   XMODEM_BENCH_LOG    folder for our side's Comm.log (default: no log)
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>

#include "settings/link/serial_comm.h"
#include "settings/link/xmodem.h"
#include "tests/reader_sim/child_process.h"
#include "tests/reader_sim/paced_relay.h"
#include "tests/settings/link/link_test_support.h"
#include "tests/support/benchmark_quick.h"

namespace {

using Clock = std::chrono::steady_clock;
size_t FileBytes() {
  const char* text = std::getenv("XMODEM_BENCH_BYTES");
  long bytes = text ? std::atol(text) : 0;
  // The quick mode proves the transfers work; 64 KiB keep it short.
  if (bytes <= 0) return quorell::bench::QuickRun() ? 64 * 1024 : 1024 * 1024;
  return static_cast<size_t>(bytes);
}
constexpr uint32_t kLatencyMs = 1;
constexpr int kBoundMs = 10 * 60 * 1000;

int Baud() {
  const char* text = std::getenv("XMODEM_BENCH_BAUD");
  int baud = text ? std::atoi(text) : 115200;
  return baud > 0 ? baud : 115200;
}

std::string FileData() {
  std::mt19937 rng(1);
  std::string data(FileBytes(), '\0');
  for (char& c : data) c = static_cast<char>(rng());
  return data;
}

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Run {
  bool ok = false;
  double seconds = 0;
  std::string error;
};

// Our sender to `rx -c`, timed until rx has written the whole file.
Run OursToRx(const std::string& folder, const std::string& data) {
  sim::PacedRelay relay(static_cast<uint32_t>(Baud() / 10), kLatencyMs);
  tarnel::CSerialComm link;
  link.SetInterfaceType(tarnel::kInterfaceRs232c);
  if (const char* log = std::getenv("XMODEM_BENCH_LOG")) {
    link.SetLogFolder(log);
    link.SetLogEnabled(1);
  }
  if (!relay.Start() || !link.Open(relay.SidePath()) ||
      !link.Configure(std::to_string(Baud()), "8", "1", "NONE", "NONE"))
    return {false, 0, "link"};
  std::remove((folder + "/ours.bin").c_str());
  sim::ChildProcess rx;
  const auto start = Clock::now();
  if (!rx.Start({"rx", "-c", "ours.bin"}, relay.PeerPath(), folder)) return {false, 0, "rx"};
  std::atomic<bool> done{false};
  std::thread sender([&] {
    link.XmodemSend(reinterpret_cast<const uint8_t*>(data.data()),
                    static_cast<unsigned>(data.size()), false);
    done = true;
  });
  int exitCode = rx.Wait(kBoundMs);
  Run run{exitCode == 0, Seconds(start), exitCode == 0 ? "" : "rx failed"};
  // rx may swallow its last ACK as it exits; the sender is then stopped.
  if (!tarnel::testing::Eventually([&] { return done.load(); }, 500)) link.Abort();
  sender.join();
  std::string got = tarnel::testing::ReadFile(folder + "/ours.bin");
  if (run.ok && got.compare(0, data.size(), data) != 0) run = {false, 0, "rx file differs"};
  return run;
}

// `sx -k` to our receiver, timed until the file is delivered.
Run SxToOurs(const std::string& folder, const std::string& data) {
  sim::PacedRelay relay(static_cast<uint32_t>(Baud() / 10), kLatencyMs);
  tarnel::CSerialComm link;
  link.SetInterfaceType(tarnel::kInterfaceRs232c);
  if (!relay.Start() || !link.Open(relay.SidePath()) ||
      !link.Configure(std::to_string(Baud()), "8", "1", "NONE", "NONE"))
    return {false, 0, "link"};
  sim::ChildProcess sx;
  const auto start = Clock::now();
  if (!sx.Start({"sx", "-k", "file.bin"}, relay.PeerPath(), folder)) return {false, 0, "sx"};
  unsigned length = 0;
  std::unique_ptr<uint8_t[]> got = link.XmodemReceive(&length, false);
  Run run{got != nullptr, Seconds(start), got ? "" : "receive failed"};
  sx.Wait(kBoundMs);
  if (run.ok && (length < data.size() || std::memcmp(got.get(), data.data(), data.size()) != 0))
    run = {false, 0, "received data differs"};
  return run;
}

// lrzsz to itself on the same link: the reference.
Run SxToRx(const std::string& folder, const std::string& data) {
  sim::PacedRelay relay(static_cast<uint32_t>(Baud() / 10), kLatencyMs);
  if (!relay.Start()) return {false, 0, "relay"};
  std::remove((folder + "/lrzsz.bin").c_str());
  sim::ChildProcess rx, sx;
  const auto start = Clock::now();
  if (!rx.Start({"rx", "-c", "lrzsz.bin"}, relay.SidePath(), folder) ||
      !sx.Start({"sx", "-k", "file.bin"}, relay.PeerPath(), folder))
    return {false, 0, "lrzsz"};
  int exitCode = rx.Wait(kBoundMs);
  Run run{exitCode == 0, Seconds(start), exitCode == 0 ? "" : "rx failed"};
  sx.Wait(5000);
  std::string got = tarnel::testing::ReadFile(folder + "/lrzsz.bin");
  if (run.ok && got.compare(0, data.size(), data) != 0) run = {false, 0, "rx file differs"};
  return run;
}

void BM_Xmodem1MiB(benchmark::State& state) {
  const tarnel::testing::TempFolder temp;
  const std::string& folder = temp.Path();
  const std::string data = FileData();
  std::ofstream(folder + "/file.bin", std::ios::binary) << data;
  for (auto _ : state) {
    // lrzsz runs before and after ours, so slow drift of the machine weighs
    // on both sides alike.
    Run before = SxToRx(folder, data);
    Run ours = OursToRx(folder, data);
    Run theirs = SxToOurs(folder, data);
    Run after = SxToRx(folder, data);
    for (const Run* r : {&before, &ours, &theirs, &after})
      if (!r->ok) {
        state.SkipWithError(r->error.c_str());
        return;
      }
    state.SetIterationTime(ours.seconds + theirs.seconds);
    const double bytes = static_cast<double>(data.size());
    const double sendRate = bytes / ours.seconds, receiveRate = bytes / theirs.seconds;
    const double referenceRate = bytes / ((before.seconds + after.seconds) / 2);
    state.counters["ours_to_rx_Bps"] = sendRate;
    state.counters["sx_to_ours_Bps"] = receiveRate;
    state.counters["lrzsz_Bps"] = referenceRate;
    state.counters["send_ratio"] = sendRate / referenceRate;
    state.counters["receive_ratio"] = receiveRate / referenceRate;
    std::printf(
        "\n%zu bytes at %d baud: our sender -> rx -c %.0f B/s (%.1f s); sx -k -> our receiver "
        "%.0f B/s (%.1f s); sx -k -> rx -c %.0f B/s (%.1f s and %.1f s)\nratio to lrzsz: send "
        "%.3f, receive %.3f\n",
        data.size(), Baud(), sendRate, ours.seconds, receiveRate, theirs.seconds, referenceRate,
        before.seconds, after.seconds, sendRate / referenceRate, receiveRate / referenceRate);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Xmodem1MiB)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
