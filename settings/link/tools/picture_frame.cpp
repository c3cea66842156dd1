/*
 * Paints a picture inside a box frame and then runs the overlay with the same painter. The picture
 * is held by reference, so it must outlive the frame.
 */
#include "settings/link/tools/picture_frame.h"

#include <QPainter>

namespace tarnel {

PictureFrame::PictureFrame(const CImageCtrl& picture, QWidget* parent)
    : QFrame(parent), picture_(picture) {
  setFrameShape(QFrame::Box);
}

void PictureFrame::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (!picture_.HasPicture()) return;
  QPainter painter(this);
  // Content 300 wide and a picture 100 wide give 3.0; max(1, ...) keeps a zero width out of the
  // division.
  const float scale = scale_ > 0 ? scale_
                                 : static_cast<float>(contentsRect().width()) /
                                       static_cast<float>(std::max(1, picture_.Width()));
  picture_.DrawScaled(painter, 1, 1, picture_.Width(), picture_.Height(), 0, 0, scale);
  if (overlay_) {
    painter.translate(1, 1);
    overlay_(painter);
  }
}

}  // namespace tarnel
