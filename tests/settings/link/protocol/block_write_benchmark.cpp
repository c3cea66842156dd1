// The full parameter write of a 193-line model to the simulated reader over
// a pseudo-terminal: what the tool adds per acknowledged block.
#include <benchmark/benchmark.h>

#include <cstring>

#include "settings/kit/launch_rows.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/link/protocol/serial_comm_link.h"
#include "tests/settings/link/protocol/family_d_session.h"
#include "tests/settings/link/protocol/pty_reader.h"
#include "tests/settings/link/protocol/session_fixture.h"

namespace {

// Measures one whole write per iteration: the SET command, 193 blocks, then the wait for the
// commit reply. Connecting happens once, before the timed loop, and is not counted.
void BM_ParameterWrite193Blocks(benchmark::State& state) {
  sim::PtyReader reader;
  if (!reader.StartDevice()) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  // This must outlive the comm object below, which is given a pointer to its interfaceType; locals
  // are destroyed in reverse order, so declaring it first ensures that.
  auto settings = std::make_unique<tarnel::SETTINGS>();
  std::memset(settings.get(), 0, sizeof *settings);
  settings->Head.interfaceType = 0;
  settings->Head.scannerCommMode = 1;
  START_DATA launch{};
  launch::SetText(launch.port, reader.PortPath());
  launch::SetText(launch.baud, "38400");
  launch.model =
      reader.WithDevice([](sim::ReaderDevice& d) { return sim::RowFor(d.identity, "QX50"); });
  plat::NullPump pump;
  tarnel::CSerialComm comm;
  comm.BindInterfaceType(&settings->Head.interfaceType);
  comm.SetServices(&pump, &plat::DefaultClock());
  tarnel::SerialCommLink link(comm);
  plat::UiServices ui;
  ui.pump = &pump;
  tarnel::ReaderSession session(link, *settings, tarnel::PortSourceOf(launch), ui,
                                tarnel::FamilyDSessionRules());
  // 193 blocks of 16 bytes are 3088, so the last block starts at 3072 and ends with the image.
  std::vector<uint8_t> image(3088, 0x5A);
  if (!session.ConnectToReader(image, nullptr, nullptr, true, false)) {
    state.SkipWithError("reader not found");
    return;
  }
  constexpr int kBlocks = 193;
  for (auto _ : state) {
    if (!session.SendSetCommand()) {
      state.SkipWithError("SET refused");
      break;
    }
    for (int block = 0; block < kBlocks; ++block)
      if (!session.SendParamBlockWrite(block * 16, image)) {
        state.SkipWithError("block refused");
        break;
      }
    if (!session.WaitSettingsWriteReply(1)) {
      state.SkipWithError("commit failed");
      break;
    }
  }
  // Time per acknowledged block (the SET and the commit included).
  state.counters["per_block"] = benchmark::Counter(
      kBlocks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  session.CloseReaderLink();
  reader.StopDevice();
}
// Wall time is needed because waiting for the device's answers costs this thread hardly any CPU
// time.
BENCHMARK(BM_ParameterWrite193Blocks)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
