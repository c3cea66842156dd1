#pragma once
// Processor time this thread or this process has spent: a bound on the work
// done that a loaded machine, which only delays the work, cannot stretch as
// it stretches real time.
#include <time.h>

#include <chrono>

namespace tarnel::testing {

inline std::chrono::nanoseconds CpuTimeOf(clockid_t which) {
  timespec t{};
  ::clock_gettime(which, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}
inline std::chrono::nanoseconds ThreadCpuTime() { return CpuTimeOf(CLOCK_THREAD_CPUTIME_ID); }
inline std::chrono::nanoseconds ProcessCpuTime() { return CpuTimeOf(CLOCK_PROCESS_CPUTIME_ID); }

}  // namespace tarnel::testing
