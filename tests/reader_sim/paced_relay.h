#pragma once
// Two pseudo-terminal pairs joined by a thread that carries bytes between
// their masters at a line rate and with a delay, like a real cable between
// two UARTs. Tools that flush their input right after writing (lrzsz) lose
// nothing across it, as they would on a real line.
#include <atomic>
#include <cstdint>
#include <thread>

#include "tests/reader_sim/pty_pair.h"

namespace sim {

class PacedRelay {
 public:
  // `bytesPerSecond` 0: unpaced; `latencyMs`: delay of every byte.
  PacedRelay(uint32_t bytesPerSecond, uint32_t latencyMs)
      : rate_(bytesPerSecond), latencyMs_(latencyMs) {}
  PacedRelay(const PacedRelay&) = delete;
  PacedRelay& operator=(const PacedRelay&) = delete;
  ~PacedRelay() { Stop(); }

  bool Start();
  void Stop();
  const std::string& SidePath() const { return a_.SlavePath(); }  // the tool's port
  const std::string& PeerPath() const { return b_.SlavePath(); }  // the peer's terminal
  uint64_t BytesToPeer() const { return toPeer_; }
  uint64_t BytesToSide() const { return toSide_; }
  // Bytes the tool wrote that the peer has not read yet (on the line, in
  // the relay, or waiting at the peer's terminal).
  bool ToPeerPending() const;
  // Bytes the peer wrote that have not reached the tool's side yet.
  bool ToSidePending() const;
  // Bytes at the tool's side that the tool has not read yet.
  int WaitingAtSide() const;
  // True while a tool holds its side (its link opens the port exclusively).
  bool SideHeld() const;

 private:
  void Run();
  PtyPair a_, b_;
  uint32_t rate_, latencyMs_;
  std::atomic<bool> running_{false};
  std::atomic<uint64_t> toPeer_{0}, toSide_{0};
  std::atomic<size_t> queuedToPeer_{0}, queuedToSide_{0};
  std::atomic<bool> movingToPeer_{false}, movingToSide_{false};
  std::thread thread_;
};

}  // namespace sim
