#pragma once
// A question a test asks the simulated reader in another process, through a
// shared mapping: "are you behind?" (bytes of the tool wait unread, or the
// device is at work on some). The program answers as soon as it runs; one
// that the machine keeps off the processor answers late, and the test's
// clock waits for it.
#include <atomic>
#include <cstdint>

namespace sim {

struct DeviceProbe {
  std::atomic<uint32_t> asked{0};
  std::atomic<uint32_t> answered{0};
  std::atomic<uint32_t> behind{0};
  // Ticks the device ended, as of the last answer.
  std::atomic<uint32_t> ticks{0};

  // The test's side: true when the device is behind, or has not answered
  // within `limitMs`.
  bool Ask(int limitMs);
  // The test's side: the device's ticks, or -1 when it has not answered
  // within `limitMs`.
  int64_t AskTicks(int limitMs);
  // The program's side: waits for the next question (at most `limitMs`)
  // and answers it with `behind()` and `ticks()`.
  template <class Behind, class Ticks>
  void AnswerNext(Behind behind, Ticks ticks, int limitMs) {
    const uint32_t question = asked.load();
    if (question == answered.load()) {
      WaitWhile(asked, question, limitMs);
      return;
    }
    this->ticks = static_cast<uint32_t>(ticks());
    this->behind = behind() ? 1 : 0;
    answered = question;
    Wake(answered);
  }

 private:
  // Asks, and waits at most `limitMs` for the answer; true once answered.
  bool Answered(int limitMs);
  static void WaitWhile(std::atomic<uint32_t>& word, uint32_t value, int limitMs);
  static void Wake(std::atomic<uint32_t>& word);
};

static_assert(std::atomic<uint32_t>::is_always_lock_free);

}  // namespace sim
