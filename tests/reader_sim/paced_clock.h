#pragma once
// A clock for the tool that stands still while the simulated device has not
// yet read or answered what the tool sent: a wait limit then measures the
// device's answer time, not how long a loaded machine kept its thread off
// the processor.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>

#include "platform/window_services.h"
#include "tests/reader_sim/sim_reader.h"

namespace sim {

class PacedClock : public plat::IClock {
 public:
  // `bytesSent` counts what the tool has written to the device so far;
  // without it, the bytes waiting on the device's side of the line count.
  explicit PacedClock(const SimReader& device, std::function<size_t()> bytesSent = {})
      : behind_([&device, sent = std::move(bytesSent)] {
          return (sent && device.BytesTaken() < sent()) || device.Behind();
        }),
        taken_([&device] { return device.BytesTaken(); }),
        mayNotCatchUp_([&device] { return device.Stalled(); }) {}
  // `behind` tells that the device has not yet read or answered what came
  // to it (a device in another process); `moved`, when given, counts what
  // it has read or written so far; `mayNotCatchUp`, when given, tells
  // whether the device may never catch up (it is gone or stalled on purpose).
  explicit PacedClock(std::function<bool()> behind, std::function<size_t()> moved = {},
                      std::function<bool()> mayNotCatchUp = {})
      : behind_(std::move(behind)),
        taken_(std::move(moved)),
        mayNotCatchUp_(std::move(mayNotCatchUp)) {}

  // How often a hold ran to its limit and let time run while the device
  // was behind: for a device that answers, that is a rig that lost track.
  int GivenUp() const { return givenUp_; }

  uint32_t NowMs() override {
    // A device that may never catch up (a stalled thread, a peer that is
    // gone) still lets time run: it holds the time once, for at most 5 s,
    // and holds it again once it has caught up or taken bytes since (it is
    // back at work). A device known to be at work is only kept off the
    // processor: it holds the time until it catches up, and the limit only
    // stops a hung test.
    if (!holding_ && (!Behind() || Taken() != takenAtGiveUp_)) holding_ = true;
    if (holding_) {
      const auto waitStart = Steady::now();
      while (Behind()) {
        const bool atWork = mayNotCatchUp_ && !mayNotCatchUp_();
        const auto limit =
            atWork ? std::chrono::milliseconds(kDeviceWaitMs) : std::chrono::milliseconds(5000);
        if (Steady::now() >= waitStart + limit) {
          holding_ = false;
          takenAtGiveUp_ = Taken();
          ++givenUp_;
          break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      held_ += Steady::now() - waitStart;
    }
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - start_ - held_)
            .count());
  }
  // Real time the clock has stood still so far (for the thread that reads it).
  std::chrono::steady_clock::duration Held() const { return held_; }

 private:
  using Steady = std::chrono::steady_clock;
  bool Behind() const { return behind_(); }
  size_t Taken() const { return taken_ ? taken_() : 0; }
  std::function<bool()> behind_;
  std::function<size_t()> taken_;  // what the device has read (or moved) so far, when known
  std::function<bool()> mayNotCatchUp_;
  const Steady::time_point start_ = Steady::now();
  Steady::duration held_{};
  bool holding_ = true;
  size_t takenAtGiveUp_ = 0;
  std::atomic<int> givenUp_ = 0;
};

// A test clock that moves on by a fixed step at each reading, so that waits
// cost a fraction of their real time, but stands still while the device has
// not yet read or answered what came to it: a loaded machine that keeps the
// device's thread off the processor cannot run a wait out before the answer.
class PacedStepClock : public plat::IClock {
 public:
  // `inFlight`, when given, tells that bytes are on their way between the
  // two sides (written, not yet readable): the clock waits for them too.
  PacedStepClock(const SimReader& device, uint32_t stepMs, std::function<bool()> inFlight = {})
      : device_(&device), step_(stepMs), inFlight_(std::move(inFlight)) {}

  uint32_t NowMs() override {
    // A device stalled on purpose holds the clock once, for at most the hold
    // limit, and holds it again once it has caught up or taken bytes since:
    // a reading that comes while it is behind, as every reading may on a
    // loaded machine, does not keep the clock running on. A device that is
    // not stalled is only kept off the processor (or its bytes are on their
    // way): it holds the clock until it catches up, and the limit only stops
    // a hung test.
    if (!holding_ && (!Behind() || Taken() != takenAtGiveUp_)) holding_ = true;
    if (holding_) {
      const auto holdStart = Steady::now();
      while (Behind()) {
        const auto limit =
            device_.load()->Stalled() ? holdLimit_ : std::chrono::milliseconds(kDeviceWaitMs);
        if (Steady::now() >= holdStart + limit) {
          holding_ = false;
          takenAtGiveUp_ = Taken();
          break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    }
    return now_ += step_;
  }
  // The tool's last reading, for a thread other than the tool's: the time
  // the tool has seen pass, which a loaded machine cannot stretch.
  uint32_t LastMs() const { return now_; }
  // The device the tool now talks to (one that came back on a new line).
  void Follow(const SimReader& device) { device_ = &device; }
  void SetStep(uint32_t stepMs) { step_ = stepMs; }
  // How long one hold for a stalled device may last (2 s unless set).
  void SetHoldLimit(std::chrono::milliseconds limit) { holdLimit_ = limit; }

 private:
  using Steady = std::chrono::steady_clock;
  bool Behind() const { return device_.load()->Behind() || (inFlight_ && inFlight_()); }
  size_t Taken() const { return device_.load()->BytesTaken(); }
  std::atomic<const SimReader*> device_;
  uint32_t step_;
  std::function<bool()> inFlight_;
  std::chrono::milliseconds holdLimit_{2000};
  std::atomic<uint32_t> now_ = 0;
  bool holding_ = true;
  size_t takenAtGiveUp_ = 0;
};

}  // namespace sim
