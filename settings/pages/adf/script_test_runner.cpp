/*
 * Passes test requests to a worker thread through a single pending slot guarded by mutex_. Start
 * creates the thread when first needed, fills the slot and wakes it; Work takes the request, runs
 * the interpreter without the lock and reports through done_. A newer Start replaces a request not
 * yet taken but does not end a run under way.
 */
#include "settings/pages/adf/script_test_runner.h"

#include <system_error>

namespace tarnel {

ScriptTestRunner::ScriptTestRunner(Done done) : done_(std::move(done)) {}

ScriptTestRunner::~ScriptTestRunner() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    pending_.reset();
    // Only the worker's taking of a request clears the stop, and it takes
    // none after quit_.
    interpreter_.requestStop();
  }
  wake_.notify_all();
  // Waits for a running script and for a done_ call in progress, so done_ must neither wait for
  // the destroying thread nor destroy the runner itself.
  if (thread_.joinable()) thread_.join();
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
  // Only the flag is reset; the interpreter's own stop is left for the worker to clear, so a run
  // already being stopped still ends.
  stopAsked_ = false;
  wake_.notify_one();
  return true;
}

void ScriptTestRunner::Stop() {
  std::lock_guard lock(mutex_);
  if (!busy_) return;
  stopAsked_ = true;
  interpreter_.requestStop();
}

bool ScriptTestRunner::Busy() const {
  std::lock_guard lock(mutex_);
  return busy_;
}

bool ScriptTestRunner::Running() const {
  std::lock_guard lock(mutex_);
  return running_;
}

void ScriptTestRunner::Work() {
  for (;;) {
    ScriptTestRequest request;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return quit_ || pending_.has_value(); });
      if (quit_) return;
      request = std::move(*pending_);
      pending_.reset();
      // Under the lock Stop takes: a stop asked since this request was
      // started holds for its run, however late the run begins.
      if (!stopAsked_) interpreter_.clearStop();
      running_ = true;
    }
    ScriptTestResult result;
    // An empty script runs nothing: the result is empty.
    if (!request.script.empty()) {
      interpreter_.scriptText = std::move(request.script);
      interpreter_.sepMode = request.sepMode;
      interpreter_.byteMode = request.byteMode;
      interpreter_.widthList = std::move(request.widths);
      interpreter_.sepChars = std::move(request.sepChars);
      interpreter_.showErr = true;
      interpreter_.msgLanguage =
          request.japanese ? AdfMsgLanguage::Japanese : AdfMsgLanguage::English;
      result.output = interpreter_.adfExec(std::move(request.input));
      result.errPos = interpreter_.errPos;
    }
    result.aborted = interpreter_.stopRequested();
    if (!result.aborted) {
      result.errCode = interpreter_.errCode;
      if (interpreter_.errReported) result.errorMessage = interpreter_.errMessage;
    }
    {
      std::lock_guard lock(mutex_);
      if (quit_) return;
      // Stays true when another Start came in during this run.
      busy_ = pending_.has_value();
      running_ = false;
    }
    // Called without the lock, so the callback may call Start, Stop or Busy without deadlock.
    done_(result);
  }
}

}  // namespace tarnel
