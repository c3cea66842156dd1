/*
 * Edits a private copy of a Bluetooth connection's line settings in a dialog. The caller hands the
 * record in with SetCommData, showing the dialog turns its indexes into combo selections, and OK
 * turns the selections back into indexes before GetCommData hands the copy out. Widgets and copy
 * meet only in showEvent and accept, so after a cancel GetCommData still returns what was there
 * before.
 */
#include "settings/link/tools/dlg_bt_connect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_services.h"
#include "settings/link/tools/link_texts.h"

namespace tarnel {
namespace {

QComboBox* ComboInGroup(QWidget* parent, QGridLayout* grid, int row, int col, int groupId,
                        int textId, int comboId) {
  auto* group = new QGroupBox(LoadResQString(textId), parent);
  SetControlId(group, groupId);
  auto* combo = new QComboBox(group);
  SetControlId(combo, comboId);
  (new QVBoxLayout(group))->addWidget(combo);
  grid->addWidget(group, row, col);
  return combo;
}

// An index outside the list clears the selection instead of picking a wrong entry: with the two
// stop bit items, index 5 becomes -1, and Selected later hands the stored 5 back unchanged.
void Select(QComboBox* combo, int index) {
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

// A combo without a selection keeps the record's index.
uint8_t Selected(const QComboBox* combo, uint8_t previous) {
  return combo->currentIndex() >= 0 ? static_cast<uint8_t>(combo->currentIndex()) : previous;
}

}  // namespace

CDlgBtConnect::CDlgBtConnect(QWidget* parent, bool withAutoCloseChoice) : QDialog(parent) {
  setWindowTitle(LoadResQString(ids::kAdapterCommunicationSetting));
  auto* frame = new QGroupBox(LoadResQString(ids::kCommunicationSetting), this);
  SetControlId(frame, 1231);
  auto* grid = new QGridLayout(frame);
  baud_ = ComboInGroup(frame, grid, 0, 0, 1121, ids::kTransmissionSpeed, 1028);
  // The record stores positions, not speeds, so the order of this list gives baudIndex its
  // meaning.
  for (const char* b : BaudList(kInterfaceBluetooth)) baud_->addItem(b);
  parity_ = ComboInGroup(frame, grid, 0, 1, 1122, ids::kParity, 1029);
  // The order fixes the stored parity index: 0 none, 1 even, 2 odd.
  for (int id : {ids::kNone, ids::kParityEven, ids::kParityOdd})
    parity_->addItem(LoadResQString(id));
  dataBits_ = ComboInGroup(frame, grid, 1, 0, 1123, ids::kDataBit, 1030);
  dataBits_->addItems({QStringLiteral("7"), QStringLiteral("8")});
  stopBits_ = ComboInGroup(frame, grid, 1, 1, 1124, ids::kStopBit, 1005);
  stopBits_->addItems({QStringLiteral("1"), QStringLiteral("2")});

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  // Without the choice adapter_ stays null; showEvent and accept test for that, and the flag given
  // to SetCommData comes back from GetCommData unchanged.
  if (withAutoCloseChoice) {
    adapter_ = new QCheckBox(LoadResQString(ids::kConnectingToAdapter), this);
    SetControlId(adapter_, 1014);
    layout->addWidget(adapter_);
  }
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(LoadResQString(ids::kOk), QDialogButtonBox::AcceptRole);
  SetControlId(ok, 1);
  QPushButton* cancel =
      buttons->addButton(LoadResQString(ids::kCancel), QDialogButtonBox::RejectRole);
  SetControlId(cancel, 2);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgBtConnect::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDlgBtConnect::reject);
  layout->addWidget(buttons);
  plat::SetDialogFont(this, IsEnglish());
}

// Only stores the values; the combos take them over at the next showEvent, so call this before
// showing the dialog.
void CDlgBtConnect::SetCommData(const COMM_DATA& record, bool connectingToAdapterSeries) {
  record_ = record;
  adapterSeries_ = connectingToAdapterSeries;
}

// The flag pointer may be null when the caller has no use for it; the record pointer must be
// valid.
void CDlgBtConnect::GetCommData(COMM_DATA* record, bool* connectingToAdapterSeries) const {
  *record = record_;
  if (connectingToAdapterSeries) *connectingToAdapterSeries = adapterSeries_;
}

void CDlgBtConnect::showEvent(QShowEvent* event) {
  Select(baud_, record_.baudIndex);
  Select(parity_, record_.parityIndex);
  Select(dataBits_, record_.dataBitsIndex);
  Select(stopBits_, record_.stopBitsIndex);
  if (adapter_) adapter_->setChecked(adapterSeries_);
  QDialog::showEvent(event);
}

// The copy is updated before QDialog::accept closes the dialog, so a caller that sees the accepted
// result already reads the new values.
void CDlgBtConnect::accept() {
  record_.baudIndex = Selected(baud_, record_.baudIndex);
  record_.parityIndex = Selected(parity_, record_.parityIndex);
  record_.dataBitsIndex = Selected(dataBits_, record_.dataBitsIndex);
  record_.stopBitsIndex = Selected(stopBits_, record_.stopBitsIndex);
  if (adapter_) adapterSeries_ = adapter_->isChecked();
  QDialog::accept();
}

}  // namespace tarnel
