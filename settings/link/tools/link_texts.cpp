#include "settings/link/tools/link_texts.h"

#include <QVariant>
#include <QWidget>

namespace tarnel {

void SetControlId(QWidget* widget, int id) { widget->setProperty("controlId", id); }

QWidget* FindControl(QWidget* dialog, int id) {
  for (QWidget* w : dialog->findChildren<QWidget*>())
    if (w->property("controlId").toInt() == id) return w;
  return nullptr;
}

}  // namespace tarnel
