// The ADF script page's texts and its test worker, without a window.
#include "settings/pages/adf/script_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/text_codec.h"
#include "settings/pages/adf/script_test_runner.h"
#include "tests/support/cpu_time.h"

namespace tarnel {
namespace {

using namespace std::chrono_literals;

TEST(ScriptText, WidthsAreCommaSeparatedNumbersUpTo8192AndAtMost50) {
  struct Case {
    std::string text;
    int refusal;
  };
  std::string fifty = "1", fiftyOne;
  for (int i = 1; i < 50; ++i) fifty += ",1";
  fiftyOne = fifty + ",1";
  const Case cases[] = {
      {"8192,0,5", 0}, {"", 0},        {"00008192", 0}, {",,", 0},         {"8193", 11163},
      {"5,x", 11164},  {"1 2", 11164}, {fifty, 0},      {fiftyOne, 11165}, {"99999999999", 11163}};
  for (const Case& c : cases) EXPECT_EQ(script_text::CheckWidths(c.text), c.refusal) << c.text;
}

TEST(ScriptText, CharactersCountOnceWhateverTheirBytes) {
  EXPECT_EQ(script_text::CharacterCount("ab\xE3\x81\x82;"), 4);
  EXPECT_EQ(script_text::FirstCharacters("\xE3\x81\x82\xE3\x81\x84xyz", 2),
            "\xE3\x81\x82\xE3\x81\x84");
  EXPECT_EQ(script_text::FirstCharacters("abc", 7), "abc");
  EXPECT_EQ(script_text::FirstCharacters("abc", 0), "");
}

TEST(ScriptText, TheRecordHoldsCp932WithCrLfAndTheBoxUtf8WithLf) {
  const std::string box = "[=1,\xE3\x81\x82]\n[F1]";
  const std::string record = script_text::ToRecord(box, 100);
  EXPECT_EQ(record, "[=1,\x82\xA0]\r\n[F1]");
  EXPECT_EQ(script_text::FromRecord(record), box);
  EXPECT_EQ(script_text::RecordBytes(box), record.size());
}

// 39,999 bytes fit the script field with its terminator; one byte more is
// cut at a character boundary, never inside a double-byte character or a
// line end.
TEST(ScriptText, AScriptIsCutToItsFieldAtACharacterBoundary) {
  constexpr size_t kMax = 39999;
  const std::string kanji = "\xE3\x81\x82";  // two bytes in the record
  struct Case {
    std::string box;
    bool fits;
    size_t keptBytes;
  };
  const Case cases[] = {
      {std::string(kMax, 'a'), true, kMax},
      {std::string(kMax + 1, 'a'), false, kMax},
      {std::string(kMax - 1, 'a') + kanji, false, kMax - 1},
      {std::string(kMax - 2, 'a') + kanji, true, kMax},
      {std::string(kMax - 1, 'a') + "\n", false, kMax - 1},
  };
  for (const Case& c : cases) {
    const script_text::Fit fit = script_text::FitRecord(c.box, kMax);
    EXPECT_EQ(fit.fits, c.fits) << c.box.size();
    EXPECT_EQ(script_text::RecordBytes(fit.text), c.keptBytes) << c.box.size();
    EXPECT_LE(script_text::ToRecord(c.box, kMax).size(), kMax);
  }
}

TEST(ScriptText, AnErrorByteLiesOnItsCharacterInTheBox) {
  // "あ[X" then CR LF then "い?" in the record.
  const std::string record = "\x82\xA0[X\r\n\x82\xA2?";
  struct Case {
    int byte, character;
  };
  for (const Case& c : {Case{0, 0}, Case{2, 1}, Case{3, 2}, Case{4, 3}, Case{6, 4}, Case{8, 5}})
    EXPECT_EQ(script_text::CharacterAt(record, c.byte), c.character) << c.byte;
}

TEST(ScriptText, SeparatorsFollowTheOthersInBoxOrder) {
  EXPECT_EQ(script_text::SeparatorChars(",", true, true, true, true), ",, \t\x1d");
  EXPECT_EQ(script_text::SeparatorChars("", false, false, true, false), "\t");
}

// --- the worker ---------------------------------------------------------------

class Results {
 public:
  void Add(const ScriptTestResult& r) {
    std::lock_guard lock(mutex_);
    results_.push_back(r);
    changed_.notify_all();
  }
  bool WaitFor(size_t n, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return results_.size() >= n; });
  }
  ScriptTestResult At(size_t i) {
    std::lock_guard lock(mutex_);
    return results_.at(i);
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<ScriptTestResult> results_;
};

ScriptTestRequest Request(std::string script, std::string input = "ABC,DEF") {
  ScriptTestRequest r;
  r.script = std::move(script);
  r.input = std::move(input);
  r.sepMode = 1;
  r.sepChars = ",";
  return r;
}

TEST(ScriptTestRunner, RunsTheScriptOnTheInputAndAnEmptyScriptGivesNothing) {
  Results results;
  ScriptTestRunner runner([&](const ScriptTestResult& r) { results.Add(r); });
  ASSERT_TRUE(runner.Start(Request("[2]-[1]")));
  ASSERT_TRUE(results.WaitFor(1, 20s));
  EXPECT_EQ(results.At(0).output, "DEF-ABC");
  EXPECT_FALSE(results.At(0).aborted);
  ASSERT_TRUE(runner.Start(Request("")));
  ASSERT_TRUE(results.WaitFor(2, 20s));
  EXPECT_EQ(results.At(1).output, "");
  EXPECT_EQ(results.At(1).errCode, 0);
}

// True once `state` holds; false when it has not within `limit`.
template <typename State>
bool WaitUntil(State state, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!state()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::yield();
  }
  return true;
}

