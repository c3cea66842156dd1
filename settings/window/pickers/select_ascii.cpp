/*
 * Lets the user build a short string of characters, one per box, from a basic and a special
 * character table. SetCells loads the model, OnInitDialog fills the tables and boxes from it, and
 * GetCells reads the result. Picks, erasures and the buttons change the model first, and ShowBoxes
 * then redraws the boxes from it. The model also has to know which box has the focus, which the
 * event filter tells it. OK writes only the key transfer setting to the record; the cells stay in
 * the model for GetCells.
 */
#include "settings/window/pickers/select_ascii.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "platform/qt/qt_services.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/strings/core_strings.h"
#include "settings/window/pickers/char_grid.h"

namespace tarnel {
namespace {

// Object names of the boxes, in box order: box 0 is named 1195, box 1 is 1016.
constexpr int kBoxIds[kPickerBoxes] = {1195, 1016, 1017, 1018, 1019, 1025, 1026, 1028, 1029, 1030};

QString T(int id) { return QString::fromStdString(LoadResString(id)); }

QPushButton* MakeButton(int id, QWidget* parent) {
  auto* b = new QPushButton(parent);
  b->setObjectName(QString::number(id));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// Builds the empty dialog; contents come later from OnInitDialog. `family` and `current` are kept
// by reference and must outlive the dialog, as `current` is read at initialisation and written on
// OK.
CSelectAscii::CSelectAscii(const FamilyProfile& family, SETTINGS& current, QWidget* parent)
    : QDialog(parent), family_(family), current_(current) {
  setObjectName("CSelectAscii");
  setWindowTitle("SELECT ASCII");
  plat::SetDialogFont(this, IsEnglish());
  note_ = new QLabel(this);
  note_->setObjectName("1147");
  tables_ = new QStackedWidget(this);
  basic_ = new CharGrid(1027, tables_);
  special_ = new CharGrid(1035, tables_);
  tables_->addWidget(basic_);
  tables_->addWidget(special_);
  // Both tables report to the same handler; the last argument tells the model which table the code
  // came from.
  basic_->picked = [this](int code, const std::string& text) { Picked(code, text, false); };
  special_->picked = [this](int code, const std::string& text) { Picked(code, text, true); };

  auto* boxRow = new QHBoxLayout;
  for (int i = 0; i < kPickerBoxes; ++i) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::number(kBoxIds[i]));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    // The boxes are read-only, so the dialog itself must see their focus changes and their
    // Backspace and Delete keys.
    box->installEventFilter(this);
    boxRow->addWidget(box);
    boxes_[i] = box;
  }
  switch_ = MakeButton(1197, this);
  wildCard_ = MakeButton(1219, this);
  keyNames_ = new QCheckBox(this);
  keyNames_->setObjectName("1014");
  clear_ = MakeButton(1044, this);
  ok_ = MakeButton(1193, this);
  cancel_ = MakeButton(1194, this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(note_);
  auto* tableRow = new QHBoxLayout;
  tableRow->addWidget(tables_, 1);
  tableRow->addWidget(switch_, 0, Qt::AlignVCenter);
  layout->addLayout(tableRow, 1);
  layout->addLayout(boxRow);
  auto* options = new QHBoxLayout;
  options->addWidget(keyNames_);
  options->addStretch();
  options->addWidget(wildCard_);
  layout->addLayout(options);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(clear_);
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);

