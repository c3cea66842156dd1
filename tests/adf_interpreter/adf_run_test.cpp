// The interpreter object across runs: kept fields, copies, messages, stop
// requests from another thread and the bounds no script can break.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include "adf_interpreter/adf_messages.h"
#include "adf_interpreter/adf_units.h"
#include "adf_interpreter/adformat.h"

namespace {

CAdformat commaSplit() {
  CAdformat adf;
  adf.sepMode = 1;
  adf.sepChars = ",";
  return adf;
}

TEST(AdfRun, ScriptFieldsOutliveTheRunInputFieldsDoNot) {
  CAdformat adf = commaSplit();
  adf.scriptText = "[=91,kept][=87,long][=5,changed][=0,x]";
  adf.adfExec("1,2,3,4,5");
  EXPECT_EQ(adf.field(5), "changed");
  adf.scriptText = "[91]|[87]|[5]";
  EXPECT_EQ(adf.adfExec("a,b,c,d,e"), "kept|long|e");
  EXPECT_EQ(adf.field(0), "x");

  CAdformat copy(adf);
  EXPECT_EQ(copy.adfExec("a,b,c,d,e"), "kept|long|e");
  CAdformat assigned;
  assigned = adf;
  EXPECT_EQ(assigned.field(91), "kept");
  EXPECT_EQ(assigned.scriptText, adf.scriptText);
}

TEST(AdfRun, EmptyScriptGivesEmptyResultAfterAnotherRun) {
  CAdformat adf = commaSplit();
  adf.scriptText = "abc[0]";
  EXPECT_EQ(adf.adfExec("x"), "abc");
  EXPECT_EQ(adf.errCode, 4);
  adf.scriptText.clear();
  EXPECT_EQ(adf.adfExec("x"), "");
  EXPECT_EQ(adf.errCode, 0);
  EXPECT_EQ(adf.errFlag, 0);
}

TEST(AdfRun, FirstErrorIsReportedAsDataInEitherLanguage) {
  CAdformat adf = commaSplit();
  adf.scriptText = "[/1,0][ZQ]";
  adf.msgLanguage = AdfMsgLanguage::English;
  adf.showErr = true;
  adf.adfExec("");
  EXPECT_TRUE(adf.errReported);
  EXPECT_EQ(adf.errMessage, "Zero division");
  EXPECT_EQ(adf.errCode, 11);
  EXPECT_FALSE(adf.showErr);

  adf.msgLanguage = AdfMsgLanguage::Japanese;
  adf.showErr = true;
  adf.adfExec("");
  EXPECT_EQ(adf.errMessage, "ゼロで除算しました");

  // By default the user's locale environment chooses the table.
  adf.msgLanguage = AdfMsgLanguage::System;
  const char* oldAll = std::getenv("LC_ALL");
  const std::string savedAll = oldAll != nullptr ? oldAll : "";
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  adf.showErr = true;
  adf.adfExec("");
  EXPECT_EQ(adf.errMessage, "ゼロで除算しました");
  setenv("LC_ALL", "C", 1);
  adf.showErr = true;
  adf.adfExec("");
  EXPECT_EQ(adf.errMessage, "Zero division");
  if (oldAll != nullptr) {
    setenv("LC_ALL", savedAll.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }

  // Without showErr nothing is reported and the old position stays.
  adf.errPos = 99;
  adf.adfExec("");
  EXPECT_FALSE(adf.errReported);
  EXPECT_EQ(adf.errMessage, "");
  EXPECT_EQ(adf.errPos, 99);
}

TEST(AdfRun, MessageTable) {
  const std::pair<int, const char*> ids[] = {{1, "A comma is required"},
                                             {2, "There are too many right brackets"},
                                             {3, "A bracket is required"},
                                             {4, "The field No. is incorrect"},
                                             {6, "Calculation results overflow"},
                                             {7, "Zero division"},
                                             {9, "Buffer overflow"},
                                             {10, "Exceed nest count of 20"},
                                             {11, "Command error"},
                                             {5, "Other errors"}};
  for (const auto& [code, text] : ids) {
    EXPECT_EQ(adf::LoadResString(adf::errorStringId(code), plat::Language::English), text);
    EXPECT_FALSE(adf::LoadResString(adf::errorStringId(code), plat::Language::Japanese).empty());
  }
  EXPECT_EQ(adf::errorStringId(9), 10005);
  EXPECT_TRUE(adf::LoadResString(12345, plat::Language::English).empty());
}

constexpr char kCountToThree[] = "[=91,0][W[91]<3,[=91,[+[91],1]]x]";

// A stop from another thread ends the loop whenever it comes, before the
// worker has begun the run or during it.
TEST(AdfRun, StopRequestEndsAnEndlessLoop) {
  CAdformat adf = commaSplit();
  adf.scriptText = "[W1,]after";
  std::string output;
  std::atomic<bool> begun{false};
  std::promise<void> ended;
  std::future<void> end = ended.get_future();
  std::thread worker([&] {
    begun = true;
    output = adf.adfExec("x");
    ended.set_value();
  });
  while (!begun) std::this_thread::yield();
  adf.requestStop();
  // The loop never ends by itself: any end is the stop's. The bound only
  // keeps a lost stop from hanging the test, and no starved machine comes
  // near it.
  if (end.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    // The worker cannot be joined: the failure is told before the program ends.
    ADD_FAILURE() << "the stop did not end the loop";
    std::fflush(stdout);
    std::_Exit(1);
  }
  worker.join();
  EXPECT_EQ(output, "after");  // the rest of the script is evaluated
  EXPECT_EQ(adf.errCode, 0);
  EXPECT_TRUE(adf.stopRequested());

  // Once the caller has cleared it, the next run goes to its end.
  adf.clearStop();
  adf.scriptText = kCountToThree;
  EXPECT_EQ(adf.adfExec("x"), "xxx");
  EXPECT_FALSE(adf.stopRequested());
}

// No run clears a stop: asked before a worker begins its run, it holds for
// that run, and for the next ones until the caller clears it.
TEST(AdfRun, AStopAskedBeforeTheRunHoldsUntilTheCallerClearsIt) {
  CAdformat adf = commaSplit();
  adf.stepLimit = 1000000;  // a lost stop fails the test instead of hanging it
  adf.requestStop();
  adf.scriptText = "[W1,]after";
  EXPECT_EQ(adf.adfExec("x"), "after");
  EXPECT_FALSE(adf.stepLimitReached());
  EXPECT_TRUE(adf.stopRequested());
  adf.scriptText = kCountToThree;
  EXPECT_EQ(adf.adfExec("x"), "x");  // one pass, then the stop
  adf.clearStop();
  EXPECT_EQ(adf.adfExec("x"), "xxx");
}

// The step limit ends a run's loops as a stop would, for that run only.
TEST(AdfRun, StepLimitEndsEndlessLoops) {
  CAdformat adf = commaSplit();
  adf.stepLimit = 10000;
  adf.scriptText = "[W1,][W1,]done";
  EXPECT_EQ(adf.adfExec("x"), "done");
  EXPECT_TRUE(adf.stepLimitReached());
  EXPECT_FALSE(adf.stopRequested());
  adf.scriptText = kCountToThree;
  EXPECT_EQ(adf.adfExec("x"), "xxx");
  EXPECT_FALSE(adf.stepLimitReached());
}

TEST(AdfRun, DeepNestingNeverExhaustsTheStack) {
  CAdformat adf = commaSplit();
  adf.showErr = true;
  const int depth = 100000;
  adf.scriptText = "a" + std::string(depth, '[') + "1" + std::string(depth, ']') + "b";
  EXPECT_EQ(adf.adfExec("x"), "ab");
  EXPECT_EQ(adf.errCode, 10);
  EXPECT_EQ(adf.errPos, 21);

  adf.scriptText = "[C" + std::string(depth, '[');
  adf.adfExec("x");
  EXPECT_EQ(adf.errCode, 3);

  adf.scriptText = "[?1," + std::string(depth, '[') + "," + std::string(depth, ']') + "]";
  adf.adfExec("x");
  EXPECT_EQ(adf.errCode, 10);
}

TEST(AdfRun, NoAppendGrowsBeyondTheLimit) {
  CAdformat adf = commaSplit();
  // A nested block's output is bounded where it is appended.
  adf.scriptText = "y[[W1,x]]";
  EXPECT_EQ(adf.adfExec(""), "y");
  EXPECT_EQ(adf.errCode, 9);

  // A replacement that would multiply a long field stops at the limit.
  adf.scriptText = "[=87," + std::string(1000, 'a') + "][X87,a,[87]]";
  const std::string output = adf.adfExec("");
  EXPECT_EQ(adf.errCode, 9);
  EXPECT_LE(output.size(), 262145u);
  EXPECT_GT(output.size(), 200000u);

  // Counted in characters, double-byte ones as one unit each.
  adf.scriptText = "[W1,\x83\x41]";
  const std::string kana = adf.adfExec("");
  EXPECT_EQ(adf::unitLength(kana, false), 262145);
}

}  // namespace
