/*
 * Burns processor time in threads that end at the stop flag or a shared deadline, whichever comes
 * first.
 */
#include "tests/reader_sim/cpu_hog.h"

#include <algorithm>

namespace sim {

CpuHog::CpuHog(unsigned threads, std::chrono::milliseconds limit) {
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (unsigned i = 0; i < threads; ++i)
    threads_.emplace_back([this, deadline] {
      volatile uint64_t sink = 0;
      while (!stop_ && std::chrono::steady_clock::now() < deadline) {
        // Flag and deadline are checked only between batches, so Stop waits for the batches under
        // way; volatile keeps the loop from being removed.
        for (uint64_t k = 0; k < 200000; ++k) sink = sink * 6364136223846793005u + k;
        ++rounds_;
      }
    });
}

CpuHog::~CpuHog() { Stop(); }

void CpuHog::Stop() {
  stop_ = true;
  for (std::thread& t : threads_)
    if (t.joinable()) t.join();
  threads_.clear();
}

}  // namespace sim
