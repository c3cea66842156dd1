/*
 * Runs the dialog that puts characters into a table of marks; CodeMarkPickerModel holds the marks
 * and the widgets only show them. SetCells must come before the dialog is first shown, because
 * showEvent then runs OnInitDialog, which builds the table from the model's row and column counts.
 * An edit by a pick, a key or a button changes the model first and then redraws through ShowMarks.
 * The marks leave through GetCells, while OnOK writes just the key-transfer setting into the
 * SETTINGS record.
 */
#include "settings/window/pickers/select_ascii4.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/qt/qt_services.h"
#include "settings/core/pickers/select_ascii_model.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/strings/core_strings.h"
#include "settings/window/pickers/char_grid.h"

namespace tarnel {
namespace {

QString T(int id) { return QString::fromStdString(LoadResString(id)); }

QPushButton* MakeButton(int id, QWidget* parent) {
  auto* b = new QPushButton(parent);
  b->setObjectName(QString::number(id));
  // Push buttons in a QDialog are auto-default, so Enter pressed in a table would click one of
  // them.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

CSelectAscii4::CSelectAscii4(const FamilyProfile& family, SETTINGS& current,
                             plat::IMessageBox& messages, QWidget* parent)
    : QDialog(parent), family_(family), current_(current), messages_(messages), model_(family) {
  setObjectName("CSelectAscii4");
  setWindowTitle("SELECT ASCII");
  plat::SetDialogFont(this, IsEnglish());
  note_ = new QLabel(this);
  note_->setObjectName("1147");
  chars_ = new CharGrid(1027, this);
  chars_->picked = [this](int code, const std::string& text) { Picked(code, text); };
  marks_ = new QTableWidget(this);
  marks_->setObjectName("1028");
  marks_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  marks_->setSelectionMode(QAbstractItemView::SingleSelection);
  marks_->verticalHeader()->hide();
  // The filter sees the table's keys before the table does, which is how Backspace and Delete
  // reach the model.
  marks_->installEventFilter(this);
  keyNames_ = new QCheckBox(this);
  keyNames_->setObjectName("1014");
  basicGroup_ = new QGroupBox(this);
  basicGroup_->setObjectName("1165");
  type1_ = MakeButton(1026, basicGroup_);
  type2_ = MakeButton(1029, basicGroup_);
  clear_ = MakeButton(1044, this);
  ok_ = MakeButton(1193, this);
  cancel_ = MakeButton(1194, this);

  auto* basicLayout = new QHBoxLayout(basicGroup_);
  basicLayout->addWidget(type1_);
  basicLayout->addWidget(type2_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(note_);
  auto* tables = new QHBoxLayout;
  tables->addWidget(chars_, 1);
  tables->addWidget(marks_, 1);
  layout->addLayout(tables, 1);
  auto* options = new QHBoxLayout;
  options->addWidget(keyNames_);
  options->addStretch();
  options->addWidget(basicGroup_);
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
  keyNames_->setText(T(11200));
  basicGroup_->setTitle(T(11309));
  type1_->setText(T(11310));
  type2_->setText(T(11276));
  connect(ok_, &QPushButton::clicked, this, &CSelectAscii4::OnOK);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(clear_, &QPushButton::clicked, this, &CSelectAscii4::OnClear);
  connect(type1_, &QPushButton::clicked, this, [this] { OnBasicMarks(false); });
  connect(type2_, &QPushButton::clicked, this, [this] { OnBasicMarks(true); });
  // `clicked` comes from the user and not from setChecked, so the initial state set in
  // OnInitDialog does not run OnKeyNames.
  connect(keyNames_, &QCheckBox::clicked, this, &CSelectAscii4::OnKeyNames);
  // Moves made by ShowCurrent are skipped through placing_, and row -1 means that no cell is
  // current. Model rows count from 1 and column 0 holds the labels: table cell (2, 0) becomes
  // model row 3, column 1, and ShowCurrent then moves the selection off the label.
  connect(marks_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
    if (placing_ || row < 0) return;
    model_.SetCurrent(row + 1, std::max(column, 1));
    if (column < 1) ShowCurrent();  // the label column takes no mark
  });
}

int CSelectAscii4::FirstSpecial() const {
  // A family without the BackSpace key starts at 229 or 231 whatever the model says.
  return FirstSpecialCode(current_.Head.availSpkeyHe == 1,
                          family_.hasBackSpaceKey && current_.Head.availSpkeyBs == 1);
}

// specialAvailable is only stored here; OnInitDialog uses it to decide whether the key-names box
// is shown.
void CSelectAscii4::SetCells(const CHAR_CELL* marks, bool specialAvailable) {
  model_.SetCells(current_, marks);
  specialAvailable_ = specialAvailable;
}

void CSelectAscii4::GetCells(CHAR_CELL* destination) const { model_.GetCells(destination); }

void CSelectAscii4::OnInitDialog() {
  initialised_ = true;
  keyNames_->setChecked(SpecialKeyTransferSetting(family_, current_));
  keyNames_->setVisible(OffersKeyTransferBox(current_, specialAvailable_));
  keyNames_->setEnabled(!(family_.utf16GreysKeyBox && ConvertsToUtf16(current_)));
  chars_->Fill(MarkCharTable(SpecialKeyNamesShown(family_, current_), FirstSpecial()));
  QStringList heads{"CODE"};
  for (int k = 1; k <= model_.MarkColumns(); ++k) heads << QStringLiteral("ID%1").arg(k);
  // The label column comes first, so model column k is also table column k; four mark columns make
  // five table columns.
  marks_->setColumnCount(model_.MarkColumns() + 1);
  marks_->setRowCount(model_.RowCount());
  marks_->setHorizontalHeaderLabels(heads);
  for (int row = 1; row <= model_.RowCount(); ++row) {
    auto* label = new QTableWidgetItem(QString::fromStdString(model_.Label(row)));
    // Enabled but not selectable: a label looks normal yet cannot be selected like a mark.
    label->setFlags(Qt::ItemIsEnabled);
    marks_->setItem(row - 1, 0, label);
  }
  marks_->resizeColumnToContents(0);
  ShowMarks();
  model_.SetCurrent(1, 1);
  ShowCurrent();
  marks_->setFocus();
  if (layout()) layout()->activate();
}

void CSelectAscii4::showEvent(QShowEvent* event) {
  if (!initialised_) OnInitDialog();
  QDialog::showEvent(event);
}

// Puts a new item in each mark cell. The table owns its items and deletes the one replaced, so no
// pointer to a mark item may be kept across this call.
void CSelectAscii4::ShowMarks() {
  for (int row = 1; row <= model_.RowCount(); ++row)
    for (int column = 1; column <= model_.MarkColumns(); ++column) {
      auto* item = new QTableWidgetItem(CellQText(model_.CellText(row, column)));
      item->setTextAlignment(Qt::AlignCenter);
      marks_->setItem(row - 1, column, item);
    }
}

void CSelectAscii4::ShowCurrent() {
  // setCurrentCell signals the change before it returns; without the flag the handler would write
  // the position back into the model.
  placing_ = true;
  if (model_.CurrentRow() > 0)
    marks_->setCurrentCell(model_.CurrentRow() - 1, model_.CurrentColumn());
  placing_ = false;
}

// A pick the model refuses changes nothing on screen. After an accepted one the selection follows
// the model's current cell, and the focus returns to the mark table so that Backspace and Delete
// work there at once.
void CSelectAscii4::Picked(int code, const std::string& text) {
  if (!model_.Pick(code, text)) return;
  ShowMarks();
  ShowCurrent();
  marks_->setFocus();
}

// With no mark set there is nothing to lose, so the answer is true without a question. Otherwise
// only Yes lets the caller go on.
bool CSelectAscii4::ConfirmDiscard() {
  if (!model_.AnySet()) return true;
  return messages_.Show(plat::MsgKind::Confirmation, LoadResString(11320), plat::MsgButtons::YesNo,
                        11320) == plat::MsgAnswer::Yes;
}

void CSelectAscii4::OnBasicMarks(bool second) {
  if (!ConfirmDiscard()) return;
  model_.ApplyBasicMarks(second);
  ShowMarks();
}

void CSelectAscii4::OnClear() {
  if (!ConfirmDiscard()) return;
  model_.Clear();
  ShowMarks();
}

// The character table and the model get the same state and the same first special code, so both
// show the keys alike. The record is not touched until OnOK, so Cancel leaves its setting as it
// was.
void CSelectAscii4::OnKeyNames() {
  const bool on = keyNames_->isChecked();
  chars_->Fill(MarkCharTable(on, FirstSpecial()));
  model_.SetKeyNames(on, FirstSpecial());
  ShowMarks();
}

// The setting is written before accept() closes the dialog, and also when the box is hidden; it
// then keeps the state loaded in OnInitDialog.
void CSelectAscii4::OnOK() {
  WriteSpecialKeyTransferSetting(family_, current_, keyNames_->isChecked());
  accept();
}

bool CSelectAscii4::eventFilter(QObject* watched, QEvent* event) {
  if (watched == marks_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
      model_.EraseCurrent();
      ShowMarks();
      ShowCurrent();
      // The key ends here, so the table does not handle it as well.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace tarnel
