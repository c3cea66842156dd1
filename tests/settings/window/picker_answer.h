// Answers the character picker as a user does: as soon as it shows, its
// boxes are cleared, the first one gets the character and OK is pressed.
#pragma once

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>

#include "settings/window/pickers/char_grid.h"
#include "settings/window/pickers/select_ascii.h"

namespace tarnel::testing {

class PickerAnswer {
 public:
  explicit PickerAnswer(char c) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [c] {
      auto* d = qobject_cast<CSelectAscii*>(QApplication::activeModalWidget());
      if (!d) return;
      d->OnClear();
      QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
      QApplication::sendEvent(d->Box(0), &focus);
      d->BasicTable()->PickAt(c / 16 + 1, c % 16 + 1);
      d->OnOK();
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

}  // namespace tarnel::testing
