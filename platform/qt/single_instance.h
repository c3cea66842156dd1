#pragma once
// One running instance per user: a lock file named after the program in the
// user's runtime folder (never a shared, world-writable name).
#include <QLockFile>
#include <QString>
#include <memory>

namespace plat {

class SingleInstanceLock {
 public:
  explicit SingleInstanceLock(const QString& programName);
  bool Acquired() const { return acquired_; }
  QString LockPath() const { return path_; }

 private:
  QString path_;
  std::unique_ptr<QLockFile> lock_;
  bool acquired_ = false;
};

}  // namespace plat
