#pragma once
// Message boxes as a window manager shows them over the window: the box's
// window becomes the active one, so the control holding the focus loses it;
// once the box is closed the window is the active one again, and the focus
// goes back to the control the window last gave it (the list the user chose
// in, or wherever the window moved it meanwhile). Offscreen no window
// manager does this, so the boxes do it themselves.
#include <QPointer>
#include <QWidget>

#include "platform/window_services.h"

namespace tarnel::testing {

class WindowManagerBoxes : public plat::IMessageBox {
 public:
  explicit WindowManagerBoxes(plat::IMessageBox& inner) : inner_(inner) {}
  using plat::IMessageBox::Show;
  plat::MsgAnswer Show(const plat::MessageRequest& request) override;

  // The window the boxes come over; while null the focus stays as it is.
  QPointer<QWidget> window;

 private:
  plat::IMessageBox& inner_;
};

}  // namespace tarnel::testing
