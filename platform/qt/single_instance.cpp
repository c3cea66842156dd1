#include "platform/qt/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace plat {

SingleInstanceLock::SingleInstanceLock(const QString& programName) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  QDir().mkpath(folder);
  path_ = QDir(folder).filePath(programName + QStringLiteral(".lock"));
  lock_ = std::make_unique<QLockFile>(path_);
  lock_->setStaleLockTime(0);
  acquired_ = lock_->tryLock(0);
}

}  // namespace plat