  note_->setText(T(10072));
  clear_->setText(T(10071));
  ok_->setText(T(10069));
  cancel_->setText(T(10070));
  wildCard_->setText(T(10585));
  keyNames_->setText(T(11200));
  switch_->setText(">");
  connect(ok_, &QPushButton::clicked, this, &CSelectAscii::OnOK);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(clear_, &QPushButton::clicked, this, &CSelectAscii::OnClear);
  connect(wildCard_, &QPushButton::clicked, this, &CSelectAscii::OnWildCard);
  connect(switch_, &QPushButton::clicked, this, &CSelectAscii::OnSwitchTable);
  connect(keyNames_, &QCheckBox::clicked, this, &CSelectAscii::OnKeyNames);
}

// Must run before OnInitDialog, which takes the options and the number of visible boxes from the
// model.
void CSelectAscii::SetCells(const PickerOptions& options, const CHAR_CELL* cells) {
  model_.SetCells(family_, options, cells);
}

void CSelectAscii::GetCells(CHAR_CELL* destination) const { model_.GetCells(destination); }

void CSelectAscii::OnInitDialog() {
  // Set first so that showEvent does not initialise again, whether this was called directly or by
  // the first show.
  initialised_ = true;
  const PickerOptions& o = model_.Options();
  const bool offersBox = OffersKeyTransferBox(current_, o.specialAvailable);
  basic_->Fill(BasicCharTable(family_, o, SpecialKeyNamesShown(family_, current_)));
  special_->Fill(SpecialKeyTable(o.homeEnd, o.backSpace));
  wildCard_->setVisible(o.heading);
  tables_->setCurrentWidget(basic_);
  // Boxes past the capacity are hidden: a capacity of 4 leaves boxes 0 to 3.
  for (int i = 0; i < kPickerBoxes; ++i) boxes_[i]->setVisible(i < model_.Capacity());
  keyNames_->setVisible(offersBox);
  // setChecked does not emit clicked, so OnKeyNames does not run here; the basic table was already
  // filled with its own choice of names above.
  keyNames_->setChecked(SpecialKeyTransferSetting(family_, current_));
  keyNames_->setEnabled(!(family_.utf16GreysKeyBox && ConvertsToUtf16(current_)));
  switch_->setText(">");
  // The special table can be reached only through this button, so these options also decide
  // whether it is offered at all.
  switch_->setVisible(o.codeType == -1 && o.tableSwitch && o.end255);
  basic_->setCurrentCell(0, 0);
  special_->setCurrentCell(0, 0);
  ShowBoxes();
  boxes_[0]->setFocus();
  // The focus event may not arrive until the window is active, so the model is told directly that
  // box 0 is the target.
  model_.FocusBox(0);
  if (layout()) layout()->activate();
}

void CSelectAscii::showEvent(QShowEvent* event) {
  if (!initialised_) OnInitDialog();
  QDialog::showEvent(event);
}

void CSelectAscii::ShowBoxes() {
  for (int i = 0; i < kPickerBoxes; ++i)
    boxes_[i]->setText(i < model_.Capacity() ? QString::fromStdString(model_.BoxText(i))
                                             : QString());
}

// If the model refuses the pick it returns false and the boxes stay as they are.
void CSelectAscii::Picked(int code, const std::string& text, bool specialTable) {
  if (!model_.PickCode(code, text, specialTable)) return;
  ShowBoxes();
}

void CSelectAscii::OnWildCard() {
  model_.WildCard();
  ShowBoxes();
}

void CSelectAscii::OnClear() {
  model_.Clear();
  ShowBoxes();
}

void CSelectAscii::OnSwitchTable() {
  const bool toSpecial = tables_->currentWidget() == basic_;
  tables_->setCurrentWidget(toSpecial ? static_cast<QWidget*>(special_) : basic_);
  switch_->setText(toSpecial ? "<" : ">");
}

// Redraws the basic table and the boxes with or without key names. The record is not touched until
// OnOK, so Cancel leaves the setting as it was.
void CSelectAscii::OnKeyNames() {
  const bool on = keyNames_->isChecked();
  basic_->Fill(BasicCharTable(family_, model_.Options(), on));
  model_.SetKeyNames(on);
  ShowBoxes();
}

void CSelectAscii::OnOK() {
  WriteSpecialKeyTransferSetting(family_, current_, keyNames_->isChecked());
  accept();
}

// Focus events are noted and passed on, so the box still handles them. Backspace and Delete are
// consumed by returning true, after the cell has been erased in the model.
bool CSelectAscii::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    for (int i = 0; i < kPickerBoxes; ++i)
      if (watched == boxes_[i]) model_.FocusBox(i);
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
      for (int i = 0; i < kPickerBoxes; ++i)
        if (watched == boxes_[i]) {
          // Makes the box that received the key the focused one, since EraseFocused takes no
          // index.
          model_.FocusBox(i);
          model_.EraseFocused();
          ShowBoxes();
        }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Backspace and Delete never reach a table or a button.
void CSelectAscii::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
    // Accepting ends the key's way up through the parents. Other keys go on to QDialog, which
    // closes the dialog on Escape.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace tarnel
