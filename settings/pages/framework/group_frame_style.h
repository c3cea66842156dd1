#pragma once
// The look of the pages' group boxes: a thin rounded frame whose top edge
// runs through the middle of the title line, the title on the frame line.
// One shared style object per frame geometry draws it; a style sheet on
// every group box looked the same but cost about a tenth of a millisecond
// per box on each page's first visit.
#include <QProxyStyle>

namespace tarnel {

class GroupFrameStyle : public QProxyStyle {
 public:
  // The style of frames whose top edge lies `titleTop` pixels below the
  // box's top and whose title starts `titleLeft` pixels from its left; made
  // once per pair and owned by the application.
  static GroupFrameStyle* For(int titleTop, int titleLeft);

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;

 private:
  GroupFrameStyle(int titleTop, int titleLeft);
  int titleTop_, titleLeft_;
};

}  // namespace tarnel
