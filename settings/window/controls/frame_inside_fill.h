#pragma once
// An area that lies inside a group box's frame, filled with the one colour
// the frame shows there over the window's background. Filled, the area is
// opaque: a change inside it (a page switch that shows or hides a scroll
// bar) repaints the area alone, not the window and the frame beneath it. A
// frame whose inside is not one colour leaves the area clear, as it was.
#include <QColor>
#include <QObject>

class QGroupBox;
class QWidget;

namespace tarnel {

class FrameInsideFill : public QObject {
 public:
  // `area` lies inside `frame`'s edges; the fill belongs to `area`.
  static void Install(QWidget* area, const QGroupBox* frame);
  // The colour inside `frame`'s edges, or an invalid colour when it is not
  // one opaque colour there.
  static QColor InsideColour(const QGroupBox& frame);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FrameInsideFill(QWidget* area, const QGroupBox* frame);
  void Update();

  QWidget* area_;
  const QGroupBox* frame_;
  QColor colour_;
};

}  // namespace tarnel
