#include "tests/settings/link/protocol/far_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace sim {

FarReader::FarReader(const std::string& path, ReaderDevice setUp) : device(std::move(setUp)) {
  fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fd_ >= 0) thread_ = std::thread([this] { Run(); });
}

FarReader::~FarReader() {
  running_ = false;
  if (thread_.joinable()) thread_.join();
  if (fd_ >= 0) ::close(fd_);
}

void FarReader::Run() {
  char buffer[4096];
  while (running_) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 5) <= 0) continue;
    // Busy before the bytes leave the terminal, so that no moment counts as idle.
    busy_ = true;
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n <= 0) {
      busy_ = false;
      continue;
    }
    for (const std::string& chunk : device.Feed({buffer, static_cast<size_t>(n)})) {
      // Whole replies (a picture is many blocks); a full line waits, a stop ends it.
      for (size_t done = 0; done < chunk.size() && running_;) {
        const ssize_t w = ::write(fd_, chunk.data() + done, chunk.size() - done);
        if (w > 0) {
          done += static_cast<size_t>(w);
        } else {
          pollfd out{fd_, POLLOUT, 0};
          ::poll(&out, 1, 5);
        }
      }
    }
    busy_ = false;
  }
}

}  // namespace sim
