#include "settings/pages/adf/script_test_runner.h"

#include <chrono>
#include <system_error>

namespace tarnel {

ScriptTestRunner::ScriptTestRunner(Done done) : done_(std::move(done)) {}

ScriptTestRunner::~ScriptTestRunner() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    pending_.reset();
  }
  wake_.notify_all();
  keeperWake_.notify_all();
  if (keeper_.joinable()) keeper_.join();
  if (!thread_.joinable()) return;
  // A stop asked for just before a run starts is cleared by that start:
  // ask again until the worker has ended.
  while (!exited_.load()) {
    interpreter_.requestStop();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  thread_.join();
}

bool ScriptTestRunner::EnsureThread() {
  if (thread_.joinable()) return true;
  try {
    thread_ = std::thread([this] { Work(); });
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

bool ScriptTestRunner::Start(ScriptTestRequest request) {
  std::lock_guard lock(mutex_);
  if (!EnsureThread()) return false;
  pending_ = std::move(request);
  busy_ = true;
  stopAsked_ = false;
  stopWanted_ = false;
  wake_.notify_one();
  return true;
}

// The interpreter clears its stop flag when a run starts, so a stop asked
// for just then would be lost: the keeper repeats it until the run ends.
void ScriptTestRunner::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopAsked_ = true;
    if (!busy_) return;
    stopWanted_ = true;
    if (!keeper_.joinable()) {
      try {
        keeper_ = std::thread([this] { Keep(); });
      } catch (const std::system_error&) {
        // The single request below still reaches a run already going.
      }
    }
  }
  keeperWake_.notify_one();
  interpreter_.requestStop();
}

void ScriptTestRunner::Keep() {
  std::unique_lock lock(mutex_);
  for (;;) {
    keeperWake_.wait(lock, [&] { return quit_ || stopWanted_; });
    if (quit_) return;
    lock.unlock();
    interpreter_.requestStop();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    lock.lock();
  }
}

bool ScriptTestRunner::Busy() const {
  std::lock_guard lock(mutex_);
  return busy_;
}

void ScriptTestRunner::Work() {
  struct Exit {
    std::atomic<bool>& flag;
    ~Exit() { flag = true; }
  } exit{exited_};
  for (;;) {
    ScriptTestRequest request;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return quit_ || pending_.has_value(); });
      if (quit_) return;
      request = std::move(*pending_);
      pending_.reset();
    }
    ScriptTestResult result;
    // An empty script runs nothing: the result is empty.
    if (stopAsked_) {
      result.aborted = true;
    } else if (!request.script.empty()) {
      interpreter_.scriptText = std::move(request.script);
      interpreter_.sepMode = request.sepMode;
      interpreter_.byteMode = request.byteMode;
      interpreter_.widthList = std::move(request.widths);
      interpreter_.sepChars = std::move(request.sepChars);
      interpreter_.showErr = true;
      interpreter_.msgLanguage =
          request.japanese ? AdfMsgLanguage::Japanese : AdfMsgLanguage::English;
      result.output = interpreter_.adfExec(std::move(request.input));
      result.aborted = interpreter_.stopRequested() || stopAsked_;
      result.errCode = result.aborted ? 0 : interpreter_.errCode;
      result.errPos = interpreter_.errPos;
      if (interpreter_.errReported && !result.aborted)
        result.errorMessage = interpreter_.errMessage;
    }
    {
      std::lock_guard lock(mutex_);
      if (quit_) return;
      busy_ = pending_.has_value();
      stopWanted_ = false;
    }
    done_(result);
  }
}

}  // namespace tarnel
