#include "platform/qt/single_instance.h"

#include "platform/files.h"

namespace plat {

SingleInstanceLock::SingleInstanceLock(const QString& programName) {
  // A lock in a folder other users can write could be taken or faked by
  // them; without a private folder the instance runs unguarded instead.
  const std::string folder = PrivateRuntimeFolder();
  if (folder.empty()) {
    acquired_ = true;
    return;
  }
  path_ = QString::fromStdString(JoinPath(folder, (programName + ".lock").toStdString()));
  lock_ = std::make_unique<QLockFile>(path_);
  lock_->setStaleLockTime(0);
  acquired_ = lock_->tryLock(0);
}

}  // namespace plat
