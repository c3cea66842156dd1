#include "tests/reader_sim/sim_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>

#include "platform/files.h"
#include "tests/reader_sim/child_process.h"

extern char** environ;

namespace sim {

namespace {
// A loaded machine may take a while to start a program.
constexpr int kStartLimitMs = 10000;
constexpr int kStopLimitMs = 5000;
}  // namespace

SimProgram::~SimProgram() { Stop(); }

bool SimProgram::Start(const std::string& program, const std::vector<std::string>& args) {
  if (pid_ > 0) return false;
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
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

int SimProgram::Stop() {
  if (output_ >= 0) ::close(output_);
  output_ = -1;
  if (pid_ <= 0) return -1;
  ::kill(pid_, SIGTERM);
  return WaitForChild(pid_, kStopLimitMs);
}

std::string ReaderSimFullPath() { return plat::JoinPath(plat::ProgramFolder(), "reader_sim_full"); }

}  // namespace sim
