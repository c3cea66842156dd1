#pragma once
// The base of the simulated reader: a thread on the master side of a
// pseudo-terminal pair that takes the tool's bytes only while the line is
// set as the device was given, and answers from a script. Devices with a
// protocol derive from it and override OnBytes; a derived class calls
// Stop() in its own destructor so the thread never runs a half-destroyed
// object.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/reader_sim/line_check.h"
#include "tests/reader_sim/pty_pair.h"
#include "tests/reader_sim/sim_script.h"

namespace sim {

// The limit of a test's wait on the device: a quiet machine is done at
// once, a loaded one may keep the device's thread or the line's kernel
// worker off the processor for seconds.
inline constexpr int kDeviceWaitMs = 30000;

class SimReader {
 public:
  explicit SimReader(LineSettings line = {});
  SimReader(const SimReader&) = delete;
  SimReader& operator=(const SimReader&) = delete;
  virtual ~SimReader();

  bool Start();
  void Stop();
  const std::string& PortPath() const { return ownPort_.empty() ? pty_.SlavePath() : ownPort_; }
  // Once started: from now on the tool's port is a name of the device's
  // own that goes away when it hangs up or stops, as an unplugged reader's
  // device node does, so a tool that tries the port again never opens a
  // pseudo-terminal made since under the freed number (by another test).
  // False when no name could be made.
  bool OwnPortName();
  const LineSettings& Line() const { return line_; }
  // The device moves to another line (a reader that switches speed).
  void SetLine(const LineSettings& line);
  // A device on a USB or Bluetooth serial link: the line settings mean
  // nothing on its side, so it takes bytes at any.
  void AcceptAnyLine();

  void SetScript(std::vector<Step> steps);
  size_t StepsDone() const { return stepsDone_; }
  // Every byte taken at the right line settings, in order.
  std::string Received() const;
  // Bytes that came while the line was set otherwise (noise to the device).
  size_t DroppedBytes() const { return dropped_; }
  // Every byte read from the line, taken or dropped.
  size_t BytesTaken() const { return taken_; }
  // Every byte the device wrote to the line.
  size_t BytesWritten() const { return written_; }
  // Runs `f` while no write of the device's is under way: every byte it
  // wrote so far is on the line and counted (to count what a flush of the
  // tool's input drops).
  template <class F>
  void WithWritesStill(F f) {
    std::lock_guard lock(lineMutex_);
    f();
  }
  // The device hung up or stopped: nothing passes its line again, and what
  // was on its way either side is lost.
  bool LineGone() const { return !running_ || cutAt_ != 0; }
  // Bytes that reached the tool's side of the line and wait to be read.
  int QueuedForTool();
  // True while the device handles bytes it has read (and writes its answer).
  bool Busy() const { return busy_; }
  // True while the device handles bytes or bytes from the tool wait unread.
  bool Behind() const;
  LineSettings LastSeenLine() const;
  // Waits (real time) until `pred` holds or `ms` pass.
  bool WaitFor(const std::function<bool()>& pred, int ms) const;
  // Writes bytes to the tool at once, unasked.
  void SendNow(std::string_view bytes);
  // True while a tool holds the port (its link opens the port exclusively).
  bool ToolHoldsPort();
  // True while the tool's side of the line is set as the device listens.
  bool ToolOnLine();
  // A stalled device reads nothing and answers nothing (a reader busy with
  // itself, or starved by a loaded machine) until it is resumed; what the
  // tool sent meanwhile waits on the line.
  void Stall(bool stalled) { stalled_ = stalled; }
  bool Stalled() const { return stalled_; }
  // When the device hung up, if it did.
  std::optional<std::chrono::steady_clock::time_point> CutTime() const;
  // Runs `f` on the device's thread as it hangs up, before the line closes
  // (to read the tool's clock at that moment).
  void WhenCut(std::function<void()> f) {
    std::lock_guard lock(writeMutex_);
    whenCut_ = std::move(f);
  }

 protected:
  // Bytes the device accepted; the default runs the script.
  virtual void OnBytes(std::string_view bytes);
  void Write(std::string_view bytes);
  void CutLine();
  bool Running() const { return running_; }

 private:
  void Run();
  void Handle(int master, std::string_view bytes);
  bool HeldLocked() const;  // ToolHoldsPort with the write lock held
  void RunScript();
  void CountStep(uint64_t generation);
  void DropPortName();  // with the write lock held

  LineSettings line_;
  bool anyLine_ = false;
  PtyPair pty_;
  std::thread thread_;
  std::atomic<bool> running_{false};
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::string received_;
  size_t scanFrom_ = 0;
  std::vector<Step> steps_;
  uint64_t scriptGeneration_ = 0;
  std::atomic<size_t> stepsDone_{0};
  std::atomic<size_t> dropped_{0};
  std::atomic<size_t> taken_{0};
  std::atomic<size_t> written_{0};
  std::atomic<bool> busy_{false};
  std::atomic<bool> stalled_{false};
  // Steady-clock ticks of the hang-up; 0 while the line is up.
  std::atomic<std::chrono::steady_clock::rep> cutAt_{0};
  LineSettings lastSeen_;
  std::mutex writeMutex_;
  // Held across each write and its count, and while the line closes; taken
  // after the write lock when both are.
  mutable std::mutex lineMutex_;
  std::function<void()> whenCut_;
  std::string ownDir_, ownPort_;
};

}  // namespace sim
