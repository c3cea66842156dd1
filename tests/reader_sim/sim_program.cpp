#include "tests/reader_sim/sim_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <new>

#include "platform/files.h"
#include "tests/reader_sim/child_process.h"
#include "tests/reader_sim/device_probe.h"

extern char** environ;

namespace sim {

namespace {
// A loaded machine may take a while to start a program: the limit only
// stops a program that never starts (as long as a device's wait).
constexpr int kStartLimitMs = 30000;
constexpr int kStopLimitMs = 5000;

// How long one question to the program may go unanswered before it counts
// as behind (and is asked again).
constexpr int kProbeLimitMs = 100;
constexpr std::chrono::milliseconds kKeptUpHoldsFor{5};

// The probe's descriptor in the program.
constexpr int kProbeFd = 3;

// A fresh probe in a memory file, mapped here; its descriptor, or -1.
int MapProbe(DeviceProbe*& probe) {
  const int made = ::memfd_create("device-probe", MFD_CLOEXEC);
  if (made < 0) return -1;
  // Above the descriptors the program is given, so that its dup2 makes a copy.
  const int fd = ::fcntl(made, F_DUPFD_CLOEXEC, 10);
  ::close(made);
  if (fd < 0) return -1;
  void* map = MAP_FAILED;
  if (::ftruncate(fd, sizeof(DeviceProbe)) == 0)
    map = ::mmap(nullptr, sizeof(DeviceProbe), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (map == MAP_FAILED) {
    ::close(fd);
    return -1;
  }
  probe = new (map) DeviceProbe;
  return fd;
}

}  // namespace

SimProgram::~SimProgram() {
  Stop();
  if (probe_) ::munmap(probe_, sizeof(DeviceProbe));
}

bool SimProgram::Start(const std::string& program, const std::vector<std::string>& args,
                       bool probe) {
  if (pid_ > 0) return false;
  if (probe_) ::munmap(probe_, sizeof(DeviceProbe));
  probe_ = nullptr;
  int probeFd = -1;
  if (probe && (probeFd = MapProbe(probe_)) < 0) return false;
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
    if (probeFd >= 0) ::close(probeFd);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::vector<std::string> all = args;
  if (probeFd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, probeFd, kProbeFd);
    all.insert(all.end(), {"--probe-fd", std::to_string(kProbeFd)});
  }
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : all) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (probeFd >= 0) ::close(probeFd);
  if (rc != 0) {
    ::close(pipeFds[0]);
    return false;
  }
  pid_ = pid;
  output_ = pipeFds[0];
  // The first line is the port path.
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartLimitMs);
  while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd p{output_, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    char buffer[256];
    const ssize_t n = ::read(output_, buffer, sizeof buffer);
    if (n <= 0) break;
    line.append(buffer, static_cast<size_t>(n));
  }
  const size_t end = line.find('\n');
  if (end == std::string::npos || end == 0) return false;
  portPath_ = line.substr(0, end);
  return true;
}

bool SimProgram::DeviceBehind(int limitMs) { return pid_ > 0 && probe_ && probe_->Ask(limitMs); }

int64_t SimProgram::DeviceTicks(int limitMs) {
  return pid_ > 0 && probe_ ? probe_->AskTicks(limitMs) : -1;
}

int SimProgram::Stop() {
  if (output_ >= 0) ::close(output_);
  output_ = -1;
  if (pid_ <= 0) return -1;
  ::kill(pid_, SIGTERM);
  return WaitForChild(pid_, kStopLimitMs);
}

std::function<bool()> BehindOf(SimProgram& program) {
  // An answer that it keeps up holds for a few ms: a question at every
  // reading of the clock would pace the tool by the program's answers.
  return [&program, keptUntil = std::chrono::steady_clock::time_point{}]() mutable {
    const auto asked = std::chrono::steady_clock::now();
    if (asked < keptUntil) return false;
    if (program.DeviceBehind(kProbeLimitMs)) return true;
    keptUntil = asked + kKeptUpHoldsFor;
    return false;
  };
}

std::string ReaderSimFullPath() { return plat::JoinPath(plat::ProgramFolder(), "reader_sim_full"); }

}  // namespace sim
