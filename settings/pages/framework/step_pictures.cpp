/*
 * Fetches a numbered picture at its control's size, or draws a plain frame when none comes back.
 */
#include "settings/pages/framework/step_pictures.h"

#include <QPainter>

#include "data/pictures/library_pictures.h"

namespace tarnel {

QPixmap StepPicture(int bitmap, QSize size, const QPalette& palette) {
  // A null pixmap cannot be painted on.
  const QSize shown = size.isEmpty() ? QSize(1, 1) : size;
  QPixmap picture = pictures::SheetPicture(bitmap, shown, pictures::PaletteFor(palette));
  if (!picture.isNull()) return picture;
  QPixmap frame(shown);
  frame.fill(Qt::transparent);
  QPainter p(&frame);
  p.setPen(palette.color(QPalette::WindowText));
  // drawRect's outline reaches one pixel past the size given.
  p.drawRect(frame.rect().adjusted(0, 0, -1, -1));
  return frame;
}

}  // namespace tarnel
