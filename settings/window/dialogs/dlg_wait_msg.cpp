#include "settings/window/dialogs/dlg_wait_msg.h"

#include <QLabel>

#include "platform/qt/qt_services.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/window_ids.h"

namespace tarnel {

CDlgWaitMsg::CDlgWaitMsg(bool english, QWidget* parent) : QDialog(parent) {
  setObjectName("CDlgWaitMsg");
  setWindowTitle(QStringLiteral("INFORMATION"));
  setModal(false);
  resize(287 * 3 / 2, 63 * 13 / 8);
  message_ = new QLabel(this);
  message_->setObjectName("1203");
  message_->setAlignment(Qt::AlignCenter);
  message_->setGeometry(7 * 3 / 2, 16 * 13 / 8, 273 * 3 / 2, 20 * 13 / 8);
  progress_ = new QLabel(QStringLiteral("1/1"), this);
  progress_->setObjectName("1202");
  progress_->setAlignment(Qt::AlignCenter);
  progress_->setGeometry(7 * 3 / 2, 41 * 13 / 8, 273 * 3 / 2, 15 * 13 / 8);
  plat::SetDialogFont(this, english);
  QFont base = plat::DialogFont(english);
  boldFont_ = base;
  boldFont_.setPixelSize(18);
  boldFont_.setBold(true);
  largeFont_ = base;
  largeFont_.setPixelSize(25);
  largeFont_.setBold(false);
  message_->setText(QString::fromStdString(LoadResString(10084)));
}

void CDlgWaitMsg::SetMessage(const std::string& text, bool large) {
  message_->setText(QString::fromStdString(text));
  message_->setFont(large ? largeFont_ : boldFont_);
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
