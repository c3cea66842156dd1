/*
 * Carries bytes between the masters of two pseudo-terminal pairs on one thread, holding each in a
 * queue per direction until its delay has passed and the rate allows it. Start opens both pairs
 * before the thread runs, and Stop joins it before closing them, since Run keeps using their
 * descriptors. Atomic counts and flags show other threads what is still under way.
 */
#include "tests/reader_sim/paced_relay.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <deque>

namespace sim {
namespace {

using Clock = std::chrono::steady_clock;

struct Lane {
  int from, to;
  std::deque<std::pair<Clock::time_point, uint8_t>> queue;
  // Bytes this direction may send now; fractions carry over between rounds.
  double allowance = 0;
  std::atomic<uint64_t>* counter;
  std::atomic<size_t>* queued;
  std::atomic<bool>* moving;
};

// Bytes readable at `fd`, once what is on its way to it has landed (a poll
// runs the kernel's delivery).
int Readable(int fd) {
  if (fd < 0) return 0;
  pollfd p{fd, POLLIN, 0};
  ::poll(&p, 1, 0);
  int waiting = 0;
  return ::ioctl(fd, FIONREAD, &waiting) == 0 ? waiting : 0;
}

}  // namespace

bool PacedRelay::ToPeerPending() const {
  return movingToPeer_ || Readable(a_.Master()) > 0 || queuedToPeer_ > 0 ||
         Readable(b_.HeldSlave()) > 0;
}

bool PacedRelay::ToSidePending() const {
  return movingToSide_ || Readable(b_.Master()) > 0 || queuedToSide_ > 0;
}

int PacedRelay::WaitingAtSide() const { return Readable(a_.HeldSlave()); }

bool PacedRelay::SideHeld() const {
  int exclusive = 0;
  // The exclusive mark belongs to the terminal, not to one descriptor, so the held slave shows
  // what another opener set.
  return a_.HeldSlave() >= 0 && ::ioctl(a_.HeldSlave(), TIOCGEXCL, &exclusive) == 0 &&
         exclusive != 0;
}

bool PacedRelay::Start() {
  if (!a_.Open(true) || !b_.Open(true)) return false;
  running_ = true;
  thread_ = std::thread([this] { Run(); });
  return true;
}

void PacedRelay::Stop() {
  running_ = false;
  if (thread_.joinable()) thread_.join();
  a_.Close();
  b_.Close();
}

void PacedRelay::Run() {
  Lane lanes[2] = {{a_.Master(), b_.Master(), {}, 0, &toPeer_, &queuedToPeer_, &movingToPeer_},
                   {b_.Master(), a_.Master(), {}, 0, &toSide_, &queuedToSide_, &movingToSide_}};
  auto last = Clock::now();
  const auto latency = std::chrono::milliseconds(latencyMs_);
  // At most about two milliseconds of line time go out at once.
  const double burst = rate_ ? std::max(16.0, rate_ / 500.0) : 0;
  uint8_t buffer[4096];
  while (running_) {
    // The poll waits at most 1 ms, so delayed bytes still go out and `running_` is checked again
    // when nothing arrives.
    pollfd p[2] = {{a_.Master(), POLLIN, 0}, {b_.Master(), POLLIN, 0}};
    ::poll(p, 2, 1);
    const auto now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    for (Lane& lane : lanes) {
      // Marked moving before the read and until the queue is counted: a
      // reader of the counts never sees bytes between two places as gone.
      lane.moving->store(true);
      struct Moved {
        // A destructor clears the flag on the `continue` paths below too.
        std::atomic<bool>& moving;
        ~Moved() { moving = false; }
      } moved{*lane.moving};
      ssize_t n = ::read(lane.from, buffer, sizeof buffer);
      for (ssize_t i = 0; i < n; ++i) lane.queue.emplace_back(now, buffer[i]);
      *lane.queued = lane.queue.size();
      // The cap keeps an idle line from saving up allowance for a long burst.
      if (rate_) lane.allowance = std::min(burst, lane.allowance + elapsed * rate_);
      size_t ready = 0;
      // The queue is in arrival order, so the first byte not yet due ends the scan. An allowance
      // of 2.5 releases two bytes and leaves 0.5.
      while (ready < lane.queue.size() && lane.queue[ready].first + latency <= now &&
             (!rate_ || ready + 1 <= lane.allowance))
        ++ready;
      if (ready == 0) continue;
      size_t count = std::min(ready, sizeof buffer);
      for (size_t i = 0; i < count; ++i) buffer[i] = lane.queue[i].second;
      ssize_t written = ::write(lane.to, buffer, count);
      // Bytes not written stay queued for a later round, and their allowance is not spent.
      if (written <= 0) continue;
      lane.queue.erase(lane.queue.begin(), lane.queue.begin() + written);
      if (rate_) lane.allowance -= static_cast<double>(written);
      *lane.counter += static_cast<uint64_t>(written);
      *lane.queued = lane.queue.size();
    }
  }
}

}  // namespace sim
