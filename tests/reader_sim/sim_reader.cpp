#include "tests/reader_sim/sim_reader.h"

#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>

namespace sim {
namespace {

// Bytes written to one side of a pseudo-terminal reach the other side's
// input later, from a kernel worker; a poll on the receiving side waits for
// them to land. A loaded machine can keep that worker off the processor
// for longer than a reader's answer time.
void LandOn(int fd) {
  if (fd < 0) return;
  pollfd p{fd, POLLIN, 0};
  ::poll(&p, 1, 0);
}

}  // namespace

SimReader::SimReader(LineSettings line) : line_(line) {}

void SimReader::SetLine(const LineSettings& line) {
  std::lock_guard lock(mutex_);
  line_ = line;
}

void SimReader::AcceptAnyLine() {
  std::lock_guard lock(mutex_);
  anyLine_ = true;
}

SimReader::~SimReader() { Stop(); }

bool SimReader::Start() {
  if (!pty_.Open(true)) return false;
  running_ = true;
  thread_ = std::thread([this] { Run(); });
  return true;
}

// A write the tool no longer drains gives up once the device stops, so the
// join below never waits on a full line.
void SimReader::Stop() {
  running_ = false;
  if (thread_.joinable()) thread_.join();
  std::lock_guard lock(writeMutex_);
  DropPortName();
  if (!ownDir_.empty()) ::rmdir(ownDir_.c_str());
  std::lock_guard line(lineMutex_);
  pty_.Close();
}

bool SimReader::OwnPortName() {
  std::lock_guard lock(writeMutex_);
  if (pty_.Master() < 0 || !ownPort_.empty()) return false;
  std::string dir = (std::filesystem::temp_directory_path() / "sim-reader-XXXXXX").string();
  if (!::mkdtemp(dir.data())) return false;
  const std::string port = dir + "/tty";
  if (::symlink(pty_.SlavePath().c_str(), port.c_str()) != 0) {
    ::rmdir(dir.c_str());
    return false;
  }
  ownDir_ = dir;
  ownPort_ = port;
  return true;
}

void SimReader::DropPortName() {
  if (!ownPort_.empty()) ::unlink(ownPort_.c_str());
}

void SimReader::SetScript(std::vector<Step> steps) {
  std::lock_guard lock(mutex_);
  steps_ = std::move(steps);
  ++scriptGeneration_;
  stepsDone_ = 0;
  scanFrom_ = received_.size();
}

std::string SimReader::Received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

LineSettings SimReader::LastSeenLine() const {
  std::lock_guard lock(mutex_);
  return lastSeen_;
}

bool SimReader::WaitFor(const std::function<bool()>& pred, int ms) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!pred()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::milliseconds(1));
  }
  return true;
}

// A full line waits for the tool to read, as long as the tool holds its
// port; what a device sends to a closed port is lost, as on a real line (a
// reader that answers late, after the tool gave up, never waits for a tool
// that is gone). What was written is on the tool's side before the device
// counts as done with it: a paced clock never runs while an answer is still
// on its way.
void SimReader::Write(std::string_view bytes) {
  std::lock_guard lock(writeMutex_);
  size_t done = 0;
  while (done < bytes.size() && running_ && pty_.Master() >= 0) {
    ssize_t n;
    {
      std::lock_guard line(lineMutex_);
      n = ::write(pty_.Master(), bytes.data() + done, bytes.size() - done);
      if (n > 0) written_ += static_cast<size_t>(n);
    }
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      if (!HeldLocked()) break;
      pollfd p{pty_.Master(), POLLOUT, 0};
      ::poll(&p, 1, 5);
    } else {
      break;
    }
  }
  LandOn(pty_.HeldSlave());
}

bool SimReader::HeldLocked() const {
  int exclusive = 0;
  return pty_.HeldSlave() >= 0 && ::ioctl(pty_.HeldSlave(), TIOCGEXCL, &exclusive) == 0 &&
         exclusive != 0;
}

// The tool's bytes still on their way count as waiting. The line is read
// before the busy flag: the device sets the flag before it reads, so bytes
// gone from the line are seen as work going on until it is done.
bool SimReader::Behind() const {
  const int master = pty_.Master();
  LandOn(master);
  int waiting = 0;
  if (master >= 0 && ::ioctl(master, FIONREAD, &waiting) == 0 && waiting > 0) return true;
  return busy_;
}

