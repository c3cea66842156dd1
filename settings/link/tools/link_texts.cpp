#include "settings/link/tools/link_texts.h"

#include <QVariant>
#include <QWidget>

namespace tarnel {

void SetControlId(QWidget* widget, int id) { widget->setProperty("controlId", id); }

// A control of the dialog itself: a window it owns (its progress window)
// numbers its controls on its own.
QWidget* FindControl(QWidget* dialog, int id) {
  for (QWidget* w : dialog->findChildren<QWidget*>())
    if (w->window() == dialog->window() && w->property("controlId").toInt() == id) return w;
  return nullptr;
}

}  // namespace tarnel
