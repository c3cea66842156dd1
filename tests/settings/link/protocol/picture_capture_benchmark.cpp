// Image capture of an SVGA BMP (800x600, 480,000 pixel bytes) from the
// simulated reader's camera over a pseudo-terminal line paced at 115200 baud
// (10 bits a byte, 1 ms each way), against the line's XMODEM-1K ceiling:
// 1,024 payload bytes for every 1,029-byte block at 11,520 bytes a second.
#include <benchmark/benchmark.h>

#include <chrono>

#include "settings/link/commands/image_capture.h"
#include "tests/reader_sim/paced_relay.h"
#include "tests/settings/link/link_test_support.h"
#include "tests/settings/link/protocol/far_reader.h"
#include "tests/support/benchmark_quick.h"

namespace sim {
namespace {

constexpr double kCeilingBytesPerSecond = 11520.0 * 1024.0 / 1029.0;

class NoDialog : public tarnel::IPictureToolUi {
 public:
  void SetRunning(bool) override {}
  bool ShowReceivedPicture(const std::string&) override { return true; }
  bool LoadCapturedPicture(const std::string&) override { return true; }
  void RunCapturedPicture() override {}
};

void BM_CaptureSvgaBmpAt115200(benchmark::State& state) {
  PacedRelay relay(11520, 1);
  if (!relay.Start()) {
    state.SkipWithError("relay");
    return;
  }
  ReaderDevice camera;
  camera.camera = true;
  camera.imageSizeType = 2;
  FarReader far(relay.PeerPath(), std::move(camera));
  tarnel::testing::TempFolder folder;
  tarnel::CSerialComm link;
  link.SetInterfaceType(tarnel::kInterfaceRs232c);
  plat::RecordingMessageBox messages;
  plat::UiServices services{&messages, nullptr, nullptr, nullptr, nullptr};
  tarnel::ServicesUi ui(services);
  NoDialog dialog;
  tarnel::ImageCapture capture(link, ui, dialog, folder, tarnel::kInterfaceRs232c, 2);
  tarnel::COMM_DATA data;
  data.port = relay.SidePath();
  data.baudIndex = 7;
  data.dataBitsIndex = 1;
  data.terminatorMode = 1;
  capture.SetCommData(data);
  tarnel::CaptureChoice choice;
  choice.thumbnailType = 1;  // the picture alone
  size_t bytes = 0;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!capture.Start(folder.Path() + "/svga.bmp", choice)) state.SkipWithError("capture failed");
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bytes = tarnel::testing::ReadFile(folder.Path() + "/svga.bmp").size();
    state.SetIterationTime(seconds);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["of_ceiling"] = bytes / seconds / kCeilingBytesPerSecond;
}
BENCHMARK(BM_CaptureSvgaBmpAt115200)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(quorell::bench::Times(3));

}  // namespace
}  // namespace sim
