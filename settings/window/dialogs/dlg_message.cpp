#include "settings/window/dialogs/dlg_message.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/qt_services.h"

namespace tarnel {

CDlgMessage::CDlgMessage(bool english, QWidget* parent) : QDialog(parent) {
  setObjectName("CDlgMessage");
  setWindowTitle(QStringLiteral("INFORMATION"));
  resize(257 * 3 / 2, 140 * 13 / 8);
  label_ = new QLabel(this);
  label_->setObjectName("1203");
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_->setGeometry(14 * 3 / 2, 7 * 13 / 8, 233 * 3 / 2, 107 * 13 / 8);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName("1");
  ok->setDefault(true);
  ok->setGeometry(103 * 3 / 2, 119 * 13 / 8, 50 * 3 / 2, 14 * 13 / 8);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  plat::SetDialogFont(this, english);
}

// The template's text is always replaced, by an empty one when none was set.
void CDlgMessage::showEvent(QShowEvent* event) {
  label_->setText(QString::fromStdString(text_));
  QDialog::showEvent(event);
}

QString CDlgMessage::ShownText() const { return label_->text(); }

}  // namespace tarnel
