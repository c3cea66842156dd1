// A 1 MiB WAV file through the whole sound download road over a
// pseudo-terminal (the link's own XMODEM-1K sender, the simulated reader
// switching to 115200), against the same file's XMODEM transfer alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "settings/link/commands/sound_download.h"
#include "settings/link/protocol/serial_comm_link.h"
#include "tests/settings/link/protocol/family_d_session.h"
#include "tests/settings/link/protocol/pty_session_rig.h"
#include "tests/settings/link/protocol/sound_rig.h"
#include "tests/support/benchmark_quick.h"

namespace sim {
namespace {

constexpr size_t kBytes = 1024 * 1024;

struct Rig : PtySessionRig {
  Rig() {
    reader.FollowDeviceLine();
    StartReader(1);
    OpenSession(tarnel::FamilyDSessionRules());
    download =
        std::make_unique<tarnel::SoundDownload>(*session, *settings, launch, host, dialog, list);
    tarnel::COMM_DATA data;
    data.port = reader.PortPath();
    data.baudIndex = 5;
    data.dataBitsIndex = 1;
    download->SetCommData(data, 1);
    list[0] = {1, WavFile("bench.wav", kBytes), kBytes, 0};
  }

  FakeSoundDialog dialog;
  tarnel::SoundList list{};
  std::unique_ptr<tarnel::SoundDownload> download;
};

// One sound from "DLSND1" to the reader's write result, line already known.
void BM_SoundDownloadOneSound(benchmark::State& state) {
  Rig rig;
  tarnel::PORT_CONFIG cfg;
  cfg.port = rig.reader.PortPath();
  cfg.baud = "38400";
  cfg.dataBits = "8";
  cfg.stopBits = "1";
  cfg.parity = "NONE";
  for (auto _ : state) {
    if (!rig.download->DownloadSound(cfg, 0)) state.SkipWithError("download failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_SoundDownloadOneSound)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(quorell::bench::Times(5));

// The whole command: confirmation, connection, line detection, one sound.
void BM_SoundDownloadCommand(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) {
    if (!rig.download->RunDownload(false, 0)) state.SkipWithError("download failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_SoundDownloadCommand)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(quorell::bench::Times(5));

}  // namespace
}  // namespace sim
