#pragma once
// The simulated reader as its own program (reader_sim_full beside the test
// program): started with arguments, its printed port path read back, and
// stopped the way a user stops it (SIGTERM) when the test ends.
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sim {

struct DeviceProbe;

class SimProgram {
 public:
  SimProgram() = default;
  SimProgram(const SimProgram&) = delete;
  SimProgram& operator=(const SimProgram&) = delete;
  ~SimProgram();

  // Starts `program` with `args`; true once it printed its port path. With
  // `probe`, the program is also given `--probe-fd N`, a shared mapping
  // through which it answers DeviceBehind.
  bool Start(const std::string& program, const std::vector<std::string>& args, bool probe = false);
  // True while the program's device is behind (bytes of the tool wait
  // unread, or it is at work on some), or has not answered within
  // `limitMs`; false without a probe or once the program was stopped.
  bool DeviceBehind(int limitMs);
  // How many ticks the program's device has ended; -1 without a probe, or
  // when it has not answered within `limitMs`.
  int64_t DeviceTicks(int limitMs);
  const std::string& PortPath() const { return portPath_; }
  // Stops it; its exit code, or -1 when it had to be killed or died of a signal.
  int Stop();

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::string portPath_;
  DeviceProbe* probe_ = nullptr;
};

// Whether the device of `program` (started with a probe) is behind, for a
// clock that stands still while it is: a tool's waits then measure the
// reader, not a machine that keeps the program off the processor.
std::function<bool()> BehindOf(SimProgram& program);

// reader_sim_full of this build, beside the running test program.
std::string ReaderSimFullPath();

}  // namespace sim
