/*
 * Paints a label's text and background itself, so that both colours come from its own fields.
 */
#include "settings/window/controls/static_ex.h"

#include <QPainter>

namespace tarnel {

// The palette is read once, here; a later palette change does not reach the two colours, but
// SetColors does.
CStaticEx::CStaticEx(QWidget* parent)
    : QLabel(parent),
      text_(palette().color(QPalette::ButtonText)),
      background_(palette().color(QPalette::Button)) {}

void CStaticEx::SetColors(const QColor& text, const QColor& background) {
  text_ = text;
  background_ = background;
  update();
}

void CStaticEx::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (opaque_) p.fillRect(rect(), background_);
  p.setFont(font());
  p.setPen(text_);
  int flags = alignment();
  if (wordWrap()) flags |= Qt::TextWordWrap;
  p.drawText(contentsRect(), flags, text());
}

}  // namespace tarnel
