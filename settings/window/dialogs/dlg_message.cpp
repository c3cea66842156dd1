#include "settings/window/dialogs/dlg_message.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/dialog_units.h"
#include "platform/qt/phrase_wrap.h"
#include "platform/qt/qt_services.h"
#include "platform/window_services.h"

namespace tarnel {

CDlgMessage::CDlgMessage(bool english, QWidget* parent) : QDialog(parent) {
  setObjectName("CDlgMessage");
  // The caption of an information box in the window's language.
  setWindowTitle(QString::fromUtf8(plat::CaptionText(
      plat::MsgKind::Information, english ? plat::Language::English : plat::Language::Japanese)));
  plat::SetDialogFont(this, english);
  const plat::DialogUnits du(font());
  resize(du.X(257), du.Y(140));
  label_ = new QLabel(this);
  label_->setObjectName("1203");
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_->setGeometry(du.Rect(14, 7, 233, 107));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName("1");
  ok->setDefault(true);
  ok->setGeometry(du.Rect(103, 119, 50, 14));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// The template's text is always replaced, by an empty one when none was set.
void CDlgMessage::showEvent(QShowEvent* event) {
  label_->setText(plat::PhraseWrapped(QString::fromStdString(text_)));
  QDialog::showEvent(event);
}

QString CDlgMessage::ShownText() const { return label_->text().remove(QChar(plat::kWordJoiner)); }

}  // namespace tarnel
