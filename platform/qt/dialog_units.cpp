/*
 * Stretches text labels that are too low for their text and pushes the controls beneath them down,
 * taking the window's direct child widgets from top to bottom.
 */
#include "platform/qt/dialog_units.h"

#include <QLabel>
#include <algorithm>
#include <vector>

namespace plat {

void GrowLabelsToTheirTexts(QWidget* window) {
  std::vector<QWidget*> kids;
  for (QObject* o : window->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) kids.push_back(w);
  std::sort(kids.begin(), kids.end(),
            [](QWidget* a, QWidget* b) { return a->geometry().top() < b->geometry().top(); });
  int grownBy = 0;
  for (QWidget* w : kids) {
    auto* label = qobject_cast<QLabel*>(w);
    if (!label || label->text().isEmpty() || !label->pixmap().isNull()) continue;
    // Read afresh here, because a label higher up may already have moved this one.
    const QRect r = label->geometry();
    const int need =
        label->wordWrap() ? label->heightForWidth(r.width()) : label->sizeHint().height();
    if (need <= r.height()) continue;
    // A label 13 high that needs 26 gives 13; controls starting above its last row stay put.
    const int growth = need - r.height();
    label->setGeometry(r.adjusted(0, 0, 0, growth));
    for (QWidget* other : kids)
      if (other != label && other->geometry().top() >= r.bottom())
        other->move(other->x(), other->y() + growth);
    grownBy += growth;
  }
  if (grownBy) window->resize(window->width(), window->height() + grownBy);
}

}  // namespace plat
