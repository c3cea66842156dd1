#include "settings/link/tools/link_texts.h"

#include <QVariant>
#include <QWidget>

#include "settings/core/strings/core_strings.h"
#include "settings/link/link_strings.h"

namespace tarnel {

QString LinkText(int id) { return QString::fromStdString(LinkString(id)); }

bool LinkTextsEnglish() { return IsEnglish(); }

void SetControlId(QWidget* widget, int id) { widget->setProperty("controlId", id); }

QWidget* FindControl(QWidget* dialog, int id) {
  for (QWidget* w : dialog->findChildren<QWidget*>())
    if (w->property("controlId").toInt() == id) return w;
  return nullptr;
}

}  // namespace tarnel
