// Answers the character picker as a user does: as soon as it shows, its
// boxes are cleared, the first ones get the characters and OK is pressed.
#pragma once

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <string>

#include "settings/window/pickers/char_grid.h"
#include "settings/window/pickers/select_ascii.h"

namespace tarnel::testing {

class PickerAnswer {
 public:
  explicit PickerAnswer(char c) : PickerAnswer(std::string(1, c)) {}
  explicit PickerAnswer(const std::string& text) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [text] {
      auto* d = qobject_cast<CSelectAscii*>(QApplication::activeModalWidget());
      if (!d) return;
      d->OnClear();
      for (size_t i = 0; i < text.size(); ++i) {
        QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(d->Box(static_cast<int>(i)), &focus);
        const int c = static_cast<unsigned char>(text[i]);
        d->BasicTable()->PickAt(c / 16 + 1, c % 16 + 1);
      }
      d->OnOK();
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

}  // namespace tarnel::testing
