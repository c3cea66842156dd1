#include "settings/pages/framework/scroll_bar_picture_style.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionSlider>

namespace tarnel {
namespace {

constexpr size_t kPictures = 16;  // a few bars, each in a few positions

// Everything the bar's look depends on.
std::vector<qint64> LookOf(const QStyleOptionSlider& o, const QPainter& painter) {
  return {o.rect.width(),
          o.rect.height(),
          static_cast<qint64>(o.state),
          static_cast<qint64>(o.subControls),
          static_cast<qint64>(o.activeSubControls),
          o.orientation,
          o.minimum,
          o.maximum,
          o.sliderPosition,
          o.sliderValue,
          o.pageStep,
          o.singleStep,
          o.upsideDown,
          o.direction,
          static_cast<qint64>(o.palette.cacheKey()),
          static_cast<qint64>(painter.device()->devicePixelRatio() * 100)};
}

}  // namespace

ScrollBarPictureStyle* ScrollBarPictureStyle::Shared() {
  // The application owns the style: a new application makes a new one.
  static QPointer<ScrollBarPictureStyle> style;
  if (!style) {
    style = new ScrollBarPictureStyle;
    style->setParent(qApp);
  }
  return style;
}

void ScrollBarPictureStyle::drawComplexControl(ComplexControl control,
                                               const QStyleOptionComplex* option, QPainter* painter,
                                               const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  const qreal ratio = painter->device()->devicePixelRatio();
  // Only a plain bar on a plain painter: anything else is drawn as before.
  if (control != CC_ScrollBar || !bar || bar->rect.isEmpty() ||
      painter->transform().type() > QTransform::TxTranslate || ratio != 1 ||
      styleHint(SH_ScrollBar_Transient, option, widget))
    return QProxyStyle::drawComplexControl(control, option, painter, widget);
  const std::vector<qint64> look = LookOf(*bar, *painter);
  auto it = pictures_.begin();
  while (it != pictures_.end() && it->first != look) ++it;
  if (it == pictures_.end()) {
    // Drawn once onto a clear picture.
    QImage picture(bar->rect.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
      QPainter p(&picture);
      p.setFont(painter->font());
      p.setRenderHints(painter->renderHints());
      QStyleOptionSlider moved(*bar);
      moved.rect.moveTo(0, 0);
      QProxyStyle::drawComplexControl(control, &moved, &p, widget);
    }
    bool opaque = true;
    for (int y = 0; y < picture.height() && opaque; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
      for (int x = 0; x < picture.width(); ++x)
        if (qAlpha(line[x]) != 255) {
          opaque = false;
          break;
        }
    }
    // A look that leaves the bar partly clear is drawn as before each time.
    pictures_.emplace_front(look,
                            opaque ? picture.convertToFormat(QImage::Format_RGB32) : QImage());
    if (pictures_.size() > kPictures) pictures_.pop_back();
    it = pictures_.begin();
  } else if (it != pictures_.begin()) {
    pictures_.splice(pictures_.begin(), pictures_, it);
    it = pictures_.begin();
  }
  if (it->second.isNull()) return QProxyStyle::drawComplexControl(control, option, painter, widget);
  painter->drawImage(bar->rect.topLeft(), it->second);
}

}  // namespace tarnel
