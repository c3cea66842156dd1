/*
 * Asks which parts to send and leaves the answer in sendParameter and sendAdf. The caller sets
 * exclusive between construction and the first show, because that show presets the boxes from it.
 * From then on the click handlers keep at least one box checked, and OnOK copies the boxes into
 * the results before it closes the dialog.
 */
#include "settings/link/protocol/dialogs/dlg_refrect.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_services.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/protocol/control_bytes.h"

namespace tarnel {

CDlgRefrect::CDlgRefrect(QWidget* parent, int interfaceType)
    : QDialog(parent), interfaceType_(interfaceType) {
  parameterBox_ = new QCheckBox(this);
  parameterBox_->setProperty("controlId", 1272);
  adfBox_ = new QCheckBox(this);
  adfBox_->setProperty("controlId", 1273);
  auto* ok = new QPushButton(this);
  ok->setProperty("controlId", 1);
  ok->setText(QStringLiteral("OK"));
  ok->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(parameterBox_);
  layout->addWidget(adfBox_);
  layout->addWidget(ok);
  // clicked, unlike toggled, is not emitted by setChecked, so the handlers can correct the boxes
  // without calling each other.
  connect(parameterBox_, &QCheckBox::clicked, this, [this] { OnParameterBoxClicked(); });
  connect(adfBox_, &QCheckBox::clicked, this, [this] { OnAdfBoxClicked(); });
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
}

bool CDlgRefrect::ExclusiveNow() const {
  return interfaceType_ == kLinkBluetooth && exclusive == 1;
}

void CDlgRefrect::OnInitDialog() {
  plat::SetDialogFont(this, IsEnglish());
  parameterBox_->setText(QString::fromStdString(LoadResString(ids::kSendParameter)));
  adfBox_->setText(QString::fromStdString(LoadResString(ids::kSendAdfScript)));
  parameterBox_->setChecked(true);
  adfBox_->setChecked(!ExclusiveNow());
  setWindowTitle(QString::fromStdString(LoadResString(ids::kSendChoiceCaption)));
}

void CDlgRefrect::showEvent(QShowEvent* event) {
  // Only the first show presets the boxes; showing the dialog again keeps the user's choice.
  if (!initialised_) {
    initialised_ = true;
    OnInitDialog();
  }
  parameterBox_->setEnabled(true);
  adfBox_->setEnabled(true);
  QDialog::showEvent(event);
}

void CDlgRefrect::OnBoxClicked(QCheckBox* clicked, QCheckBox* other) {
  if (ExclusiveNow()) {
    // Clicking ADF while parameters are checked moves the mark to ADF; clicking the checked box
    // again just checks it again, so one box stays chosen.
    other->setChecked(false);
    clicked->setChecked(true);
  } else if (!parameterBox_->isChecked() && !adfBox_->isChecked()) {
    clicked->setChecked(true);  // at least one part is always sent
  }
}

void CDlgRefrect::OnParameterBoxClicked() { OnBoxClicked(parameterBox_, adfBox_); }
void CDlgRefrect::OnAdfBoxClicked() { OnBoxClicked(adfBox_, parameterBox_); }

void CDlgRefrect::OnOK() {
  // The results are written only here, so closing the dialog another way leaves them as they were,
  // 0 at first.
  sendParameter = parameterBox_->isChecked() ? 1 : 0;
  sendAdf = adfBox_->isChecked() ? 1 : 0;
  accept();
}

void CDlgRefrect::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    if (helpRequested) helpRequested();
    event->accept();
    return;
  }
  // Other keys go to QDialog, which handles Escape and Enter.
  QDialog::keyPressEvent(event);
}

}  // namespace tarnel
