#include "tests/support/library_clock.h"

#include <link.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <mutex>

namespace tarnel::testing {
namespace {

using Steady = std::chrono::steady_clock;

// The followed library's code, [low, high), and the clock its calls read.
std::atomic<uintptr_t> g_low{0}, g_high{0};
std::atomic<plat::IClock*> g_clock{nullptr};
std::atomic<uint64_t> g_readings{0};
// The test's clock is read by one thread at a time; its first reading is the
// real time the following began at, so that time never runs backwards.
std::mutex g_mutex;
Steady::time_point g_start;
uint32_t g_startMs = 0;

Steady::time_point RealNow() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return Steady::time_point(std::chrono::seconds(now.tv_sec) +
                            std::chrono::nanoseconds(now.tv_nsec));
}

struct Range {
  uintptr_t address;
  uintptr_t low = 0, high = 0;
};

int FindObject(dl_phdr_info* info, size_t, void* data) {
  auto& range = *static_cast<Range*>(data);
  uintptr_t low = UINTPTR_MAX, high = 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD) continue;
    const uintptr_t start = info->dlpi_addr + segment.p_vaddr;
    low = std::min(low, start);
    high = std::max(high, start + segment.p_memsz);
  }
  if (range.address < low || range.address >= high) return 0;
  range.low = low;
  range.high = high;
  return 1;
}

}  // namespace

LibraryOnClock::LibraryOnClock(const void* inLibrary, plat::IClock& clock) {
  Range range{reinterpret_cast<uintptr_t>(inLibrary)};
  if (!::dl_iterate_phdr(FindObject, &range)) return;
  {
    std::lock_guard lock(g_mutex);
    g_start = RealNow();
    g_startMs = clock.NowMs();
  }
  g_readings = 0;
  g_clock = &clock;
  g_low = range.low;
  g_high = range.high;
  found_ = true;
}

LibraryOnClock::~LibraryOnClock() {
  g_low = 0;
  g_high = 0;
  g_clock = nullptr;
}

uint64_t LibraryOnClock::Readings() { return g_readings; }

namespace {

Steady::time_point Now(uintptr_t caller) {
  if (caller < g_low || caller >= g_high) return RealNow();
  std::lock_guard lock(g_mutex);
  plat::IClock* clock = g_clock;
  if (!clock) return RealNow();
  ++g_readings;
  return g_start + std::chrono::milliseconds(clock->NowMs() - g_startMs);
}

}  // namespace
}  // namespace tarnel::testing

// The process's steady clock: the library binds its reading to this
// definition, which the program exports (see the program's link options).
std::chrono::steady_clock::time_point std::chrono::steady_clock::now() noexcept {
  return tarnel::testing::Now(reinterpret_cast<uintptr_t>(__builtin_return_address(0)));
}
