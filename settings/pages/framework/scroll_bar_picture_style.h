#pragma once
// The window's tall scroll bars (the page tree's, the page area's, a page's note box) drawn
// from a kept picture of each look they had lately. Drawn afresh, a bar the
// height of the window cost about a millisecond of every page switch that
// showed or moved it; the picture is the same bar, pixel for pixel.
#include <QImage>
#include <QProxyStyle>
#include <list>
#include <utility>
#include <vector>

namespace tarnel {

class ScrollBarPictureStyle : public QProxyStyle {
 public:
  // The one style of the application's window scroll bars, owned by the
  // application.
  static ScrollBarPictureStyle* Shared();

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;

 private:
  ScrollBarPictureStyle() = default;
  // The pictures, the latest first.
  mutable std::list<std::pair<std::vector<qint64>, QImage>> pictures_;
};

}  // namespace tarnel
