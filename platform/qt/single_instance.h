#pragma once
// One running instance per user: a lock file named after the program in a
// folder only the user can write (PrivateRuntimeFolder), never a shared one.
#include <QLockFile>
#include <QString>
#include <memory>

namespace plat {

class SingleInstanceLock {
 public:
  explicit SingleInstanceLock(const QString& programName);
  // True when this instance may run: it holds the lock, or no private
  // folder exists to hold one.
  bool Acquired() const { return acquired_; }
  QString LockPath() const { return path_; }  // empty without a private folder

 private:
  QString path_;
  std::unique_ptr<QLockFile> lock_;
  bool acquired_ = false;
};

}  // namespace plat
