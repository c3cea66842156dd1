/*
 * Edits a copy of the communication settings in one dialog that serves image, firmware and sound
 * transfers. SetCommData stores the record and the mode flags, showEvent calls ApplyLayout to show
 * the groups that fit them and load the selections, and OK writes the choices back to the copy.
 * Combo positions and radio ids are the stored values themselves, so the order in which entries
 * are added must match the record's meaning.
 */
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

#include "platform/qt/phrase_wrap.h"
#include "platform/qt/qt_services.h"
#include "settings/link/tools/link_texts.h"

namespace tarnel {
namespace {

struct RadioRow {
  int controlId;
  int textId;  // 0: the literal
  const char* literal;
};

// The new box belongs to the given parent until a layout moves it under another widget.
QGroupBox* Group(QWidget* parent, int id, int textId) {
  auto* box = new QGroupBox(LoadResQString(textId), parent);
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
    // The literal is used as the label only when textId is 0.
    auto* radio = new QRadioButton(r.textId ? LoadResQString(r.textId) : QString(r.literal), group);
    SetControlId(radio, r.controlId);
    // The explicit id is what Check looks up and accept reads back through checkedId, so
    // reordering the rows changes the stored modes.
    buttons->addButton(radio, mode++);
    layout->addWidget(radio);
  }
  return buttons;
}

// An index outside the list leaves the combo without a selection. For a line setting that accept
// requires, such as the baud rate, OK then does nothing until the user picks an entry.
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
  // An exclusive group refuses to uncheck its checked button, so exclusivity is off for the length
  // of this loop. Afterwards checkedId returns -1, which accept takes as no choice.
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

}  // namespace

CDlgCommSetting::CDlgCommSetting(int interfaceType, QWidget* parent) : QDialog(parent) {
  baudGroup_ = Group(this, 1121, ids::kTransmissionSpeed);
  baud_ = Combo(baudGroup_, 1028);
  // The entries depend on the interface type, so a stored baud index is meaningful only together
  // with the type it was chosen for.
  for (const char* b : BaudList(interfaceType)) baud_->addItem(b);
  parityGroup_ = Group(this, 1122, ids::kParity);
  parity_ = Combo(parityGroup_, 1029);
  for (int id : {ids::kNone, ids::kParityEven, ids::kParityOdd})
    parity_->addItem(LoadResQString(id));
  dataGroup_ = Group(this, 1123, ids::kDataBit);
  dataBits_ = Combo(dataGroup_, 1030);
  dataBits_->addItems({QStringLiteral("7"), QStringLiteral("8")});
  stopGroup_ = Group(this, 1124, ids::kStopBit);
  stopBits_ = Combo(stopGroup_, 1005);
  stopBits_->addItems({QStringLiteral("1"), QStringLiteral("2")});

  QGroupBox* headerGroup = Group(this, 1119, ids::kHeader);
  header_ = Radios(headerGroup, {{1215, ids::kNone, ""}, {1006, ids::kStx, ""}});
  QGroupBox* terminatorGroup = Group(this, 1120, ids::kTerminator);
  // The rows give the terminator modes 0 ETX, 1 CR, 2 LF, 3 CR LF and 4 none; ApplyLayout
  // addresses the last one by its number.
  terminator_ = Radios(terminatorGroup, {{1216, ids::kEtx, ""},
                                         {1007, ids::kCr, ""},
                                         {1008, ids::kLf, ""},
                                         {1009, ids::kCrLf, ""},
                                         {1010, ids::kNone, ""}});
  QGroupBox* protocolGroup = Group(this, 1255, ids::kScannerProtocol);
  note_ = new QLabel(plat::PhraseWrapped(LoadResQString(ids::kEightBitNote)), protocolGroup);
  note_->setWordWrap(true);
  SetControlId(note_, 1254);
  speedGroup_ = Group(this, 1247, ids::kFirmwareSpeed);
  speed_ =
      Radios(speedGroup_, {{1248, ids::kProtocolNormal, ""}, {1249, ids::kProtocolHighSpeed, ""}});

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(LoadResQString(ids::kOk), QDialogButtonBox::AcceptRole);
  SetControlId(ok, 1);
  QPushButton* cancel =
      buttons->addButton(LoadResQString(ids::kCancel), QDialogButtonBox::RejectRole);
  SetControlId(cancel, 2);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgCommSetting::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDlgCommSetting::reject);

  // The four line groups were created as children of the dialog; adding this grid to the protocol
  // group's layout makes them children of that group.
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
  plat::SetDialogFont(this, IsEnglish());
}

// Call this before the dialog is shown, since the selections and visibility are set in showEvent.
// Only the value 1 of lineSettingsEditable opens the line settings for editing; any other value
// hides them and accept leaves their indexes alone.
void CDlgCommSetting::SetCommData(const COMM_DATA& data, int lineSettingsEditable,
                                  bool showNoneTerminator, bool firmwareMode, bool soundMode) {
  data_ = data;
  lineSettingsEditable_ = lineSettingsEditable;
  showNoneTerminator_ = showNoneTerminator;
  firmwareMode_ = firmwareMode;
  soundMode_ = soundMode;
  // The speed is not part of the record, so each call presets high speed, id 1.
  speed_->button(1)->setChecked(true);
}

// With editable line settings, firmware mode shows the data bits and the speed group, while
// neither firmware nor sound mode shows the note instead. Without them, only the header and
// terminator choices remain under the protocol group.
void CDlgCommSetting::ApplyLayout() {
  const bool editable = lineSettingsEditable_ == 1;
  // The casts give the braced list a single element type, which the range-for needs to deduce it.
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
  // Hiding the radio does not uncheck it: a record with terminator mode 4 keeps that mode through
  // OK even when the choice is not offered.
  terminator_->button(4)->setVisible(showNoneTerminator_);
  // Firmware mode wins over sound mode when both flags are set.
  setWindowTitle(LoadResQString(firmwareMode_ ? ids::kFirmwareProtocolCaption
                                : soundMode_  ? ids::kAudioDownload
                                              : ids::kImageProtocolCaption));
}

void CDlgCommSetting::showEvent(QShowEvent* event) {
  ApplyLayout();
  QDialog::showEvent(event);
}

void CDlgCommSetting::accept() {
  if (lineSettingsEditable_ == 1) {
    // These tests come before the first assignment, so a refused OK leaves the record untouched,
    // and a missing selection's -1 is never narrowed to 255 in a uint8_t field.
    if (baud_->currentIndex() < 0 || parity_->currentIndex() < 0 || stopBits_->currentIndex() < 0 ||
        (firmwareMode_ && dataBits_->currentIndex() < 0))
      return;  // stays open until every shown choice is made
    data_.baudIndex = static_cast<uint8_t>(baud_->currentIndex());
    data_.stopBitsIndex = static_cast<uint8_t>(stopBits_->currentIndex());
    data_.parityIndex = static_cast<uint8_t>(parity_->currentIndex());
    if (firmwareMode_) data_.dataBitsIndex = static_cast<uint8_t>(dataBits_->currentIndex());
  }
  // An id of -1 means no radio is checked, as after Check met an unknown mode; the stored mode is
  // then kept.
  if (header_->checkedId() >= 0) data_.headerMode = header_->checkedId();
  if (terminator_->checkedId() >= 0) data_.terminatorMode = terminator_->checkedId();
  // Only an explicit choice of normal speed gives 0; high speed, or no checked radio, gives 1.
  updateSpeed_ = speed_->checkedId() == 0 ? 0 : 1;
  QDialog::accept();
}

}  // namespace tarnel
