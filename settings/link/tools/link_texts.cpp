#include "settings/link/tools/link_texts.h"

#include <QVariant>
#include <QWidget>

#include "settings/link/link_strings.h"
#ifdef TARNEL_LINK_CORE_STRINGS
#include "settings/core/strings/core_strings.h"
#endif

namespace tarnel {

QString LinkText(int id) {
#ifdef TARNEL_LINK_CORE_STRINGS
  std::string text = LoadResString(id);
  if (text.empty()) text = LinkStringTable().Load(id, CurrentLanguage());
#else
  std::string text = LinkString(id);
#endif
  return QString::fromStdString(text);
}

bool LinkTextsEnglish() {
#ifdef TARNEL_LINK_CORE_STRINGS
  return CurrentLanguage() == plat::Language::English;
#else
  return LinkLanguage() == plat::Language::English;
#endif
}

void SetControlId(QWidget* widget, int id) { widget->setProperty("controlId", id); }

QWidget* FindControl(QWidget* dialog, int id) {
  for (QWidget* w : dialog->findChildren<QWidget*>())
    if (w->property("controlId").toInt() == id) return w;
  return nullptr;
}

}  // namespace tarnel
