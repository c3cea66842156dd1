#include "settings/link/tools/dlg_comm_setting.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qt/qt_services.h"
#include "settings/link/tools/link_texts.h"

namespace tarnel {
namespace {

struct RadioRow {
  int controlId;
  int textId;  // 0: the literal
  const char* literal;
};

QGroupBox* Group(QWidget* parent, int id, int textId) {
  auto* box = new QGroupBox(LinkText(textId), parent);
  SetControlId(box, id);
  return box;
}

QComboBox* Combo(QGroupBox* group, int id) {
  auto* combo = new QComboBox(group);
  SetControlId(combo, id);
  (new QVBoxLayout(group))->addWidget(combo);
  return combo;
}

// One radio per row, the row index being the mode it stands for.
QButtonGroup* Radios(QGroupBox* group, std::initializer_list<RadioRow> rows) {
  auto* buttons = new QButtonGroup(group);
  auto* layout = new QVBoxLayout(group);
  int mode = 0;
  for (const RadioRow& r : rows) {
    auto* radio = new QRadioButton(r.textId ? LinkText(r.textId) : QString(r.literal), group);
    SetControlId(radio, r.controlId);
    buttons->addButton(radio, mode++);
    layout->addWidget(radio);
  }
  return buttons;
}

void Select(QComboBox* combo, int index) {
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void Check(QButtonGroup* group, int mode) {
  if (QAbstractButton* b = group->button(mode)) {
    b->setChecked(true);
    return;
  }
  // No radio for this mode: none is checked, and OK keeps the mode.
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

}  // namespace

CDlgCommSetting::CDlgCommSetting(int interfaceType, QWidget* parent) : QDialog(parent) {
  baudGroup_ = Group(this, 1121, 10134);
  baud_ = Combo(baudGroup_, 1028);
  for (const char* b : BaudList(interfaceType)) baud_->addItem(b);
  parityGroup_ = Group(this, 1122, 10135);
  parity_ = Combo(parityGroup_, 1029);
  for (int id : {10145, 10146, 10147}) parity_->addItem(LinkText(id));
  dataGroup_ = Group(this, 1123, 10136);
  dataBits_ = Combo(dataGroup_, 1030);
  dataBits_->addItems({QStringLiteral("7"), QStringLiteral("8")});
  stopGroup_ = Group(this, 1124, 10137);
  stopBits_ = Combo(stopGroup_, 1005);
  stopBits_->addItems({QStringLiteral("1"), QStringLiteral("2")});

  QGroupBox* headerGroup = Group(this, 1119, 10334);
  header_ = Radios(headerGroup, {{1215, 10145, ""}, {1006, 10148, ""}});
  QGroupBox* terminatorGroup = Group(this, 1120, 10340);
  terminator_ = Radios(terminatorGroup, {{1216, 10396, ""},
                                         {1007, 10397, ""},
                                         {1008, 10398, ""},
                                         {1009, 10399, ""},
                                         {1010, 10145, ""}});
  QGroupBox* protocolGroup = Group(this, 1255, 10666);
  note_ = new QLabel(LinkText(10667), protocolGroup);
  note_->setWordWrap(true);
  SetControlId(note_, 1254);
  speedGroup_ = Group(this, 1247, 10703);
  speed_ = Radios(speedGroup_, {{1248, 10656, ""}, {1249, 10657, ""}});

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(LinkText(10069), QDialogButtonBox::AcceptRole);
  SetControlId(ok, 1);
  QPushButton* cancel = buttons->addButton(LinkText(10077), QDialogButtonBox::RejectRole);
  SetControlId(cancel, 2);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgCommSetting::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDlgCommSetting::reject);

  auto* lines = new QGridLayout;
  lines->addWidget(baudGroup_, 0, 0);
  lines->addWidget(parityGroup_, 0, 1);
  lines->addWidget(dataGroup_, 1, 0);
  lines->addWidget(stopGroup_, 1, 1);
  auto* protocolLayout = new QVBoxLayout(protocolGroup);
  protocolLayout->addLayout(lines);
  protocolLayout->addWidget(note_);
  auto* frames = new QHBoxLayout;
  frames->addWidget(headerGroup);
  frames->addWidget(terminatorGroup);
  protocolLayout->addLayout(frames);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(protocolGroup);
  layout->addWidget(speedGroup_);
  layout->addWidget(buttons);
  plat::SetDialogFont(this, LinkTextsEnglish());
}

void CDlgCommSetting::SetCommData(const COMM_DATA& data, int lineSettingsEditable,
                                  bool showNoneTerminator, bool firmwareMode, bool soundMode) {
  data_ = data;
  lineSettingsEditable_ = lineSettingsEditable;
  showNoneTerminator_ = showNoneTerminator;
  firmwareMode_ = firmwareMode;
  soundMode_ = soundMode;
  speed_->button(1)->setChecked(true);
}

void CDlgCommSetting::ApplyLayout() {
  const bool editable = lineSettingsEditable_ == 1;
  for (QWidget* w : {static_cast<QWidget*>(baudGroup_), static_cast<QWidget*>(parityGroup_),
                     static_cast<QWidget*>(stopGroup_)})
    w->setVisible(editable);
  const bool withDataBits = editable && (firmwareMode_ || soundMode_);
  dataGroup_->setVisible(withDataBits);
  speedGroup_->setVisible(editable && firmwareMode_);
  note_->setVisible(editable && !firmwareMode_ && !soundMode_);
  if (editable) {
    Select(baud_, data_.baudIndex);
    Select(parity_, data_.parityIndex);
    Select(stopBits_, data_.stopBitsIndex);
    if (withDataBits) Select(dataBits_, data_.dataBitsIndex);
  }
  Check(header_, data_.headerMode);
  Check(terminator_, data_.terminatorMode);
  terminator_->button(4)->setVisible(showNoneTerminator_);
  setWindowTitle(LinkText(firmwareMode_ ? 10655 : soundMode_ ? 11603 : 10658));
}

void CDlgCommSetting::showEvent(QShowEvent* event) {
  ApplyLayout();
  QDialog::showEvent(event);
}

void CDlgCommSetting::accept() {
  if (lineSettingsEditable_ == 1) {
    if (baud_->currentIndex() < 0 || parity_->currentIndex() < 0 || stopBits_->currentIndex() < 0 ||
        (firmwareMode_ && dataBits_->currentIndex() < 0))
      return;  // stays open until every shown choice is made
    data_.baudIndex = static_cast<uint8_t>(baud_->currentIndex());
    data_.stopBitsIndex = static_cast<uint8_t>(stopBits_->currentIndex());
    data_.parityIndex = static_cast<uint8_t>(parity_->currentIndex());
    if (firmwareMode_) data_.dataBitsIndex = static_cast<uint8_t>(dataBits_->currentIndex());
  }
  if (header_->checkedId() >= 0) data_.headerMode = header_->checkedId();
  if (terminator_->checkedId() >= 0) data_.terminatorMode = terminator_->checkedId();
  updateSpeed_ = speed_->checkedId() == 0 ? 0 : 1;
  QDialog::accept();
}

}  // namespace tarnel
