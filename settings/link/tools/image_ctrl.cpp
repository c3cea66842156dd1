/*
 * Keeps one image with its size and paints scaled cut-outs of it. LoadFile and Clear change the
 * image and the stored width and height together, so the three agree after either call.
 */
#include "settings/link/tools/image_ctrl.h"

#include <QPainter>

namespace tarnel {

bool CImageCtrl::LoadFile(const std::string& path) {
  QImage loaded;
  if (!loaded.load(QString::fromStdString(path)) || loaded.isNull()) return false;
  image_ = std::move(loaded);
  width_ = image_.width();
  height_ = image_.height();
  return true;
}

void CImageCtrl::Clear() {
  image_ = QImage();
  width_ = height_ = 0;
}

QRect CImageCtrl::DrawScaled(QPainter& painter, int x, int y, int sourceWidth, int sourceHeight,
                             int sourceX, int sourceY, float scale) const {
  if (image_.isNull()) return {};
  // The casts drop fractions: 101 source pixels at scale 0.5 make a target of 50.
  const QRect target(x, y, static_cast<int>(sourceWidth * scale),
                     static_cast<int>(sourceHeight * scale));
  // Nearest-pixel scaling: captured images keep their hard module edges.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(target, image_, QRect(sourceX, sourceY, sourceWidth, sourceHeight));
  return target;
}

}  // namespace tarnel