TEST(ScriptTestRunner, AStopEndsARunawayLoopWithItsPartialOutput) {
  Results results;
  ScriptTestRunner runner([&](const ScriptTestResult& r) { results.Add(r); });
  ASSERT_TRUE(runner.Start(Request("AB[W1,]")));
  // The run under way: nothing ends it but the stop.
  ASSERT_TRUE(WaitUntil([&] { return runner.Running(); }, 20s));
  EXPECT_TRUE(runner.Busy());
  runner.Stop();
  // The loop never ends by itself: the result is the stop's. The wait is
  // far past what a starved machine takes.
  ASSERT_TRUE(results.WaitFor(1, 20s));
  EXPECT_TRUE(results.At(0).aborted);
  EXPECT_EQ(results.At(0).output, "AB");
  EXPECT_TRUE(results.At(0).errorMessage.empty());
  EXPECT_FALSE(runner.Busy());
  // The next run starts afresh.
  ASSERT_TRUE(runner.Start(Request("[1]")));
  ASSERT_TRUE(results.WaitFor(2, 20s));
  EXPECT_FALSE(results.At(1).aborted);
  EXPECT_EQ(results.At(1).output, "ABC");
}

// A stop that comes while a run is starting is not lost.
TEST(ScriptTestRunner, AStopRightAfterTheStartEndsTheRun) {
  Results results;
  ScriptTestRunner runner([&](const ScriptTestResult& r) { results.Add(r); });
  const std::string bigInput(200000, 'x');
  for (size_t i = 0; i < 50; ++i) {
    ASSERT_TRUE(runner.Start(Request("[W1,]", i % 2 ? bigInput : "A")));
    if (i % 3 == 1) std::this_thread::yield();
    runner.Stop();
    ASSERT_TRUE(results.WaitFor(i + 1, 20s)) << i;
    EXPECT_TRUE(results.At(i).aborted) << i;
  }
}

TEST(ScriptTestRunner, AnErrorReportsItsMessageAndByteOnce) {
  Results results;
  ScriptTestRunner runner([&](const ScriptTestResult& r) { results.Add(r); });
  ASSERT_TRUE(runner.Start(Request("ok[/1,0]")));
  ASSERT_TRUE(results.WaitFor(1, 20s));
  const ScriptTestResult r = results.At(0);
  EXPECT_NE(r.errCode, 0);
  EXPECT_FALSE(r.errorMessage.empty());
  EXPECT_GE(r.errPos, 2);
  EXPECT_EQ(r.output.substr(0, 2), "ok");
}

// Destroying the runner during a runaway script ends it and returns soon;
// runners side by side do not see each other's runs.
TEST(ScriptTestRunner, DestructionStopsARunAndRunnersAreIndependent) {
  for (int round = 0; round < 20; ++round) {
    Results quick;
    ScriptTestRunner other([&](const ScriptTestResult& r) { quick.Add(r); });
    // The runaway's work is counted in this process's processor time, which
    // a loaded machine cannot stretch; a runner that let it run on would
    // spend it on the loop.
    const auto started = tarnel::testing::ProcessCpuTime();
    {
      ScriptTestRunner runaway([](const ScriptTestResult&) {});
      ASSERT_TRUE(runaway.Start(Request("[W1,]")));  // never ends by itself
      ASSERT_TRUE(other.Start(Request("[1]")));
      if (round % 2) std::this_thread::sleep_for(1ms);
    }
    EXPECT_LT(tarnel::testing::ProcessCpuTime() - started, 1s);
    ASSERT_TRUE(quick.WaitFor(1, 20s));
    EXPECT_EQ(quick.At(0).output, "ABC");
    EXPECT_FALSE(quick.At(0).aborted);
  }
}

}  // namespace
}  // namespace tarnel
