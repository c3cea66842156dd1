#pragma once
// The dialog control ids the link's widgets carry; their texts come from the
// library's string table (res_qstring.h, link_ids.h).
#include <QWidget>

#include "settings/core/qt/res_qstring.h"
#include "settings/core/strings/link_ids.h"

namespace tarnel {

// Widgets carry their control id in the property "controlId".
void SetControlId(QWidget* widget, int id);
QWidget* FindControl(QWidget* dialog, int id);
template <typename T>
T* Control(QWidget* dialog, int id) {
  return qobject_cast<T*>(FindControl(dialog, id));
}

}  // namespace tarnel
