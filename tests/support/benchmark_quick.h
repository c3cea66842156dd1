#pragma once
// Under CTest every benchmark program runs once in a quick mode
// (QUORELL_BENCHMARK_QUICK set), so that one that cannot run fails the
// suite; run on its own it repeats as often as it asks.
#include <cstdlib>

namespace quorell::bench {

inline bool QuickRun() {
  const char* quick = std::getenv("QUORELL_BENCHMARK_QUICK");
  return quick && *quick && *quick != '0';
}

// `n` repetitions or iterations, or one in the quick mode.
inline int Times(int n) { return QuickRun() ? 1 : n; }

}  // namespace quorell::bench
