#include "launcher/dlg_splash.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimerEvent>

#include "platform/qt/qt_services.h"

namespace launch {
namespace {

constexpr QSize kPictureSize(520, 361);
constexpr QSize kWindowSize(406, 300);

// The pictures are drawn rather than shipped: the product name over a
// gradient with a code-like mark; the standard one adds the maker's mark.
QPixmap DrawPicture(bool withMaker) {
  QPixmap pix(kPictureSize);
  QPainter p(&pix);
  QLinearGradient g(0, 0, 0, kPictureSize.height());
  g.setColorAt(0, QColor(18, 52, 96));
  g.setColorAt(1, QColor(70, 130, 180));
  p.fillRect(pix.rect(), g);
  p.setPen(Qt::white);
  QFont title(QStringLiteral("Arial"), 26, QFont::Bold);
  p.setFont(title);
  p.drawText(QRect(24, 60, 360, 50), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Quorell 2D"));
  p.setFont(QFont(QStringLiteral("Arial"), 10));
  p.drawText(QRect(26, 110, 360, 20), Qt::AlignLeft,
             QStringLiteral("2D code reader configuration"));
  if (withMaker) {
    p.setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    p.drawText(QRect(24, 20, 300, 24), Qt::AlignLeft, QStringLiteral("KARVO PELM"));
  }
  // A square mark in the manner of a 2D code: three finder squares.
  const QRect code(290, 140, 90, 90);
  p.fillRect(code, Qt::white);
  for (QPoint o : {code.topLeft(), QPoint(code.right() - 29, code.top()),
                   QPoint(code.left(), code.bottom() - 29)}) {
    p.fillRect(QRect(o + QPoint(2, 2), QSize(26, 26)), Qt::black);
    p.fillRect(QRect(o + QPoint(6, 6), QSize(18, 18)), Qt::white);
    p.fillRect(QRect(o + QPoint(10, 10), QSize(10, 10)), Qt::black);
  }
  return pix;
}

QLabel* MakeText(QWidget* parent, const char* name, const QString& text, QRect geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(geometry);
  label->setAutoFillBackground(true);
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(pal);
  return label;
}

}  // namespace

CDlgSplash::CDlgSplash(bool english, bool neutralPicture, QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("CDlgSplash"));
  setFixedSize(kWindowSize);
  standardPicture_ = new QLabel(this);
  standardPicture_->setObjectName(QStringLiteral("standardPicture"));
  standardPicture_->setPixmap(DrawPicture(true));
  standardPicture_->setGeometry(QRect(QPoint(0, 0), kPictureSize));
  standardPicture_->installEventFilter(this);
  neutralPicture_ = new QLabel(this);
  neutralPicture_->setObjectName(QStringLiteral("neutralPicture"));
  neutralPicture_->setPixmap(DrawPicture(false));
  neutralPicture_->setGeometry(QRect(QPoint(0, 0), kPictureSize));
  standardPicture_->setVisible(!neutralPicture);
  neutralPicture_->setVisible(neutralPicture);
  plat::SetDialogFont(this, english);
  // Three text lines of the dialog font's height, the last one ending above
  // the window's lower edge.
  const int line = fontMetrics().height() + 2;
  const int top = kWindowSize.height() - 8 - 3 * (line + 2);
  MakeText(this, "versionText", QLatin1String(kVersionText), QRect(24, top, 200, line));
  MakeText(this, "noticeText", QStringLiteral("Copyright KARVO PELM. All rights reserved."),
           QRect(24, top + line + 2, 300, line));
  // The third line has nothing to say on the start-up splash: a white box
  // without a text would stand there empty, so it shows only with one.
  QLabel* extra =
      MakeText(this, "extraText", QString(), QRect(24, top + 2 * (line + 2), 300, line));
  extra->setVisible(!extra->text().isEmpty());
}

bool CDlgSplash::ShowsNeutralPicture() const { return !neutralPicture_->isHidden(); }

void CDlgSplash::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (startUp_) {
    startUp_ = false;
    timerId_ = startTimer(intervalMs_, Qt::PreciseTimer);
  }
}

void CDlgSplash::timerEvent(QTimerEvent* event) {
  if (event->timerId() != timerId_) return;
  killTimer(timerId_);
  timerId_ = 0;
  accept();
}

bool CDlgSplash::eventFilter(QObject* watched, QEvent* event) {
  if (watched == standardPicture_ && event->type() == QEvent::MouseButtonPress) {
    accept();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void CDlgSplash::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) return;  // no help here
  QDialog::keyPressEvent(event);
}

}  // namespace launch
