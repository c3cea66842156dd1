/*
 * Shows a text about the reader in a box with an OK button. SetScannerInfo replaces the whole
 * text, so it has to come before the AppendInfoLine calls. The label receives the text only when
 * the dialog is shown.
 */
#include "settings/link/protocol/dialogs/dlg_scanner_info.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_services.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/protocol/scanner_info_text.h"

namespace tarnel {

CDlgScannerInfo::CDlgScannerInfo(QWidget* parent) : QDialog(parent) {
  info_ = new QLabel(this);
  info_->setProperty("controlId", 1225);
  // Plain text keeps characters such as "<" in a reported value from being taken as markup.
  info_->setTextFormat(Qt::PlainText);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setProperty("controlId", 1);
  ok->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(info_);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  plat::SetDialogFont(this, IsEnglish());
  setWindowTitle(QString::fromStdString(LoadResString(ids::kScannerInfoCaption)));
}

void CDlgScannerInfo::SetScannerInfo(const ScannerInfo& row) {
  infoText_ = BuildScannerInfoText(row);
}

void CDlgScannerInfo::AppendInfoLine(const std::string& line) {
  // The qualified name reaches the free function; without it the member would be found and the
  // call would not compile.
  tarnel::AppendInfoLine(infoText_, line);
}

void CDlgScannerInfo::showEvent(QShowEvent* event) {
  info_->setText(QString::fromStdString(infoText_));
  QDialog::showEvent(event);
}

void CDlgScannerInfo::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    if (helpRequested) helpRequested();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace tarnel
