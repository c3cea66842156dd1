#include "tests/settings/window/window_manager_boxes.h"

#include <QApplication>

namespace tarnel::testing {

plat::MsgAnswer WindowManagerBoxes::Show(const plat::MessageRequest& request) {
  if (!window) return inner_.Show(request);
  // The box takes the activation: the focused control is told it lost the
  // focus to another window.
  QApplication::setActiveWindow(nullptr);
  const plat::MsgAnswer answer = inner_.Show(request);
  // Closed: the window is activated again, and gives the focus back to its
  // own focus control, as on any activation.
  if (window) QApplication::setActiveWindow(window);
  return answer;
}

}  // namespace tarnel::testing
