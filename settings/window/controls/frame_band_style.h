#pragma once
// The page frame's group-box frame drawn in bands of a few dozen rows. The
// frame is a picture stretched to the frame's size, and the painter shares
// any stretch taller than about a hundred rows among worker threads; for a
// frame the height of the window that hand-over cost more than the drawing
// (about a millisecond of every page switch). Band by band the pixels are
// the same.
#include <QProxyStyle>

namespace tarnel {

class FrameBandStyle : public QProxyStyle {
 public:
  // The one style of such frames, owned by the application.
  static FrameBandStyle* Shared();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

 private:
  FrameBandStyle() = default;
};

}  // namespace tarnel
