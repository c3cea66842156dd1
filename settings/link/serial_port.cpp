#include "settings/link/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/files.h"

namespace tarnel {

SerialPort::~SerialPort() { Close(); }

bool SerialPort::IsAcceptablePath(const std::string& path) {
  if (path.size() < 2 || path[0] != '/') return false;
  if (path.find('\0') != std::string::npos) return false;
  for (size_t start = 1; start < path.size();) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

bool SerialPort::Open(const std::string& path) {
  if (IsOpen()) Close();
  if (!IsAcceptablePath(path)) return false;
  int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  // Exclusive: TIOCEXCL keeps other openers out, the lock also keeps out
  // programs running with the rights to bypass it.
  if (!isatty(fd) || flock(fd, LOCK_EX | LOCK_NB) != 0 || ioctl(fd, TIOCEXCL) != 0) {
    ::close(fd);
    return false;
  }
  int lines = TIOCM_DTR | TIOCM_RTS;
  (void)ioctl(fd, TIOCMBIS, &lines);  // pseudo-terminals have no modem lines
  fd_ = fd;
  return true;
}

bool SerialPort::Close() {
  if (fd_ < 0) return true;
  (void)ioctl(fd_, TIOCNXCL);
  int rc = ::close(fd_);
  fd_ = -1;  // the descriptor is gone even when close reports an error
  return rc == 0 || errno == EINTR;
}

namespace {

bool IsPseudoTerminal(int fd) {
  struct stat st {};
  // UNIX98 pseudo-terminal slaves have majors 136 to 143.
  return fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && major(st.st_rdev) >= 136 &&
         major(st.st_rdev) <= 143;
}

// A pseudo-terminal always keeps eight data bits without a parity bit, and
// the C library reports that as a failed tcsetattr although everything else
// was applied; accept it when everything else matches.
bool AppliedButCharacterFormat(int fd, const termios& want) {
  termios got{};
  if (!IsPseudoTerminal(fd) || tcgetattr(fd, &got) != 0) return false;
  const tcflag_t format = CSIZE | PARENB;
  return got.c_iflag == want.c_iflag && got.c_lflag == want.c_lflag &&
         (got.c_cflag & ~format) == (want.c_cflag & ~format) &&
         cfgetospeed(&got) == cfgetospeed(&want);
}

}  // namespace

bool SerialPort::Configure(const LineTexts& texts, bool withDefaults) {
  if (fd_ < 0) return false;
  termios t{};
  if (tcgetattr(fd_, &t) != 0) return false;
  if (!ApplyLineTexts(t, texts, withDefaults)) return false;
  if (tcsetattr(fd_, TCSANOW, &t) != 0 && !(errno == EINVAL && AppliedButCharacterFormat(fd_, t)))
    return false;
  int lines = TIOCM_DTR | TIOCM_RTS;
  (void)ioctl(fd_, TIOCMBIS, &lines);
  return true;
}

int SerialPort::QueuedBytes() const {
  if (fd_ < 0) return -1;
  int queued = 0;
  if (ioctl(fd_, FIONREAD, &queued) != 0) return -1;
  return queued;
}

long SerialPort::ReadAvailable(uint8_t* buffer, size_t capacity) {
  if (fd_ < 0) return -1;
  if (capacity == 0) return 0;
  ssize_t n;
  do n = ::read(fd_, buffer, capacity);
  while (n < 0 && errno == EINTR);
  if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
  return n;
}

long SerialPort::Write(const uint8_t* data, size_t length, int timeoutMs) {
  if (fd_ < 0) return -1;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  size_t done = 0;
  while (done < length) {
    ssize_t n = ::write(fd_, data + done, length - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
      return done ? static_cast<long>(done) : -1;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    pollfd p{fd_, POLLOUT, 0};
    (void)::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 50)));
  }
  return static_cast<long>(done);
}

bool SerialPort::Flush(bool input, bool output) {
  if (fd_ < 0) return false;
  int which = input && output ? TCIOFLUSH : input ? TCIFLUSH : TCOFLUSH;
  return tcflush(fd_, which) == 0;
}

bool SerialPort::HungUp() const {
  if (fd_ < 0) return false;
  pollfd p{fd_, POLLIN, 0};
  if (::poll(&p, 1, 0) < 0) return false;
  // Lines are opened with CLOCAL, so a hang-up is the device gone, never a
  // carrier drop.
  return (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void SerialPort::WaitReadable(int ms) const {
  if (fd_ < 0 || ms <= 0) return;
  pollfd p{fd_, POLLIN, 0};
  (void)::poll(&p, 1, ms);
}

}  // namespace tarnel
