/*
 * Makes writes fail through process and file state that the kernel enforces, and puts that state
 * back when the object dies. The constructor sets up one of the two failures and probes it only if
 * the set-up left no fault. A system call that fails is kept as text in fault_, so the caller has
 * to look at Fault() before relying on the folder. Each set-up step records what it changed, and
 * the destructor undoes what those records name, so a set-up that stopped halfway is put back too.
 */
#include "tests/support/failing_folders.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace tarnel::testing {
namespace {

namespace fs = std::filesystem;

// Reads errno, so it has to come straight after the call that failed.
std::string Why(const std::string& what) { return what + ": " + std::strerror(errno); }

// The calling thread's capabilities (the raw calls: no library needed).
struct Capabilities {
  // Pid 0 means the calling thread; version 3 spreads the capability bits over two 32-bit blocks,
  // hence data[2].
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  bool Get() { return syscall(SYS_capget, &header, data) == 0; }
  bool Set() { return syscall(SYS_capset, &header, data) == 0; }
  bool Effective(int cap) const { return data[cap / 32].effective & (1u << (cap % 32)); }
  // Changes this copy alone until Set() is called. The permitted bits stay as read, which is what
  // lets the destructor raise the capability again.
  void SetEffective(int cap, bool on) {
    if (on)
      data[cap / 32].effective |= 1u << (cap % 32);
    else
      data[cap / 32].effective &= ~(1u << (cap % 32));
  }
};

constexpr fs::perms kWriteBits =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

}  // namespace

const char* NameOf(WriteFailure failure) {
  return failure == WriteFailure::FullDisk ? "a full disk" : "a read-only folder";
}

FailingFolder::FailingFolder(WriteFailure failure, const fs::path& folder, off_t room)
    : failure_(failure), folder_(folder) {
  if (!fs::is_directory(folder_)) {
    fault_ = "no folder " + folder_.string();
    return;
  }
  if (failure_ == WriteFailure::FullDisk)
    MakeFull(room);
  else
    MakeReadOnly();
  if (fault_.empty()) Probe(room);
}

void FailingFolder::MakeFull(off_t room) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  if (getrlimit(RLIMIT_FSIZE, &oldLimit_) != 0 || sigaction(SIGXFSZ, &ignore, &oldSignal_) != 0) {
    fault_ = Why("the file-size limit could not be read");
    return;
  }
  // Set before the limit is lowered: SIGXFSZ is already ignored here, so the destructor must
  // restore it even if setrlimit fails.
  limited_ = true;
  struct rlimit full = oldLimit_;
  // Lowers the soft limit alone, since an unprivileged process could not raise a lowered hard
  // limit again.
  full.rlim_cur = static_cast<rlim_t>(room);
  if (full.rlim_max != RLIM_INFINITY && full.rlim_max < full.rlim_cur)
    full.rlim_cur = full.rlim_max;
  if (setrlimit(RLIMIT_FSIZE, &full) != 0) fault_ = Why("the file-size limit could not be set");
}

void FailingFolder::MakeReadOnly() {
  Capabilities caps;
  if (!caps.Get()) {
    fault_ = Why("the thread's capabilities could not be read");
    return;
  }
  if (caps.Effective(CAP_DAC_OVERRIDE)) {
    caps.SetEffective(CAP_DAC_OVERRIDE, false);
    if (!caps.Set()) {
      fault_ = Why("CAP_DAC_OVERRIDE could not be dropped");
      return;
    }
    capabilityDropped_ = true;
  }
  std::vector<fs::path> paths{folder_};
  for (const fs::directory_entry& e : fs::directory_iterator(folder_)) paths.push_back(e.path());
  for (const fs::path& p : paths) {
    std::error_code ec;
    const fs::perms mode = fs::status(p, ec).permissions();
    if (!ec) fs::permissions(p, kWriteBits, fs::perm_options::remove, ec);
    if (ec) {
      fault_ = "the write bits of " + p.string() + " could not be taken: " + ec.message();
      return;
    }
    // Recorded only once the bits are off, with the mode read before.
    oldModes_[p] = mode;
  }
}

// A write into the folder must fail as asked before a test relies on it.
void FailingFolder::Probe(off_t room) {
  const fs::path probe = folder_ / ".failing-folder-probe";
  const int fd = ::open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  if (failure_ == WriteFailure::ReadOnlyFolder) {
    if (fd < 0) return;
    ::close(fd);
    ::unlink(probe.c_str());
    fault_ = "the folder " + folder_.string() + " still takes new files (uid " +
             std::to_string(::geteuid()) + ")";
    return;
  }
  if (fd < 0) {
    fault_ = Why("no file could be made in " + folder_.string());
    return;
  }
  // One byte more than fits: with room 10, the first write takes 10 of 11 bytes and the next fails
  // with EFBIG.
  const std::vector<char> bytes(static_cast<size_t>(room) + 1, 'x');
  size_t written = 0;
  int error = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) {
      error = errno;
      break;
    }
    written += static_cast<size_t>(n);
  }
  ::close(fd);
  ::unlink(probe.c_str());
  if (written > static_cast<size_t>(room) || error != EFBIG)
    fault_ = "a file in " + folder_.string() + " took " + std::to_string(written) + " bytes of " +
             std::to_string(bytes.size()) + " with room for " + std::to_string(room) + " (" +
             std::strerror(error) + ")";
}

FailingFolder::~FailingFolder() {
  if (limited_) {
    // The limit goes back first, so that no write meets it with the old signal action in force.
    setrlimit(RLIMIT_FSIZE, &oldLimit_);
    sigaction(SIGXFSZ, &oldSignal_, nullptr);
  }
  if (capabilityDropped_) {
    Capabilities caps;
    if (caps.Get()) {
      caps.SetEffective(CAP_DAC_OVERRIDE, true);
      caps.Set();
    }
  }
  for (const auto& [path, mode] : oldModes_) {
    std::error_code ec;
    fs::permissions(path, mode, fs::perm_options::replace, ec);
  }
}

}  // namespace tarnel::testing
