#include "settings/window/controls/frame_inside_fill.h"

#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace tarnel {
namespace {

constexpr int kSample = 64;  // the sample frame's side
constexpr int kEdge = 16;    // what lies nearer its edges is not its inside

}  // namespace

FrameInsideFill::FrameInsideFill(QWidget* area, const QGroupBox* frame)
    : QObject(area), area_(area), frame_(frame) {}

void FrameInsideFill::Install(QWidget* area, const QGroupBox* frame) {
  auto* fill = new FrameInsideFill(area, frame);
  area->installEventFilter(fill);
  fill->Update();
}

QColor FrameInsideFill::InsideColour(const QGroupBox& frame) {
  // A small frame of the same style, palette and font, drawn as a window
  // over its background.
  QGroupBox sample;
  sample.setStyle(frame.style());
  sample.setPalette(frame.palette());
  sample.setFont(frame.font());
  sample.resize(kSample, kSample);
  QImage image(sample.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  sample.render(&image);
  const QRgb inside = image.pixel(kEdge, kEdge);
  if (qAlpha(inside) != 255) return {};
  for (int y = kEdge; y < kSample - kEdge; ++y)
    for (int x = kEdge; x < kSample - kEdge; ++x)
      if (image.pixel(x, y) != inside) return {};
  return QColor::fromRgb(inside);
}

void FrameInsideFill::Update() {
  colour_ = InsideColour(*frame_);
  // Opaque only while filled: nothing beneath it is painted then.
  area_->setAttribute(Qt::WA_OpaquePaintEvent, colour_.isValid());
  area_->update();
}

bool FrameInsideFill::eventFilter(QObject* watched, QEvent* event) {
  if (watched != area_) return false;
  switch (event->type()) {
    case QEvent::Paint:
      if (colour_.isValid()) {
        QPainter painter(area_);
        painter.fillRect(static_cast<QPaintEvent*>(event)->rect(), colour_);
      }
      break;
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
      Update();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace tarnel
