#pragma once
// Texts of the link's windows (the settings library's table first, then the
// link's own rows) and the dialog control ids their widgets carry.
#include <QString>
#include <QWidget>

namespace tarnel {

QString LinkText(int id);
bool LinkTextsEnglish();

// Widgets carry their control id in the property "controlId".
void SetControlId(QWidget* widget, int id);
QWidget* FindControl(QWidget* dialog, int id);
template <typename T>
T* Control(QWidget* dialog, int id) {
  return qobject_cast<T*>(FindControl(dialog, id));
}

}  // namespace tarnel
