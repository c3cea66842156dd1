#include "settings/window/controls/frame_band_style.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace tarnel {
namespace {

// Below the painter's threshold for sharing out the rows of one fill.
constexpr int kBandRows = 80;

}  // namespace

FrameBandStyle* FrameBandStyle::Shared() {
  // The application owns the style: a new application makes a new one.
  static QPointer<FrameBandStyle> style;
  if (!style) {
    style = new FrameBandStyle;
    style->setParent(qApp);
  }
  return style;
}

void FrameBandStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
  const QRect& r = option->rect;
  if (element != PE_FrameGroupBox || r.height() <= kBandRows ||
      painter->transform().type() > QTransform::TxTranslate)
    return QProxyStyle::drawPrimitive(element, option, painter, widget);
  // Only the bands the paint reaches: each draws the whole picture anew.
  QRegion clip = painter->hasClipping() ? painter->clipRegion() : QRegion(r);
  if (const QPaintEngine* engine = painter->paintEngine();
      engine && !engine->systemClip().isEmpty())
    clip &= painter->deviceTransform().inverted().map(engine->systemClip());
  for (int top = r.top(); top <= r.bottom(); top += kBandRows) {
    const QRegion band = clip & QRect(r.left(), top, r.width(), kBandRows);
    if (band.isEmpty()) continue;
    painter->save();
    painter->setClipRegion(band);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    painter->restore();
  }
}

}  // namespace tarnel
