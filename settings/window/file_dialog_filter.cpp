/*
 * Rewrites "|"-separated name and pattern pairs as Qt's ";;"-joined filter list.
 */
#include "settings/window/file_dialog_filter.h"

#include <QStringList>

namespace tarnel {

QString QtFileFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|', Qt::SkipEmptyParts);
  QStringList out;
  // A last name without patterns is dropped; empty parts are already gone, so the closing "||"
  // adds no pair.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString& name = parts[i];
    const QString& patterns = parts[i + 1];
    const QString shown = "(" + patterns + ")";
    out << (name.endsWith(shown) ? name : name + " " + shown);
  }
  return out.join(";;");
}

}  // namespace tarnel
