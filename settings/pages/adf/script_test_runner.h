#pragma once
// The ADF script page's test worker: one thread that runs the page's
// interpreter on request, so that the window stays responsive while a
// script runs. The owner hands a request over, may ask for a stop at any
// time, and gets each result through its callback on the worker thread;
// destroying the runner stops a running script and joins the thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "adf_interpreter/adformat.h"

namespace tarnel {

struct ScriptTestRequest {
  std::string script;  // the record's bytes
  int32_t sepMode = 0;
  int32_t byteMode = 0;
  std::string widths;
  std::string sepChars;   // escapes resolved
  std::string input;      // as typed, in the record's code page
  bool japanese = false;  // language of the error message
};

struct ScriptTestResult {
  std::string output;  // also the part produced before an error or a stop
  bool aborted = false;
  int32_t errCode = 0;
  int32_t errPos = 0;        // byte in the script
  std::string errorMessage;  // UTF-8, empty when none was reported
};

class ScriptTestRunner {
 public:
  using Done = std::function<void(const ScriptTestResult&)>;
  // `done` runs on the worker thread after every run.
  explicit ScriptTestRunner(Done done);
  ~ScriptTestRunner();
  ScriptTestRunner(const ScriptTestRunner&) = delete;
  ScriptTestRunner& operator=(const ScriptTestRunner&) = delete;

  // False when the worker thread cannot be started.
  bool Start(ScriptTestRequest request);
  // Ends a running script at the interpreter's next stop check.
  void Stop();
  bool Busy() const;

 private:
  bool EnsureThread();
  void Work();
  void Keep();

  Done done_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<ScriptTestRequest> pending_;
  bool busy_ = false;
  bool quit_ = false;
  bool stopWanted_ = false;  // a stop the keeper repeats until the run ends
  std::condition_variable keeperWake_;
  std::atomic<bool> stopAsked_{false};
  std::atomic<bool> exited_{false};
  // Written by the worker only; Stop reaches it through its atomic flag.
  CAdformat interpreter_;
  std::thread thread_;
  std::thread keeper_;
};

}  // namespace tarnel
