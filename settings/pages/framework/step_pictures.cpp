#include "settings/pages/framework/step_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace tarnel {
namespace {

const QColor kInk(60, 60, 70);
const QColor kBody(200, 205, 215);
const QColor kLed(240, 150, 30);

// A hand-held reader: head, grip and the reading light.
void DrawReader(QPainter& p, QRectF r) {
  const QRectF head(r.left(), r.top() + r.height() * 0.15, r.width() * 0.55, r.height() * 0.3);
  const QRectF grip(r.left() + r.width() * 0.3, head.bottom() - 2, r.width() * 0.18,
                    r.height() * 0.5);
  p.setBrush(kBody);
  p.drawRoundedRect(grip, 3, 3);
  p.drawRoundedRect(head, 4, 4);
  p.setPen(QPen(QColor(220, 40, 40), 1.5));
  p.drawLine(QPointF(head.right(), head.center().y()), QPointF(r.right(), r.top()));
  p.drawLine(QPointF(head.right(), head.center().y()), QPointF(r.right(), head.bottom() + 4));
  p.setPen(kInk);
}

// The adapter: a box with its LED and SETUP button.
void DrawAdapter(QPainter& p, QRectF r) {
  const QRectF box =
      r.adjusted(r.width() * 0.15, r.height() * 0.3, -r.width() * 0.15, -r.height() * 0.15);
  p.setBrush(kBody);
  p.drawRoundedRect(box, 5, 5);
  p.setBrush(kLed);
  p.drawEllipse(QPointF(box.left() + box.width() * 0.25, box.center().y()), 3, 3);
  p.setBrush(kInk);
  p.drawRect(QRectF(box.left() + box.width() * 0.55, box.center().y() - 3, box.width() * 0.3, 6));
}

// The barcode on the adapter's back.
void DrawBarcode(QPainter& p, QRectF r) {
  const QRectF area =
      r.adjusted(r.width() * 0.1, r.height() * 0.2, -r.width() * 0.1, -r.height() * 0.2);
  static const int kWidths[] = {2, 1, 1, 3, 1, 2, 2, 1, 3, 1, 1, 2, 1, 3, 2, 1};
  double x = area.left();
  bool bar = true;
  const double unit = area.width() / 30.0;
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  for (int w : kWidths) {
    if (bar) p.drawRect(QRectF(x, area.top(), w * unit, area.height()));
    x += w * unit;
    bar = !bar;
  }
  p.setPen(kInk);
}

void DrawArrow(QPainter& p, QRectF r) {
  QPainterPath path;
  const double y = r.center().y(), h = r.height() * 0.3;
  path.moveTo(r.left(), y - h / 2);
  path.lineTo(r.center().x(), y - h / 2);
  path.lineTo(r.center().x(), y - h);
  path.lineTo(r.right(), y);
  path.lineTo(r.center().x(), y + h);
  path.lineTo(r.center().x(), y + h / 2);
  path.lineTo(r.left(), y + h / 2);
  path.closeSubpath();
  p.setBrush(QColor(90, 120, 180));
  p.drawPath(path);
}

}  // namespace

QPixmap StepPicture(int bitmap, QSize size) {
  QPixmap pixmap(size.isEmpty() ? QSize(1, 1) : size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(kInk);
  const QRectF r = QRectF(pixmap.rect()).adjusted(1, 1, -1, -1);
  switch (bitmap) {
    case kPictureReader:
    case kPictureReaderAlone:
      DrawReader(p, r);
      break;
    case kPictureAdapter:
    case kPictureAdapterAlone:
      DrawAdapter(p, r);
      break;
    case kPictureBarcode:
      DrawBarcode(p, r);
      break;
    case kPictureConnected:
      DrawReader(p, QRectF(r.left(), r.top(), r.width() / 2, r.height()));
      DrawAdapter(p, QRectF(r.center().x(), r.top(), r.width() / 2, r.height()));
      break;
    case kPictureArrow:
      DrawArrow(p, r);
      break;
    default:
      p.setBrush(Qt::NoBrush);
      p.drawRect(r);
      break;
  }
  return pixmap;
}

}  // namespace tarnel
