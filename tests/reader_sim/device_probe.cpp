/*
 * Puts numbered questions to another process through shared counters and futexes. Answered raises
 * `asked`, wakes the program and sleeps on `answered` until that reaches the question's number;
 * Ask and AskTicks then read the values AnswerNext stored before it published the number.
 */
#include "tests/reader_sim/device_probe.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace sim {

namespace {

// Shared between processes: no private futex.
long Futex(std::atomic<uint32_t>& word, int op, uint32_t value, const timespec* limit) {
  return ::syscall(SYS_futex, reinterpret_cast<uint32_t*>(&word), op, value, limit, nullptr, 0);
}

}  // namespace

void DeviceProbe::WaitWhile(std::atomic<uint32_t>& word, uint32_t value, int limitMs) {
  const timespec limit{limitMs / 1000, (limitMs % 1000) * 1000000L};
  Futex(word, FUTEX_WAIT, value, &limit);
}

void DeviceProbe::Wake(std::atomic<uint32_t>& word) { Futex(word, FUTEX_WAKE, INT32_MAX, nullptr); }

bool DeviceProbe::Ask(int limitMs) { return !Answered(limitMs) || behind.load() != 0; }

int64_t DeviceProbe::AskTicks(int limitMs) { return Answered(limitMs) ? ticks.load() : -1; }

bool DeviceProbe::Answered(int limitMs) {
  const uint32_t question = asked.fetch_add(1) + 1;
  Wake(asked);
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  for (;;) {
    // The signed difference holds across wrap-around: for question 0, a count of 4294967295 gives
    // -1 (not answered yet) and 1 gives 1 (answered).
    const uint32_t got = answered.load();
    // An answer to this question or a later one.
    if (static_cast<int32_t>(got - question) >= 0) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          end - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) return false;
    // The kernel sleeps only while the word still equals `got`, so an answer landing after the
    // load is not slept through.
    WaitWhile(answered, got, static_cast<int>(std::min<long long>(left, 50)));
  }
}

}  // namespace sim
