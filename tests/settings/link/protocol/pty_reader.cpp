#include "tests/settings/link/protocol/pty_reader.h"

#include <chrono>

namespace sim {

// The pseudo-terminal base listens on one line for the whole run: a serial
// reader there must sit at the working line (38400 8N1), which the tool takes
// after synchronising; a Bluetooth reader may sit at any line.
PtyReader::PtyReader(ReaderDevice::Kind kind, LineSettings line) : SimReader(line), device_(kind) {}

PtyReader::~PtyReader() { StopDevice(); }

bool PtyReader::StartDevice() {
  {
    std::lock_guard<std::mutex> lock(deviceMutex_);
    if (device_.anyLine) AcceptAnyLine();
    FollowLine();
  }
  if (!Start()) return false;
  ticking_ = true;
  ticker_ = std::thread([this] { Ticker(); });
  return true;
}

// The base stops first: a tick blocked on a full line then gives up, and the
// ticker's join cannot wait on it.
void PtyReader::StopDevice() {
  const bool ticking = ticking_.exchange(false);
  Stop();
  if (ticking && ticker_.joinable()) ticker_.join();
}

void PtyReader::OnBytes(std::string_view bytes) {
  std::vector<std::string> out;
  bool cut = false;
  std::unique_lock<std::mutex> order;
  {
    std::lock_guard<std::mutex> lock(deviceMutex_);
    out = device_.Feed(bytes);
    cut = device_.LineCut();
    FollowLine();
    if (stallWhen_ && stallWhen_(device_)) {
      stallWhen_ = nullptr;
      Stall(true);
    }
    order = std::unique_lock<std::mutex>(outputOrder_);
  }
  while (Stalled() && Running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (const int delay = answerDelayMs_; delay > 0 && !out.empty() && slowAnswersLeft_ != 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    if (slowAnswersLeft_ > 0) --slowAnswersLeft_;
  }
  for (const auto& chunk : out) Write(chunk);
  if (cut) CutLine();
}

void PtyReader::FollowLine() {
  if (!followLine_ || device_.ActiveLine() == followed_) return;
  followed_ = device_.ActiveLine();
  const char parity = followed_.parity.empty() ? 'N' : followed_.parity[0];
  SetLine(LineSettings{std::stoi(followed_.baud), std::stoi(followed_.dataBits), parity,
                       std::stoi(followed_.stopBits)});
}

void PtyReader::Ticker() {
  while (ticking_) {
    std::unique_lock<std::mutex> ticking(tickMutex_);
    if (Stalled()) {
      ticking.unlock();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    std::string tick;
    const bool held = ToolHoldsPort();
    const bool onLine = held && ToolOnLine();
    std::unique_lock<std::mutex> order;
    {
      std::lock_guard<std::mutex> lock(deviceMutex_);
      device_.SetToolPort(held, onLine);
      tick = device_.Tick();
      FollowLine();
      order = std::unique_lock<std::mutex>(outputOrder_);
    }
    if (!tick.empty()) Write(tick);
    ++ticks_;
    order.unlock();
    ticking.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace sim
