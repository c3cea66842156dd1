#pragma once
// A machine under heavy load: threads that keep the processors busy until
// the test stops them, and never longer than their limit. The destructor
// stops and joins them, so a failing test leaves nothing running.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace sim {

class CpuHog {
 public:
  // `threads` 0: one per processor.
  CpuHog(unsigned threads, std::chrono::milliseconds limit);
  CpuHog(const CpuHog&) = delete;
  CpuHog& operator=(const CpuHog&) = delete;
  ~CpuHog();

  void Stop();
  // Rounds of busy work done so far (the hog really ran).
  uint64_t Rounds() const { return rounds_; }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<uint64_t> rounds_{0};
  std::vector<std::thread> threads_;
};

}  // namespace sim
