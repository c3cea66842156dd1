#pragma once
// The simulated reader behind a pseudo-terminal: the base takes the tool's
// bytes at the right line settings, the command layer answers them.
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "tests/reader_sim/sim_reader.h"
#include "tests/settings/link/protocol/reader_device.h"

namespace sim {

class PtyReader : public SimReader {
 public:
  explicit PtyReader(ReaderDevice::Kind kind = ReaderDevice::Kind::Reader,
                     LineSettings line = LineSettings{});
  ~PtyReader() override;

  bool StartDevice();
  // The base listens where the device listens, also after the device
  // switches its line (the sound download's 115200 8N1).
  void FollowDeviceLine() {
    std::lock_guard<std::mutex> lock(deviceMutex_);
    followLine_ = true;
    FollowLine();
  }
  void StopDevice();
  // The reader's answers leave this late after their command, as from a
  // machine too busy to write them at once; only the next `count` answers
  // when a count is given.
  void SlowAnswers(int ms, int count = -1) {
    slowAnswersLeft_ = count;
    answerDelayMs_ = ms;
  }
  // Once `when` holds after the device took bytes, it stalls before it
  // answers them, until Stall(false).
  void StallWhen(std::function<bool(const ReaderDevice&)> when) {
    std::lock_guard<std::mutex> lock(deviceMutex_);
    stallWhen_ = std::move(when);
  }
  // Stall(true), returning once a tick under way has ended: from then on
  // the device neither reads, answers nor ticks until Stall(false).
  void StallNow() {
    Stall(true);
    std::lock_guard<std::mutex> lock(tickMutex_);
  }
  // Ticks ended so far (each one wrote what the device said unasked).
  uint64_t Ticks() const { return ticks_; }
  // Runs `f` on the device while its thread keeps off it.
  // A line `f` gives the device is the one the base judges the next bytes
  // by, not only from the next tick on (a loaded machine may hold the tick
  // back past the tool's first frames).
  template <class F>
  auto WithDevice(F f) {
    std::lock_guard<std::mutex> lock(deviceMutex_);
    struct Follow {
      PtyReader& reader;
      ~Follow() { reader.FollowLine(); }
    } follow{*this};
    return f(device_);
  }

 protected:
  void OnBytes(std::string_view bytes) override;

 private:
  void Ticker();
  void FollowLine();  // with the device lock held
  bool followLine_ = false;
  tarnel::LineSetting followed_;
  std::mutex deviceMutex_;
  // Taken before the device lock is let go: what the device said leaves in
  // the order it said it, also when a tick and an answer race.
  std::mutex outputOrder_;
  // Held by the ticker from its look at the stall through its tick.
  std::mutex tickMutex_;
  ReaderDevice device_;
  std::thread ticker_;
  std::atomic<bool> ticking_{false};
  std::atomic<uint64_t> ticks_{0};
  std::atomic<int> answerDelayMs_{0};
  std::atomic<int> slowAnswersLeft_{-1};  // -1: every answer
  std::function<bool(const ReaderDevice&)> stallWhen_;
};

}  // namespace sim
