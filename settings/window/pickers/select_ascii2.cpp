/*
 * Edits pairs of characters, shown as a grid of two rows with one column per pair. SetCells loads
 * the model, OnInitDialog fills the two character tables and the grid, and GetCells reads the
 * result. A pick goes into the model, which decides the cell it lands in and the one that is
 * current next; ShowPairs and ShowCurrent then bring the grid into line. Selecting a grid cell
 * goes the other way and sets the model's current cell. OK accepts only when the model's Confirm
 * reports no refusal.
 */
#include "settings/window/pickers/select_ascii2.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/qt/qt_services.h"
#include "settings/core/strings/core_strings.h"
#include "settings/window/pickers/char_grid.h"

namespace tarnel {
namespace {

QString T(int id) { return QString::fromStdString(LoadResString(id)); }

QPushButton* MakeButton(int id, QWidget* parent) {
  auto* b = new QPushButton(parent);
  b->setObjectName(QString::number(id));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// Builds the empty dialog and its connections. `family` and `messages` are kept by reference and
// must outlive it.
CSelectAscii2::CSelectAscii2(const FamilyProfile& family, plat::IMessageBox& messages,
                             QWidget* parent)
    : QDialog(parent), family_(family), messages_(messages) {
  setObjectName("CSelectAscii2");
  setWindowTitle("SELECT ASCII");
  plat::SetDialogFont(this, IsEnglish());
  note_ = new QLabel(this);
  note_->setObjectName("1147");
  tables_ = new QStackedWidget(this);
  low_ = new CharGrid(1027, tables_);
  high_ = new CharGrid(1031, tables_);
  tables_->addWidget(low_);
  tables_->addWidget(high_);
  low_->picked = [this](int code, const std::string& text) { Picked(code, text); };
  high_->picked = [this](int code, const std::string& text) { Picked(code, text); };
  pairs_ = new QTableWidget(2, kPickerPairs, this);
  pairs_->setObjectName("1032");
  pairs_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  pairs_->setSelectionMode(QAbstractItemView::SingleSelection);
  pairs_->horizontalHeader()->hide();
  pairs_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  pairs_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The grid's cells are not editable, so Backspace and Delete are caught here and turned into
  // erasures in the model.
  pairs_->installEventFilter(this);
  switch_ = MakeButton(1197, this);
  disabled_ = MakeButton(1266, this);
  clear_ = MakeButton(1044, this);
  ok_ = MakeButton(1193, this);
  cancel_ = MakeButton(1194, this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(note_);
  auto* tableRow = new QHBoxLayout;
  tableRow->addWidget(tables_, 1);
  auto* side = new QVBoxLayout;
  side->addWidget(switch_);
  side->addWidget(disabled_);
  side->addStretch();
  tableRow->addLayout(side);
  layout->addLayout(tableRow, 1);
  layout->addWidget(pairs_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(clear_);
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);

  note_->setText(T(11054));
  switch_->setText(T(10529));
  disabled_->setText(T(11052));
  clear_->setText(T(10071));
  ok_->setText(T(10069));
  cancel_->setText(T(10070));
  pairs_->setVerticalHeaderLabels({T(11048), T(11049)});
  connect(ok_, &QPushButton::clicked, this, &CSelectAscii2::OnOK);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(clear_, &QPushButton::clicked, this, &CSelectAscii2::OnClear);
  connect(disabled_, &QPushButton::clicked, this, &CSelectAscii2::OnDisabled);
  connect(switch_, &QPushButton::clicked, this, &CSelectAscii2::OnSwitchTable);
  // The model counts columns from 1 and the widget from 0, so widget row 0, column 2 becomes {3,
  // 0}. Qt reports -1 when there is no current cell, and such changes are dropped. placing_
  // filters out the moves ShowCurrent makes itself.
  connect(pairs_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
    if (!placing_ && row >= 0 && column >= 0) model_.SetCurrent({column + 1, row});
  });
}

// Must run before OnInitDialog, which uses the code type and heading to fill both tables. `start`
// is passed on to the model.
void CSelectAscii2::SetCells(int capacity, const CHAR_CELL* search, const CHAR_CELL* conversion,
                             int codeType, bool heading, std::optional<PairCell> start) {
  model_.SetCells(capacity, search, conversion, start);
  codeType_ = codeType;
  heading_ = heading;
}

void CSelectAscii2::GetCells(CHAR_CELL* search, CHAR_CELL* conversion) const {
  model_.GetCells(search, conversion);
}

void CSelectAscii2::OnInitDialog() {
  // Set first so that showEvent skips initialisation if this was already called directly.
  initialised_ = true;
  low_->Fill(PairCharTable(family_, codeType_, heading_, false));
  high_->Fill(PairCharTable(family_, codeType_, heading_, true));
  tables_->setCurrentWidget(low_);
  low_->setCurrentCell(0, 0);
  high_->setCurrentCell(0, 0);
  // The cells are filled before the current one is selected, and the focus goes to the grid so
  // that Delete works at once.
  ShowPairs();
  ShowCurrent();
  pairs_->setFocus();
  if (layout()) layout()->activate();
}

void CSelectAscii2::showEvent(QShowEvent* event) {
  if (!initialised_) OnInitDialog();
  QDialog::showEvent(event);
}

// Puts a new item in each cell; the table widget owns its items and deletes the one replaced. Call
// it after each change to the model's cells.
void CSelectAscii2::ShowPairs() {
  for (int column = 1; column <= kPickerPairs; ++column)
    for (int row = 0; row < 2; ++row) {
      auto* item = new QTableWidgetItem(CellQText(model_.CellText({column, row})));
      item->setTextAlignment(Qt::AlignCenter);
      pairs_->setItem(row, column - 1, item);
    }
  // Fits the height to two rows, the frame and a horizontal scroll bar: rows of 24, a frame of 1
  // and a bar of 16 give 48 + 2 + 16 = 66.
  pairs_->setFixedHeight(pairs_->rowHeight(0) * 2 + pairs_->frameWidth() * 2 +
                         pairs_->horizontalScrollBar()->sizeHint().height());
}

void CSelectAscii2::ShowCurrent() {
  // setCurrentCell emits currentCellChanged before it returns, so the flag has to be up around the
  // call, or the handler would write the position back into the model.
  placing_ = true;
  const PairCell c = model_.Current();
  pairs_->setCurrentCell(c.row, c.column - 1);
  placing_ = false;
}

// Clicking a character table takes the focus, so it is returned to the grid; a following Backspace
// or Delete then acts on the pairs.
void CSelectAscii2::Picked(int code, const std::string& text) {
  model_.Pick(code, text);
  ShowPairs();
  ShowCurrent();
  pairs_->setFocus();
}

void CSelectAscii2::OnDisabled() {
  // False means the model did nothing, so there is nothing to redraw.
  if (!model_.Disable()) return;
  ShowPairs();
  ShowCurrent();
}

void CSelectAscii2::OnSwitchTable() {
  // Only the visible table changes; the pairs and the current cell stay as they are.
  tables_->setCurrentWidget(tables_->currentWidget() == low_ ? static_cast<QWidget*>(high_) : low_);
}

void CSelectAscii2::OnClear() {
  model_.Clear();
  ShowPairs();
  ShowCurrent();
  pairs_->setFocus();
}

void CSelectAscii2::OnOK() {
  // A refusal carries the message to show and the cell at fault. That cell becomes current once
  // the message has been shown, and the dialog stays open for the correction.
  if (std::optional<PairRefusal> refusal = model_.Confirm()) {
    messages_.Show(plat::MsgKind::Error, LoadResString(refusal->textId), plat::MsgButtons::Ok,
                   refusal->textId);
    model_.SetCurrent(refusal->cell);
    ShowCurrent();
    pairs_->setFocus();
    return;
  }
  accept();
}

// Returning true keeps the two keys from the table widget. Other keys, and other events of the
// grid, take their normal path.
bool CSelectAscii2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pairs_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
      model_.EraseCurrent();
      ShowPairs();
      ShowCurrent();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace tarnel
