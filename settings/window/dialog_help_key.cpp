/*
 * Filters the whole application's events and turns a plain F1 press into a call of the help
 * function when the key went to a window opened below the owner. The owner's own F1 and other keys
 * pass through.
 */
#include "settings/window/dialog_help_key.h"

#include <QApplication>
#include <QKeyEvent>

namespace tarnel {

DialogHelpKey::DialogHelpKey(QWidget* owner, std::function<void(const QWidget& dialog)> help)
    : owner_(owner), help_(std::move(help)) {
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

DialogHelpKey::~DialogHelpKey() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

// A window opened by the owner, directly or through another of its dialogs.
bool DialogHelpKey::OwnsDialog(const QWidget* window) const {
  // The guarded pointer is null once the owner is gone, and then no window counts as its dialog.
  if (!owner_ || !window || window == owner_) return false;
  for (const QWidget* w = window->parentWidget(); w; w = w->parentWidget())
    if (w == owner_) return true;
  return false;
}

bool DialogHelpKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
  // The filter also sees the press on its way to the native window object, which is no widget; it
  // passes here and is caught when it reaches the widget.
  const auto* widget = qobject_cast<const QWidget*>(watched);
  if (!widget || !OwnsDialog(widget->window())) return false;
  help_(*widget->window());
  // Taking the key stops it from going on to parent widgets, where the filter would open the help
  // again.
  return true;
}

}  // namespace tarnel
