#include "tests/agent/scripted_boot.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "settings/link/xmodem.h"
#include "tests/reader_sim/child_process.h"
#include "tests/reader_sim/pty_pair.h"
#include "tests/settings/link/link_test_support.h"

namespace voskel::testing {
namespace {

constexpr char EOT = 0x04, ACK = 0x06, STX = 0x02, CAN = 0x18;
// Only stops a hung test: a peer that never comes.
constexpr int kBoundMs = 120000;

void MakeRaw(int fd) {
  termios t{};
  if (::tcgetattr(fd, &t) != 0) return;
  ::cfmakeraw(&t);
  ::tcsetattr(fd, TCSANOW, &t);
}

void Put(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n <= 0) return;
    text.remove_prefix(static_cast<size_t>(n));
  }
}

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Busy from before a read until the bytes read are handled.
struct BusyRead {
  std::atomic<bool>& busy;
  explicit BusyRead(std::atomic<bool>& flag) : busy(flag) { busy = true; }
  ~BusyRead() { busy = false; }
};

}  // namespace

ScriptedBoot::ScriptedBoot(const sim::PacedRelay& relay, std::string folder, BootScript script)
    : relay_(relay), folder_(std::move(folder)), script_(std::move(script)) {
  thread_ = std::thread([this] {
    Run();
    runs_ = false;
  });
}

ScriptedBoot::~ScriptedBoot() { Join(); }

void ScriptedBoot::Join() {
  if (thread_.joinable()) thread_.join();
}

bool ScriptedBoot::Busy() const {
  if (busy_ || answering_) return true;
  const int rx = rxInput_;
  int waiting = 0;
  return rx >= 0 && ::ioctl(rx, FIONREAD, &waiting) == 0 && waiting > 0;
}

// Reads until `collected` holds `end` after `start`, within the bound; from
// the read that completes it on, an answer is owed.
bool ScriptedBoot::ReadUntil(int fd, std::string& collected, std::string_view start,
                             std::string_view end) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBoundMs);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 10) <= 0) continue;
    BusyRead read(busy_);
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) collected.append(buffer, static_cast<size_t>(n));
    const size_t at = collected.find(start);
    answering_ =
        at != std::string::npos && collected.find(end, at + start.size()) != std::string::npos;
    if (answering_) return true;
  }
  return false;
}

void ScriptedBoot::WaitUntilTaken() const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBoundMs);
  while ((relay_.ToSidePending() || relay_.WaitingAtSide() > 0) && relay_.SideHeld() &&
         std::chrono::steady_clock::now() < deadline)
    Pause(1);
}

void ScriptedBoot::Run() {
  const int fd = ::open(relay_.PeerPath().c_str(), O_RDWR | O_NOCTTY);
  if (fd < 0) return;
  MakeRaw(fd);
  if (!ReadUntil(fd, command, "REWRITE_PROGRAM_", script_.commandEnd)) {
    ::close(fd);
    return;
  }
  Pause(script_.answerDelayMs);
  Put(fd, "OK");
  // The start text comes after the tool has set its line for the file.
  Pause(50);
  Put(fd, script_.startText);
  answering_ = false;

  if (script_.refuseFile) {
    // Asks for the file as a receiver does, until its first block starts.
    std::string block;
    for (int i = 0; i < 300 && block.find(STX) == std::string::npos && relay_.SideHeld(); ++i) {
      Put(fd, "C");
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 200) <= 0) continue;
      BusyRead read(busy_);
      char buffer[2048];
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n > 0) block.append(buffer, static_cast<size_t>(n));
      answering_ = block.find(STX) != std::string::npos;
    }
    if (block.find(STX) == std::string::npos) {
      answering_ = false;  // the tool gave up before it sent the file
      ::close(fd);
      return;
    }
    // Takes the whole block first: bytes left unread would keep the agent's
    // clock waiting for this side to read them.
    const size_t blockEnd = block.find(STX) + tarnel::xmodem::kLongBlock;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBoundMs);
    while (block.size() < blockEnd && std::chrono::steady_clock::now() < deadline) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 10) <= 0) continue;
      BusyRead read(busy_);
      char buffer[2048];
      const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, blockEnd - block.size()));
      if (n > 0) block.append(buffer, static_cast<size_t>(n));
    }
    Put(fd, std::string(2, CAN));
    // Once the sender has taken the CAN: the text is for the next wait.
    WaitUntilTaken();
    Put(fd, "MACHINE VERSION ERROR !\r");
    answering_ = false;
    Pause(300);
    ::close(fd);
    return;
  }

  // rx works on a terminal of its own; the bytes pass through here.
  sim::PtyPair rxLine;
  if (!rxLine.Open()) {
    ::close(fd);
    return;
  }
  sim::ChildProcess rx;
  rx.Start({"rx", "-c", "received.bin"}, rxLine.SlavePath(), folder_, folder_ + "/rx.log");
  rxInput_ = rxLine.HeldSlave();
  std::atomic<bool> done{false};
  std::thread waiter([&] {
    rxExit = rx.Wait(kBoundMs);
    done = true;
  });
  bool eotOpen = false;  // an EOT came that rx has not acknowledged yet
  char buffer[4096];
  const auto pass = [&](int from, int to, bool fromTool) {
    BusyRead read(busy_);
    const ssize_t n = ::read(from, buffer, sizeof buffer);
    if (n <= 0) return;
    for (ssize_t i = 0; i < n; ++i) {
      if (fromTool && buffer[i] == EOT) eotOpen = true;
      if (!fromTool && buffer[i] == ACK) {
        // The end of the transfer: the closing texts are owed.
        if (eotOpen) answering_ = true;
        eotOpen = false;
      }
    }
    Put(to, std::string_view(buffer, static_cast<size_t>(n)));
  };
  while (!done) {
    pollfd p[2] = {{fd, POLLIN, 0}, {rxLine.Master(), POLLIN, 0}};
    if (::poll(p, 2, 10) <= 0) continue;
    if (p[0].revents & POLLIN) pass(fd, rxLine.Master(), true);
    if (p[1].revents & POLLIN) pass(rxLine.Master(), fd, false);
  }
  waiter.join();
  pollfd last{rxLine.Master(), POLLIN, 0};
  while (::poll(&last, 1, 20) > 0 && (last.revents & POLLIN)) pass(rxLine.Master(), fd, false);
  rxInput_ = -1;
  if (eotOpen) {
    answering_ = true;
    Put(fd, std::string(1, ACK));
  }
  received = tarnel::testing::ReadFile(folder_ + "/received.bin");

  Pause(50);
  if (script_.burst) {
    Put(fd, script_.afterTransfer + script_.result);
  } else {
    Put(fd, script_.afterTransfer);
    Pause(200);
    Put(fd, script_.result);
  }
  answering_ = false;
  Pause(300);
  ::close(fd);
}

}  // namespace voskel::testing
