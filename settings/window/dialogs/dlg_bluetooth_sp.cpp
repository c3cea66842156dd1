/*
 * A dialog that edits its own copy of a BluetoothBlock. SetBluetoothData stores the copy, and the
 * next show fills the controls from it and hides or greys them by the model's avail fields, the
 * connected device and the role. OnOk checks the destination and writes the controls back to the
 * copy, from which GetBluetoothData hands out the edited fields. In between, the click handlers
 * keep the destination controls in step with the role and set a note in the explanation box, whose
 * height follows its text. Label preview and printing go out through function members that may be
 * empty.
 */
#include "settings/window/dialogs/dlg_bluetooth_sp.h"

#include <QAbstractTextDocumentLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QtMath>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/qt/qt_services.h"
#include "settings/core/qt/res_qstring.h"
#include "settings/core/strings/link_ids.h"
#include "settings/core/strings/tools_ids.h"
#include "settings/link/tools/link_texts.h"
#include "settings/report/connect_label.h"
#include "settings/window/dialogs/dlg_cnnct_lbl_print.h"

namespace tarnel {
namespace {

QGroupBox* Box(QWidget* parent, int id, int textId) {
  auto* box = new QGroupBox(LoadResQString(textId), parent);
  SetControlId(box, id);
  return box;
}

// Radios in a row in `box`, numbered 0, 1, ... in `group`.
void Radios(QGroupBox* box, QButtonGroup* group,
            std::initializer_list<std::pair<int, QString>> radios) {
  auto* row = new QHBoxLayout(box);
  int index = 0;
  for (const auto& [id, text] : radios) {
    auto* radio = new QRadioButton(text, box);
    SetControlId(radio, id);
    row->addWidget(radio);
    // The position is the button's id in the group, so checkedId() is the very number the block
    // stores: of the waiting times 2, 4, 10 and 30 minutes, 10 minutes is 2.
    group->addButton(radio, index++);
  }
}

// An index without a button leaves the whole group unchecked, and checkedId() is then -1. An
// exclusive group refuses to uncheck its checked button, so the exclusiveness is lifted for that
// one step.
void Check(QButtonGroup* group, int index) {
  if (QAbstractButton* b = group->button(index)) {
    b->setChecked(true);
  } else if (QAbstractButton* checked = group->checkedButton()) {
    group->setExclusive(false);
    checked->setChecked(false);
    group->setExclusive(true);
  }
}

void Show(std::initializer_list<QWidget*> widgets, bool visible) {
  for (QWidget* w : widgets) w->setVisible(visible);
}
void Enable(std::initializer_list<QWidget*> widgets, bool enabled) {
  for (QWidget* w : widgets) w->setEnabled(enabled);
}

}  // namespace

// Builds nearly every control whatever the model offers, and leaves hiding and greying to the
// first show. The local name row is different: when it is not offered, it is never added.
CDlgBluetoothSP::CDlgBluetoothSP(plat::IMessageBox& messages, bool localNameOffered,
                                 bool extendedOptions, QWidget* parent)
    : QDialog(parent),
      messages_(messages),
      localNameOffered_(localNameOffered),
      extendedOptions_(extendedOptions) {
  clearBuffer_ = new QCheckBox(LoadResQString(ids::kToolBtClearBuffer), this);
  SetControlId(clearBuffer_, 1017);
  stealth_ = new QCheckBox(LoadResQString(ids::kToolBtStealth), this);
  SetControlId(stealth_, 1019);
  sniff_ = new QCheckBox(LoadResQString(ids::kToolBtSniffMode), this);
  SetControlId(sniff_, 1020);

  role_ = new QButtonGroup(this);
  roleGroup_ = Box(this, 1254, ids::kToolBtMode);
  Radios(roleGroup_, role_,
         {{1255, LoadResQString(ids::kToolBtCentral)},
          {1256, LoadResQString(ids::kToolBtPeripheral)}});
  destinationGroup_ = Box(this, 5058, ids::kToolBtDestination);
  destinationList_ = new QComboBox(destinationGroup_);
  SetControlId(destinationList_, 5059);
  destinationList_->addItem(LoadResQString(ids::kToolBtAddress));
  // The row number is the stored destinationKind: 0 for the address, 1 for the local name.
  if (localNameOffered_) destinationList_->addItem(LoadResQString(ids::kToolBtLocalName));
  destinationEdit_ = new QLineEdit(destinationGroup_);
  SetControlId(destinationEdit_, 5060);
  printLabel_ = new QPushButton(LoadResQString(ids::kToolPrintConnectLabel), destinationGroup_);
  SetControlId(printLabel_, 1026);
  preview_ = new QPushButton(LoadResQString(ids::kToolPreview), destinationGroup_);
  SetControlId(preview_, 1031);
  {
    auto* grid = new QGridLayout(destinationGroup_);
    grid->addWidget(destinationList_, 0, 0);
    grid->addWidget(destinationEdit_, 0, 1);
    grid->addWidget(printLabel_, 1, 0);
    grid->addWidget(preview_, 1, 1);
  }
  const QString minutes = LoadResQString(ids::kToolBtMinutes);
  wait_ = new QButtonGroup(this);
  waitGroup_ = Box(this, 1161, ids::kToolBtWaitingTime);
  Radios(waitGroup_, wait_,
         {{1043, "2 " + minutes},
          {1044, "4 " + minutes},
          {1045, "10 " + minutes},
          {1012, "30 " + minutes}});
  classOfDevice_ = new QButtonGroup(this);
  classGroup_ = Box(this, 1257, ids::kToolBtClassOfDevice);
  Radios(classGroup_, classOfDevice_,
         {{1258, LoadResQString(ids::kToolBtUnclassified)},
          {1259, LoadResQString(ids::kToolBtKeyboardDevice)}});
  timer_ = new QButtonGroup(this);
  timerGroup_ = Box(this, 1262, ids::kToolBtKeyboardTimer);
  Radios(timerGroup_, timer_,
         {{1260, LoadResQString(ids::kToolBt250ms)}, {1261, LoadResQString(ids::kToolBt500ms)}});
  autoGroup_ = Box(this, 1225, ids::kToolBtAutoDisconnect);
  autoList_ = new QComboBox(autoGroup_);
  SetControlId(autoList_, 1226);
  // The last row is left out of the loop because it shows the word for disabled in place of
  // minutes.
  for (int row = 0; row < kAutoDisconnectRows - 1; ++row)
    autoList_->addItem(QStringLiteral("%1 %2").arg(AutoDisconnectMinutes(row)).arg(minutes));
  autoList_->addItem(LoadResQString(ids::kToolBtDisabled));
  (new QHBoxLayout(autoGroup_))->addWidget(autoList_);
  explanation_ = new QPlainTextEdit(this);
  SetControlId(explanation_, 1190);
  explanation_->setReadOnly(true);
  // It is always as tall as its text.
  explanation_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* ok = new QPushButton(LoadResQString(ids::kOk), this);
  SetControlId(ok, 1);
  auto* cancel = new QPushButton(LoadResQString(ids::kToolCancel), this);
  SetControlId(cancel, 2);

  auto* grid = new QGridLayout(this);
  grid->addWidget(clearBuffer_, 0, 0, 1, 2);
  grid->addWidget(roleGroup_, 1, 0);
  grid->addWidget(stealth_, 1, 1);
  grid->addWidget(destinationGroup_, 2, 0, 1, 2);
  grid->addWidget(waitGroup_, 3, 0, 1, 2);
  grid->addWidget(classGroup_, 4, 0);
  grid->addWidget(timerGroup_, 4, 1);
  grid->addWidget(autoGroup_, 5, 0);
  grid->addWidget(sniff_, 5, 1);
  grid->addWidget(explanation_, 6, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  grid->addLayout(buttons, 7, 0, 1, 2);

  // clicked comes from the user and not from setChecked, so LoadControls can check a radio without
  // running these handlers, which would change the note and the destination controls.
  connect(role_->button(0), &QAbstractButton::clicked, this, &CDlgBluetoothSP::OnCentral);
  connect(role_->button(1), &QAbstractButton::clicked, this, &CDlgBluetoothSP::OnPeripheral);
  // activated is sent for the user's choice even when the row stays the same, so picking the
  // current row again also empties the destination.
  connect(destinationList_, &QComboBox::activated, this, [this] { OnDestinationRow(); });
  connect(stealth_, &QCheckBox::clicked, this, [this](bool on) {
    on || stealthNoteAlways ? Explain(ids::kToolExplainStealth) : explanation_->clear();
  });
  // These options have no note of their own, so a click on one removes the note of an earlier
  // click. The cast gives the list a single element type, which the loop needs to deduce it.
  for (QAbstractButton* b : {static_cast<QAbstractButton*>(clearBuffer_), classOfDevice_->button(0),
                             classOfDevice_->button(1), wait_->button(0), wait_->button(1),
                             wait_->button(2), wait_->button(3)})
    connect(b, &QAbstractButton::clicked, explanation_, &QPlainTextEdit::clear);
  connect(explanation_, &QPlainTextEdit::textChanged, this, [this] {
    // While the dialog is open the box may grow but not shrink, so a shorter note leaves the
    // dialog's height as it is.
    if (loaded_ && isVisible()) FitExplanation(false);
  });
  connect(printLabel_, &QPushButton::clicked, this, &CDlgBluetoothSP::OnPrintLabel);
  connect(preview_, &QPushButton::clicked, this, &CDlgBluetoothSP::OnPreview);
  connect(ok, &QPushButton::clicked, this, &CDlgBluetoothSP::OnOk);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  plat::SetDialogFont(this, IsEnglish());
  setWindowTitle(LoadResQString(ids::kToolSpecificSettings));
  // The label dialog used unless another function is put in its place. It reads runPrintDialog and
  // labelCells when it runs, so both can be set after construction. On cancel it returns false and
  // leaves the choice as it was.
  runLabelDialog = [this](ConnectLabelChoice* choice) {
    CDlgCnnctLblPrint label(messages_, this);
    label.runPrintDialog = runPrintDialog;
    label.SetConnectionData(choice->destination, choice->kind);
    std::vector<std::pair<int, int>> rows;
    for (const CellSizeChoice& r : labelCells.entries) rows.emplace_back(r.textId, r.cellSize);
    label.SetCellRows(rows, labelCells.initial);
    if (label.exec() != QDialog::Accepted) return false;
    choice->destination = label.destination;
    choice->comment = label.comment;
    choice->reverseCode = label.reverseCode;
    choice->whiteOnBlack = label.whiteOnBlack;
    choice->cellSize = label.cellSize;
    return true;
  };
}

// Call it before the dialog is shown: the controls are filled at the next show event, and until
// then they keep what they had.
void CDlgBluetoothSP::SetBluetoothData(const BluetoothBlock& block) {
  block_ = block;
  loaded_ = false;
}

void CDlgBluetoothSP::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Show events also come when the window is restored after being minimised; loading again then
  // would overwrite what the user has entered.
  if (loaded_) return;
  loaded_ = true;
  // This must run before LoadControls, which ends in EnableByDevice: what that sets for the role,
  // the destination and the waiting time has to replace what the model alone allows.
  EnableByModel();
  LoadControls();
  FitExplanation(true);
  // A stored destination that fails the check is reported and cleared as soon as the dialog opens.
  if (DestinationAsked() && !ValidDestination()) destinationEdit_->setFocus();
}

// Sets the box to the height its text needs and the dialog to the height its layout then asks for,
// keeping the width. Text blocks of 48 pixels in all, a document margin of 4 and a frame of 1 need
// 48 + 8 + 2 = 58. Without `shrink` a smaller need changes nothing.
void CDlgBluetoothSP::FitExplanation(bool shrink) {
  // The box's document is laid out at the box's width, line by line.
  QTextDocument* document = explanation_->document();
  // An empty document still has one block with the height of a line, so empty text is counted as 0
  // without measuring, and the box is hidden.
  qreal lines = 0;
  if (!explanation_->toPlainText().isEmpty())
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
      lines += document->documentLayout()->blockBoundingRect(block).height();
  const int need =
      lines > 0 ? qCeil(lines + 2 * document->documentMargin()) + 2 * explanation_->frameWidth()
                : 0;
  // A hidden box keeps its old height, which must not count, or a note shorter than the last one
  // would not bring the box back.
  const int have = explanation_->isHidden() ? 0 : explanation_->height();
  if (need == have || (!shrink && need < have)) return;
  explanation_->setFixedHeight(std::max(need, 0));
  explanation_->setVisible(need > 0);
  // The layout takes in the new height first, so that the size hint read next includes it.
  layout()->activate();
  resize(width(), layout()->sizeHint().height());
}

// A central reader's destination is checked only where the user can type
// it: a model without the role, or an adapter link, leaves it as stored.
bool CDlgBluetoothSP::DestinationAsked() const {
  // isHidden() does not tell of a hidden parent, so the group is asked as well; isEnabled() does
  // take the parent into account.
  return role_->checkedId() == 0 && !destinationEdit_->isHidden() &&
         !destinationGroup_->isHidden() && destinationEdit_->isEnabled();
}

// Device 0 allows 16 characters whatever the row. Otherwise row 1 allows 16 and the rest 12,
// including no row at all (-1).
int CDlgBluetoothSP::DestinationLimit() const {
  if (block_.connectionDevice == 0) return 16;
  return destinationList_->currentIndex() == 1 ? 16 : 12;
}

// A feature is offered only when its avail field is exactly 1. The keyboard timer is not greyed
// here; ShowByModel shows or hides it.
void CDlgBluetoothSP::EnableByModel() {
  const BluetoothBlock& b = block_;
  clearBuffer_->setEnabled(b.availBluetoothBuffClear == 1);
  stealth_->setEnabled(b.availBluetoothStealth == 1);
  Enable({roleGroup_, role_->button(0), role_->button(1), destinationGroup_, destinationList_,
          destinationEdit_, printLabel_, preview_},
         b.availMode == 1);
  Enable({waitGroup_}, b.availBluetoothStarttime == 1);
  Enable({classGroup_}, b.availLocaldevid == 1);
  Enable({autoGroup_}, b.availBluetoothAutodis == 1);
  sniff_->setEnabled(b.availBluetoothSniffmode == 1);
}

void CDlgBluetoothSP::LoadControls() {
  const BluetoothBlock& b = block_;
  clearBuffer_->setChecked(b.clearBufferOnBreak == 1);
  stealth_->setChecked(b.stealthMode == 1);
  Check(role_, b.linkRole);
  const int row = b.destinationKind;
  // Without the local name row count() is 1, so a stored kind of 1 selects nothing (-1) and OnOk
  // knows to keep it.
  destinationList_->setCurrentIndex(row >= 0 && row < destinationList_->count() ? row : -1);
  // The limit depends on the row set above and must be in force before the text: QLineEdit cuts
  // longer text, and a 16-character name under a limit of 12 would lose its last 4.
  destinationEdit_->setMaxLength(DestinationLimit());
  // The length is bounded by the array, so a destination that fills it without a closing zero is
  // not read past its end.
  destinationEdit_->setText(QString::fromLatin1(
      b.destination, static_cast<int>(strnlen(b.destination, sizeof b.destination))));
  Check(wait_, b.waitingTimeIndex);
  Check(classOfDevice_, b.localClassOfDevice);
  Check(timer_, b.virtualKeyboardTimer);
  autoList_->setCurrentIndex(AutoDisconnectRow(b.autoDisconnectMinutes));
  // The stored flag has the opposite sense of the check box: 0 is shown as checked, and OnOk turns
  // it round again.
  sniff_->setChecked(b.sniffModeOff == 0);
  // This comes last because it reads the role checked above.
  ShowByModel();
}

// The role, destination, waiting time, stealth and class controls need device 1 or 2; the others
// depend on their avail fields, and sniff mode on extendedOptions_ too.
void CDlgBluetoothSP::ShowByModel() {
  const BluetoothBlock& b = block_;
  const int k = b.connectionDevice;
  const bool pcOrPhone = k == 1 || k == 2;
  clearBuffer_->setVisible(b.availBluetoothBuffClear == 1);
  stealth_->setVisible(pcOrPhone && role_->checkedId() == 1 && b.availBluetoothStealth == 1);
  // Only what applies to the destination is shown; the note tells why the
  // role, destination and waiting time are not.
  Show({roleGroup_, destinationGroup_}, pcOrPhone && b.availMode == 1);
  waitGroup_->setVisible(pcOrPhone && b.availBluetoothStarttime == 1);
  // The note is set only when the model has one of the hidden settings; otherwise nothing is
  // missing that needs explaining.
  if (!pcOrPhone && (b.availMode == 1 || b.availBluetoothStarttime == 1))
    Explain(ids::kToolBtRoleNotHere);
  classGroup_->setVisible(pcOrPhone && b.availLocaldevid == 1);
  timerGroup_->setVisible(b.availBluetoothSwkbtmr == 1);
  autoGroup_->setVisible(b.availBluetoothAutodis == 1);
  sniff_->setVisible(extendedOptions_ && b.availBluetoothSniffmode == 1);
  EnableByDevice(pcOrPhone);
}

// The peripheral role (1) waits to be connected to, so it gets the waiting time; the central role
// (0) gets the destination. With no role checked both stay as EnableByModel left them. The avail
// fields need no test here, since ShowByModel has hidden the groups the model lacks.
void CDlgBluetoothSP::EnableByDevice(bool pcOrPhone) {
  Enable({roleGroup_, role_->button(0), role_->button(1)}, pcOrPhone);
  const std::initializer_list<QWidget*> destination = {destinationGroup_, destinationList_,
                                                       destinationEdit_, printLabel_, preview_};
  if (!pcOrPhone) {
    Enable(destination, false);
    waitGroup_->setEnabled(false);
  } else if (role_->checkedId() == 1) {
    Enable(destination, false);
    waitGroup_->setEnabled(true);
  } else if (role_->checkedId() == 0) {
    Enable(destination, true);
    waitGroup_->setEnabled(false);
  }
}

// Setting the text sends textChanged, and through it an open dialog grows to fit the note.
void CDlgBluetoothSP::Explain(int textId) {
  explanation_->setPlainText(LoadResQString(textId).replace(QStringLiteral("\r\n"), "\n"));
}

QString CDlgBluetoothSP::Explanation() const { return explanation_->toPlainText(); }

void CDlgBluetoothSP::OnCentral() {
  Enable({destinationGroup_, destinationList_, destinationEdit_, printLabel_, preview_}, true);
  waitGroup_->setEnabled(false);
  const bool address = destinationList_->currentIndex() == 0;
  destinationEdit_->setMaxLength(address ? 12 : 16);
  // This must follow the Enable of the whole group above, which switched both buttons on: a label
  // can be printed or previewed only for an address, row 0.
  Enable({printLabel_, preview_}, address);
  stealth_->hide();
  Explain(ids::kToolExplainCentral);
}

void CDlgBluetoothSP::OnPeripheral() {
  Enable({destinationGroup_, destinationList_, destinationEdit_, printLabel_, preview_}, false);
  waitGroup_->setEnabled(true);
  // The destination is dropped for good: going back to the central role finds the box empty, and
  // OK stores it so.
  destinationEdit_->clear();
  // The device needs no test here, because the role radios are hidden unless it is 1 or 2.
  stealth_->setVisible(block_.availBluetoothStealth == 1);
  Explain(ids::kToolExplainPeripheral);
}

void CDlgBluetoothSP::OnDestinationRow() {
  destinationEdit_->clear();
  const bool address = destinationList_->currentIndex() == 0;
  destinationEdit_->setMaxLength(address ? 12 : 16);
  destinationEdit_->setEnabled(true);
  Enable({printLabel_, preview_}, address);
  Explain(address ? ids::kToolExplainAddress : ids::kToolExplainLocalName);
}

// Checks the text against the chosen row. The error number is also the id of the message's text.
// On an error the user sees the message and the box is emptied; putting the focus there is left to
// the caller.
bool CDlgBluetoothSP::ValidDestination() {
  const int row = destinationList_->currentIndex();
  // EnableByDevice switches the label buttons on whatever the row, so for a local name they are
  // greyed here.
  if (row == 1) Enable({printLabel_, preview_}, false);
  const int error = BluetoothDestinationError(destinationEdit_->text().toStdString(), row);
  if (error == 0) return true;
  destinationEdit_->clear();
  messages_.Show(plat::MsgKind::Error, LoadResString(error), plat::MsgButtons::Ok, error);
  return false;
}

void CDlgBluetoothSP::OnOk() {
  if (DestinationAsked() && !ValidDestination()) {
    destinationEdit_->setFocus();
    return;
  }
  BluetoothBlock& b = block_;
  b.clearBufferOnBreak = clearBuffer_->isChecked() ? 1 : 0;
  b.stealthMode = stealth_->isChecked() ? 1 : 0;
  b.linkRole = role_->checkedId();
  // No row chosen (a stored local name on a model without that row): the
  // stored kind stays rather than becoming -1.
  if (destinationList_->currentIndex() >= 0) b.destinationKind = destinationList_->currentIndex();
  const std::string text = destinationEdit_->text().toStdString();
  // Zeroing the whole field first removes the rest of a longer old destination, and copying at
  // most one byte less than its size keeps a closing zero.
  std::memset(b.destination, 0, sizeof b.destination);
  std::memcpy(b.destination, text.data(), std::min(text.size(), sizeof b.destination - 1));
  b.waitingTimeIndex = wait_->checkedId();
  b.localClassOfDevice = classOfDevice_->checkedId();
  b.virtualKeyboardTimer = timer_->checkedId();
  b.autoDisconnectMinutes = AutoDisconnectMinutes(autoList_->currentIndex());
  b.sniffModeOff = sniff_->isChecked() ? 0 : 1;
  accept();
}

// Copies only the fields the dialog edits; the avail fields and the connected device in `block`
// stay as they are. Since only OnOk writes the controls to the copy, after a cancel these are the
// values given to SetBluetoothData.
void CDlgBluetoothSP::GetBluetoothData(BluetoothBlock* block) const {
  block->clearBufferOnBreak = block_.clearBufferOnBreak;
  block->stealthMode = block_.stealthMode;
  block->linkRole = block_.linkRole;
  block->destinationKind = block_.destinationKind;
  std::memcpy(block->destination, block_.destination, sizeof block->destination);
  block->waitingTimeIndex = block_.waitingTimeIndex;
  block->localClassOfDevice = block_.localClassOfDevice;
  block->virtualKeyboardTimer = block_.virtualKeyboardTimer;
  block->autoDisconnectMinutes = block_.autoDisconnectMinutes;
  block->sniffModeOff = block_.sniffModeOff;
}

// Unlike OnOk, this checks the destination whatever the role, because the label is made from it.
void CDlgBluetoothSP::OnPreview() {
  if (!ValidDestination()) {
    destinationEdit_->setFocus();
    return;
  }
  if (previewConnectLabel) previewConnectLabel(destinationEdit_->text().toStdString());
}

void CDlgBluetoothSP::OnPrintLabel() {
  if (!ValidDestination()) {
    destinationEdit_->setFocus();
    return;
  }
  ConnectLabelChoice choice;
  choice.destination = destinationEdit_->text().toStdString();
  // The label's kind counts from 1, the list's rows from 0: an address in row 0 becomes 1.
  choice.kind = destinationList_->currentIndex() + 1;
  // The label dialog may change the destination and adds the comment, colours and cell size, so
  // what is printed is the choice as it comes back.
  if (!runLabelDialog || !runLabelDialog(&choice)) return;
  if (printConnectLabel) printConnectLabel(choice);
}

}  // namespace tarnel
