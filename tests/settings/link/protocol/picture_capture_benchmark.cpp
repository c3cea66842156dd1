// Image capture of an SVGA BMP (800x600, 480,000 pixel bytes) from the
// simulated reader's camera over a pseudo-terminal line paced at 115200 baud
// (10 bits a byte, 1 ms each way), against the line's XMODEM-1K ceiling:
// 1,024 payload bytes for every 1,029-byte block at 11,520 bytes a second.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "settings/link/commands/image_capture.h"
#include "tests/reader_sim/paced_relay.h"
#include "tests/settings/link/link_test_support.h"
#include "tests/settings/link/protocol/reader_device.h"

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

// The reader's command layer on the far end of the paced line.
class FarReader {
 public:
  explicit FarReader(const std::string& path) {
    device.camera = true;
    device.imageSizeType = 2;
    fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY);
    thread_ = std::thread([this] { Run(); });
  }
  ~FarReader() {
    running_ = false;
    thread_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  ReaderDevice device;

 private:
  void Run() {
    char buffer[4096];
    while (running_ && fd_ >= 0) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 5) <= 0) continue;
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n <= 0) continue;
      for (const std::string& chunk : device.Feed(std::string_view(buffer, n)))
        for (size_t done = 0; done < chunk.size();) {
          const ssize_t w = ::write(fd_, chunk.data() + done, chunk.size() - done);
          if (w > 0) done += static_cast<size_t>(w);
        }
    }
  }
  int fd_ = -1;
  std::atomic<bool> running_{true};
  std::thread thread_;
};

void BM_CaptureSvgaBmpAt115200(benchmark::State& state) {
  PacedRelay relay(11520, 1);
  if (!relay.Start()) {
    state.SkipWithError("relay");
    return;
  }
  FarReader far(relay.PeerPath());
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
    ->Repetitions(3);

}  // namespace
}  // namespace sim
