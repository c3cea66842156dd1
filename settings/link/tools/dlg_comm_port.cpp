/*
 * Asks the user for a serial port and keeps the answer as text. The constructor fills the box from
 * the caller's list, and OK copies the box's text into the name that GetPortName returns, which
 * stays empty until then.
 */
#include "settings/link/tools/dlg_comm_port.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/port_box.h"
#include "platform/qt/qt_services.h"
#include "settings/link/tools/link_texts.h"

namespace tarnel {

CDlgCommPort::CDlgCommPort(const std::vector<std::string>& ports, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(LoadResQString(ids::kPortSelection));
  auto* label = new QLabel(LoadResQString(ids::kSelectComPort), this);
  SetControlId(label, 1219);
  combo_ = plat::MakePortBox(this);
  SetControlId(combo_, 1218);
  for (const std::string& p : ports) combo_->addItem(QString::fromStdString(p));
  // Preselects the first port; an empty list leaves nothing to select.
  if (combo_->count() > 0) combo_->setCurrentIndex(0);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(LoadResQString(ids::kOk), QDialogButtonBox::AcceptRole);
  SetControlId(ok, 1);
  QPushButton* cancel =
      buttons->addButton(LoadResQString(ids::kCancel), QDialogButtonBox::RejectRole);
  SetControlId(cancel, 2);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgCommPort::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDlgCommPort::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(combo_);
  layout->addWidget(buttons);
  plat::SetDialogFont(this, IsEnglish());
}

// Trimming matters because SerialPort accepts only a path whose first character is '/', so a
// leading blank would make the open fail. The name is not checked here, and an empty box gives an
// empty name.
void CDlgCommPort::accept() {
  portName_ = combo_->currentText().trimmed().toStdString();
  QDialog::accept();
}

}  // namespace tarnel