void SimReader::SendNow(std::string_view bytes) { Write(bytes); }

// The line lock, not the write lock: a write waiting for room on a full
// line never keeps the tool's clock from asking.
int SimReader::QueuedForTool() {
  std::lock_guard lock(lineMutex_);
  int queued = 0;
  if (pty_.HeldSlave() < 0 || ::ioctl(pty_.HeldSlave(), FIONREAD, &queued) != 0) return 0;
  return queued;
}

bool SimReader::ToolHoldsPort() {
  std::lock_guard lock(lineMutex_);
  return HeldLocked();
}

bool SimReader::ToolOnLine() {
  LineSettings seen;
  {
    std::lock_guard lock(writeMutex_);
    if (pty_.Master() < 0 || !ReadLineSettings(pty_.Master(), seen)) return false;
  }
  std::lock_guard lock(mutex_);
  return anyLine_ || seen == line_;
}

// The time is taken before the line closes: the tool may see the hang-up and
// ask for the time before this thread runs again.
void SimReader::CutLine() {
  std::lock_guard lock(writeMutex_);
  cutAt_ = std::chrono::steady_clock::now().time_since_epoch().count();
  if (whenCut_) whenCut_();
  DropPortName();
  std::lock_guard line(lineMutex_);
  pty_.Close();
}

std::optional<std::chrono::steady_clock::time_point> SimReader::CutTime() const {
  const auto ticks = cutAt_.load();
  if (ticks == 0) return std::nullopt;
  return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(ticks));
}

void SimReader::OnBytes(std::string_view) { RunScript(); }

// Runs every step whose expected bytes have arrived since the last step.
void SimReader::RunScript() {
  for (;;) {
    Step step;
    uint64_t generation = 0;
    {
      std::lock_guard lock(mutex_);
      if (stepsDone_ >= steps_.size()) return;
      generation = scriptGeneration_;
      step = steps_[stepsDone_];
      size_t at = received_.find(step.expect, scanFrom_);
      if (at == std::string::npos) return;
      scanFrom_ = at + step.expect.size();
    }
    switch (step.fault) {
      case Fault::None:
        for (size_t i = 0; i < step.reply.size(); ++i) {
          if (i > 0 && step.pauseMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(step.pauseMs));
          Write(step.reply[i]);
        }
        break;
      case Fault::Silence:
        break;
      case Fault::Nak:
        Write("\x15");
        break;
      case Fault::Garbage:
        Write(std::string_view("\x7f\x80\xfe\x55", 4));
        break;
      case Fault::CutLine:
        CountStep(generation);
        CutLine();
        return;
    }
    CountStep(generation);
  }
}

// A step counts only in the script it came from: a test may set the next
// script while the last reply of the previous one is still being written.
void SimReader::CountStep(uint64_t generation) {
  {
    std::lock_guard lock(mutex_);
    if (generation != scriptGeneration_) return;
    ++stepsDone_;
  }
  changed_.notify_all();
}

void SimReader::Run() {
  char buffer[4096];
  while (running_) {
    int master = pty_.Master();
    if (master < 0 || stalled_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 2) <= 0 || !(p.revents & POLLIN)) continue;
    // Busy before the read and the count: whoever sees the bytes gone from
    // the line or counted also sees the work going on.
    busy_ = true;
    ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n <= 0) {
      busy_ = false;
      continue;
    }
    taken_ += static_cast<size_t>(n);
    Handle(master, std::string_view(buffer, static_cast<size_t>(n)));
    busy_ = false;
  }
}

void SimReader::Handle(int master, std::string_view bytes) {
  LineSettings seen;
  ReadLineSettings(master, seen);
  bool accepted = false;
  {
    std::lock_guard lock(mutex_);
    accepted = anyLine_ || seen == line_;
    lastSeen_ = seen;
    if (accepted) received_.append(bytes);
  }
  if (!accepted) dropped_ += bytes.size();
  changed_.notify_all();
  if (accepted) OnBytes(bytes);
}

}  // namespace sim
