#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>

namespace plat {
namespace {

QMessageBox::Icon IconFor(const MessageRequest& r) {
  switch (r.icon) {
    case MsgIcon::Stop:
      return QMessageBox::Critical;
    case MsgIcon::Exclamation:
      return QMessageBox::Warning;
    case MsgIcon::Information:
      return QMessageBox::Information;
    case MsgIcon::Question:
      return QMessageBox::Question;
    case MsgIcon::ByKind:
      break;
  }
  switch (r.kind) {
    case MsgKind::Error:
      return QMessageBox::Critical;
    case MsgKind::Warning:
      return QMessageBox::Warning;
    case MsgKind::Information:
      return QMessageBox::Information;
    case MsgKind::Confirmation:
      return QMessageBox::Question;
  }
  return QMessageBox::Information;
}

QMessageBox::StandardButtons ButtonsFor(MsgButtons b) {
  switch (b) {
    case MsgButtons::Ok:
      return QMessageBox::Ok;
    case MsgButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

}  // namespace

MsgAnswer QtMessageBox::Show(const MessageRequest& request) {
  QMessageBox box(IconFor(request), QString::fromLatin1(CaptionText(request.kind)),
                  QString::fromUtf8(request.text), ButtonsFor(request.buttons), parent_.data());
  switch (box.exec()) {
    case QMessageBox::Ok:
      return MsgAnswer::Ok;
    case QMessageBox::Yes:
      return MsgAnswer::Yes;
    case QMessageBox::No:
      return MsgAnswer::No;
    default:
      return MsgAnswer::Cancel;
  }
}

void QtPump::PumpOne() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

QFont DialogFont(bool english) {
  if (english) return QFont(QStringLiteral("Arial"), 9);
  // Any installed Japanese UI face (Noto Sans CJK JP on Debian).
  static const QString japaneseFace = [] {
    const QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
    for (const QString& preferred : {QStringLiteral("Noto Sans CJK JP"),
                                     QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic")})
      if (families.contains(preferred)) return preferred;
    return families.isEmpty() ? QStringLiteral("Sans Serif") : families.first();
  }();
  return QFont(japaneseFace, 9);
}

void SetDialogFont(QWidget* widget, bool english) {
  if (widget) widget->setFont(DialogFont(english));
}

}  // namespace plat
