#pragma once
// Folders that refuse writes, for the checks that a write that fails is told
// and leaves no empty or half file. Made without privileges, the same whether
// the tests run as root or not, and checked by a probe write before a test
// relies on them:
// - a full disk: while it lives no regular file of the process grows past
//   `room` bytes (the file-size limit, with SIGXFSZ ignored, so that a write
//   beyond it fails with EFBIG as a write to a full disk fails with ENOSPC);
//   the whole process is full, not only the folder;
// - a read-only folder: while it lives the folder and the files in it take
//   no write (their write bits off; the calling thread's CAP_DAC_OVERRIDE,
//   which lets root past them, off too). That holds for the thread that made
//   it, which must be the one that writes.
// One of either at a time.
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>

namespace tarnel::testing {

enum class WriteFailure { FullDisk, ReadOnlyFolder };
const char* NameOf(WriteFailure failure);

class FailingFolder {
 public:
  FailingFolder(WriteFailure failure, const std::filesystem::path& folder, off_t room = 0);
  ~FailingFolder();
  FailingFolder(const FailingFolder&) = delete;
  FailingFolder& operator=(const FailingFolder&) = delete;

  // Empty when a probe write into the folder failed as asked; otherwise why
  // the folder could not be made to fail, and the test cannot go on.
  const std::string& Fault() const { return fault_; }

 private:
  void MakeFull(off_t room);
  void MakeReadOnly();
  void Probe(off_t room);

  WriteFailure failure_;
  std::filesystem::path folder_;
  std::string fault_;
  bool limited_ = false;  // the file-size limit and SIGXFSZ to put back
  struct rlimit oldLimit_ {};
  struct sigaction oldSignal_ {};
  bool capabilityDropped_ = false;
  std::map<std::filesystem::path, std::filesystem::perms> oldModes_;
};

}  // namespace tarnel::testing
