#pragma once
// Runs a program with its standard input and output on a terminal, from an
// argument list (never through a shell), and waits for it within a bound.
#include <sys/types.h>

#include <string>
#include <vector>

namespace sim {

// Waits for the child `pid` to end, killing it after `timeoutMs`; clears
// `pid`. Its exit code, or -1 when it had to be killed or died of a signal.
int WaitForChild(pid_t& pid, int timeoutMs);

class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();  // kills a child still running

  // argv[0] is looked up in PATH; stderr goes to `stderrPath` (or /dev/null).
  bool Start(const std::vector<std::string>& argv, const std::string& terminalPath,
             const std::string& workingDir, const std::string& stderrPath = {});
  // Exit code, or -1 when it had to be killed after `timeoutMs` or died of a signal.
  int Wait(int timeoutMs);
  bool Running() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

}  // namespace sim
