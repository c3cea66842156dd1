#pragma once
// A framed area that paints a held picture at (1, 1), at a fixed scale or
// scaled to the frame's width, and lets its owner draw over it.
#include <QFrame>
#include <functional>

#include "settings/link/tools/image_ctrl.h"

class QPainter;

namespace tarnel {

class PictureFrame : public QFrame {
 public:
  PictureFrame(const CImageCtrl& picture, QWidget* parent);
  // 0: the picture fills the frame's width; else this scale.
  void SetScale(float scale) { scale_ = scale; }
  // Drawn after the picture, in the picture's pixels offset by (1, 1).
  void SetOverlay(std::function<void(QPainter&)> overlay) { overlay_ = std::move(overlay); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const CImageCtrl& picture_;
  float scale_ = 1.0f;
  std::function<void(QPainter&)> overlay_;
};

}  // namespace tarnel
