#pragma once
// The string table's text as a QString, for the windows.
#include <QString>

#include "settings/core/strings/core_strings.h"

namespace tarnel {

inline QString LoadResQString(int id) { return QString::fromStdString(LoadResString(id)); }

}  // namespace tarnel
