/*
 * Draws one picture tile and reports presses on it by its id. The setters store the state, and
 * paintEvent draws frame, focus mark and picture from it, in that order. A press does not select
 * the tile: whoever receives clicked must call SetSelected.
 */
#include "modelselect/tile_widget.h"

#include <QBitmap>
#include <QFileInfo>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace msel {

CTileWidget::CTileWidget(QWidget* parent, int id) : QWidget(parent), id_(id) {
  setObjectName(QStringLiteral("tile_%1").arg(id));
  // The tile never takes the keyboard focus itself, so its focus frame is drawn from focusMark_
  // instead.
  setFocusPolicy(Qt::NoFocus);
}

void CTileWidget::SetPicture(const QString& path, bool shrinkBy5) {
  shrinkBy5_ = shrinkBy5;
  picture_ = QPixmap();
  if (!QFileInfo(path).isFile()) return;
  QPixmap pix(path);
  if (pix.isNull()) return;
  pix.setMask(pix.createMaskFromColor(Qt::white));  // white is transparent
  picture_ = pix;
  update();
}

void CTileWidget::SetSelected(bool selected) {
  if (selected_ == selected) return;
  selected_ = selected;
  update();
}

void CTileWidget::SetFocusMark(bool mark) {
  if (focusMark_ == mark) return;
  focusMark_ = mark;
  update();
}

void CTileWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect area = rect().adjusted(1, 1, 0, 0);
  // A dark desktop palette stands for the high-contrast mode: the selection
  // is marked yellow on purple there.
  const bool highContrast = palette().color(QPalette::Window).lightness() < 128;
  const QColor selectedPen = highContrast ? QColor(255, 255, 0) : QColor(0, 0, 0);
  const QColor selectedFill = highContrast ? QColor(128, 0, 128) : QColor(144, 254, 255);
  QPen pen(selected_ ? selectedPen : QColor(135, 135, 135), selected_ ? 8 : 2);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(selected_ ? selectedFill : QColor(255, 250, 250));
  // A pen is centred on the outline, so the rectangle moves in by half its width (4 for a selected
  // tile, 1 otherwise) to keep the frame inside.
  p.drawRect(area.adjusted(pen.width() / 2, pen.width() / 2, -pen.width() / 2, -pen.width() / 2));
  if (focusMark_ && selected_) {
    QStyleOptionFocusRect opt;
    opt.initFrom(this);
    opt.rect = rect().adjusted(4, 4, -4, -4);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
  }
  if (!picture_.isNull()) {
    const int shrink = shrinkBy5_ ? 5 : 0;
    // Source and target have the same size, so a large picture is cropped and not scaled down.
    p.drawPixmap(QRect(0, 0, width() - shrink, height() - shrink), picture_,
                 QRect(0, 0, width() - shrink, height() - shrink));
  }
}

void CTileWidget::mousePressEvent(QMouseEvent*) { emit clicked(id_); }
// Qt reports the second press of a quick pair as a double click, so two fast presses emit clicked
// twice.
void CTileWidget::mouseDoubleClickEvent(QMouseEvent*) { emit clicked(id_); }

}  // namespace msel
