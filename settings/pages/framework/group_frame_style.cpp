#include "settings/pages/framework/group_frame_style.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QStyleOption>
#include <algorithm>
#include <map>
#include <utility>

namespace tarnel {
namespace {

constexpr int kRadius = 2;        // corner radius of the frame
constexpr int kTitlePadding = 2;  // the frame line stops this far either side of the title

// A one-pixel frame with rounded corners: straight edges filled, each corner
// an antialiased arc drawn half from either of its edges, in the order and
// with the geometry the style-sheet frame used, so that the pixels match.
void DrawFrame(QPainter& p, const QRect& rect, const QBrush& brush) {
  const QRectF r(rect);
  const qreal radius = (rect.width() < 2 * kRadius || rect.height() < 2 * kRadius) ? 0 : kRadius;
  const qreal d = 2 * radius - 1;
  const QPen pen(brush, 1, Qt::SolidLine, Qt::SquareCap);
  const qreal left = r.x(), top = r.y(), right = r.x() + r.width(), bottom = r.y() + r.height();
  auto edge = [&](qreal x1, qreal y1, qreal x2, qreal y2) {
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawRect(QRectF(x1, y1, x2 - x1, y2 - y1));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
  };
  auto arc = [&](qreal x, qreal y, int start, int span) {
    if (radius > 0) p.drawArc(QRectF(x + 0.5, y + 0.5, d, d), start * 16, span * 16);
  };
  // Bottom, right, left, top.
  edge(left + radius, bottom - 1, right - radius, bottom);
  arc(left, bottom - 2 * radius, -90, -45);
  arc(right - 2 * radius, bottom - 2 * radius, -90, 45);
  edge(right - 1, top + radius, right, bottom - radius);
  arc(right - 2 * radius, top, 45, -45);
  arc(right - 2 * radius, bottom - 2 * radius, 315, 45);
  edge(left, top + radius, left + 1, bottom - radius);
  arc(left, top, 135, 45);
  arc(left, bottom - 2 * radius, 180, 45);
  edge(left + radius, top, right - radius, top + 1);
  arc(left, top, 135, -45);
  arc(right - 2 * radius, top, 45, 45);
}

}  // namespace

GroupFrameStyle::GroupFrameStyle(int titleTop, int titleLeft)
    : titleTop_(titleTop), titleLeft_(titleLeft) {}

GroupFrameStyle* GroupFrameStyle::For(int titleTop, int titleLeft) {
  // The application owns the styles: none outlives it, and a new
  // application starts with none.
  static std::map<std::pair<int, int>, QPointer<GroupFrameStyle>> styles;
  QPointer<GroupFrameStyle>& style = styles[{titleTop, titleLeft}];
  if (!style) {
    style = new GroupFrameStyle(titleTop, titleLeft);
    style->setParent(qApp);
  }
  return style;
}

QRect GroupFrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                      SubControl sub, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !box)
    return QProxyStyle::subControlRect(control, option, sub, widget);
  const QRect& r = option->rect;
  switch (sub) {
    case SC_GroupBoxFrame:
      return r.adjusted(0, titleTop_, 0, 0);
    case SC_GroupBoxContents:
      return r.adjusted(1, titleTop_ + 1, -1, -1);
    case SC_GroupBoxLabel: {
      // As wide as the text with a space after it, and never narrower than
      // the text with its mnemonic marks; a title of two lines (a frame
      // narrower than its title) as wide as its longer line.
      const QFontMetrics& m = option->fontMetrics;
      const QStringList lines = box->text.split(QLatin1Char('\n'));
      int width = 0;
      for (const QString& line : lines)
        width = std::max({width, m.horizontalAdvance(line),
                          m.size(Qt::TextShowMnemonic, line + QLatin1Char(' ')).width()});
      return QRect(r.left() + titleLeft_ + kTitlePadding, r.top(), width,
                   m.height() * static_cast<int>(lines.size()));
    }
    default:
      return {};
  }
}

void GroupFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !box)
    return QProxyStyle::drawComplexControl(control, option, painter, widget);
  const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
  QRect label;
  QRegion lines(frame);
  if (!box->text.isEmpty()) {
    label = subControlRect(control, option, SC_GroupBoxLabel, widget);
    lines -= label.adjusted(-kTitlePadding, 0, kTitlePadding, 0);
  }
  painter->save();
  painter->setClipRegion(lines);
  painter->setRenderHint(QPainter::Antialiasing);
  DrawFrame(*painter, frame, box->palette.brush(QPalette::Mid));
  painter->restore();
  if (!box->text.isEmpty()) {
    const bool oneLine = !box->text.contains(QLatin1Char('\n'));
    drawItemText(painter, label,
                 (oneLine ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop) | Qt::TextShowMnemonic,
                 box->palette, box->state & State_Enabled, box->text, QPalette::WindowText);
  }
}

}  // namespace tarnel
