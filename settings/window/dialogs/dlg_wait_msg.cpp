#include "settings/window/dialogs/dlg_wait_msg.h"

#include <QLabel>
#include <algorithm>

#include "platform/qt/dialog_units.h"
#include "platform/qt/qt_services.h"
#include "platform/window_services.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/window_ids.h"

namespace tarnel {

CDlgWaitMsg::CDlgWaitMsg(bool english, QWidget* parent) : QDialog(parent) {
  setObjectName("CDlgWaitMsg");
  // The caption of an information box in the window's language.
  setWindowTitle(QString::fromUtf8(plat::CaptionText(
      plat::MsgKind::Information, english ? plat::Language::English : plat::Language::Japanese)));
  setModal(false);
  plat::SetDialogFont(this, english);
  message_ = new QLabel(this);
  message_->setObjectName("1203");
  message_->setAlignment(Qt::AlignCenter);
  progress_ = new QLabel(QStringLiteral("1/1"), this);
  progress_->setObjectName("1202");
  progress_->setAlignment(Qt::AlignCenter);
  QFont base = plat::DialogFont(english);
  boldFont_ = base;
  boldFont_.setPixelSize(18);
  boldFont_.setBold(true);
  largeFont_ = base;
  largeFont_.setPixelSize(25);
  largeFont_.setBold(false);
  message_->setText(QString::fromStdString(LoadResString(10084)));
  Arrange();
}

// The message takes the height its text needs in its font (never less than
// its place in the template); the counter and the window follow it.
void CDlgWaitMsg::Arrange() {
  const plat::DialogUnits du(font());
  QRect message = du.Rect(7, 16, 273, 20);
  message.setHeight(std::max(message.height(), message_->heightForWidth(message.width())));
  message_->setGeometry(message);
  const int below = message.bottom() + 1 - du.Y(36);
  progress_->setGeometry(du.Rect(7, 41, 273, 15).translated(0, std::max(0, below)));
  resize(du.X(287), progress_->geometry().bottom() + 1 + du.Y(7));
}

void CDlgWaitMsg::SetMessage(const std::string& text, bool large) {
  message_->setText(QString::fromStdString(text));
  message_->setFont(large ? largeFont_ : boldFont_);
  Arrange();
  RepaintNow();
}

void CDlgWaitMsg::SetProgress(int done, int total) {
  progress_->setText(QStringLiteral("%1/%2").arg(done).arg(total));
  RepaintNow();
}

void CDlgWaitMsg::ShowProgress(bool show) { progress_->setVisible(show); }

QString CDlgWaitMsg::MessageText() const { return message_->text(); }
QString CDlgWaitMsg::ProgressText() const { return progress_->text(); }

// The caller keeps the event loop busy, so the texts are drawn at once.
void CDlgWaitMsg::RepaintNow() {
  if (visibleFlag_) repaint();
}

void CDlgWaitMsg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  visibleFlag_ = true;
}

void CDlgWaitMsg::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  visibleFlag_ = false;
}

}  // namespace tarnel
