#pragma once
// The ADF script page's test worker: one thread that runs the page's
// interpreter on request, so that the window stays responsive while a
// script runs. The owner hands a request over, may ask for a stop at any
// time, and gets each result through its callback on the worker thread;
// destroying the runner stops a running script and joins the thread.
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
  // Ends the run of the last request started, whether the worker has begun
  // it or not, at the interpreter's next stop check.
  void Stop();
  // From Start until the worker hands the result over.
  bool Busy() const;
  // From the moment the worker takes a request until its result is handed
  // over.
  bool Running() const;

 private:
  bool EnsureThread();
  void Work();

  Done done_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<ScriptTestRequest> pending_;
  bool busy_ = false;
  bool running_ = false;
  bool quit_ = false;
  bool stopAsked_ = false;  // since the last Start
  // Written by the worker only, while it runs a request; Stop reaches it
  // through the interpreter's thread-safe stop.
  CAdformat interpreter_;
  std::thread thread_;
};

}  // namespace tarnel
