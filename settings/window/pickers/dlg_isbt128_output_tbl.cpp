/*
 * Runs the dialog that edits the ISBT 128 output tables, one table at a time through a single set
 * of widgets. LoadTable copies an entry of tables_ into the widgets and items_, and StoreTable
 * copies them back. Changing the table number stores the table being left before it loads the next
 * one. The add and delete handlers change items_ first and rebuild the visible order list from it.
 * OnOK stores the shown table, checks the whole set and accepts only if no table is reported;
 * GetTables then hands the copy out.
 */
#include "settings/window/pickers/dlg_isbt128_output_tbl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/qt_services.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/vocab/isbt_structures.h"
#include "settings/window/pickers/table_rows.h"

namespace tarnel {
namespace {

// Takes a string resource id and gives the text as a QString, so that labels can be set straight
// from ids.
QString T(int id) { return QString::fromStdString(LoadResString(id)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Sets the numeric control id as the Qt object name and returns the same pointer, so a widget can
// be created, named and assigned in one expression.
template <class W>
W* Named(W* w, int id) {
  w->setObjectName(QString::number(id));
  return w;
}

QPushButton* MakeButton(int id, const QString& text, QWidget* parent) {
  auto* b = Named(new QPushButton(text, parent), id);
  // With autoDefault off, QDialog does not choose this button as the target of the Enter key, so
  // Enter in the number box cannot press it.
  b->setAutoDefault(false);
  return b;
}

// Builds a titled box with two radio buttons and hands them back through a and b. Both have the
// box as parent, and Qt makes radio buttons with the same parent exclusive, so the pairs in the
// dialog's three boxes do not switch each other off.
QGroupBox* RadioGroup(int id, int title, QRadioButton*& a, int aId, int aText, QRadioButton*& b,
                      int bId, int bText, QWidget* parent) {
  auto* group = Named(new QGroupBox(T(title), parent), id);
  a = Named(new QRadioButton(T(aText), group), aId);
  b = Named(new QRadioButton(T(bText), group), bId);
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(a);
  layout->addWidget(b);
  return group;
}

}  // namespace

// Creates the widgets, lays them out, connects the signals and loads the first table last.
// `tables` must point to at least kIsbtConcatEntries entries. `messages` is kept by reference and
// must outlive the dialog.
CDlgISBT128OutputTbl::CDlgISBT128OutputTbl(const Isbt128ConcatEntry* tables, bool advanced,
                                           int firstSpecific, plat::IMessageBox& messages,
                                           QWidget* parent)
    : QDialog(parent), advanced_(advanced), firstSpecific_(firstSpecific), messages_(messages) {
  std::copy(tables, tables + kIsbtConcatEntries, tables_.begin());
  setObjectName("CDlgISBT128OutputTbl");
  setWindowTitle(T(12060));
  plat::SetDialogFont(this, IsEnglish());

  auto* numberLabel = Named(new QLabel(T(12061), this), 1522);
  number_ = Named(new QSpinBox(this), 1523);
  // Raising the minimum to 1 moves the box from its initial 0 to 1. This happens before
  // valueChanged is connected, so no table is stored or loaded by it.
  number_->setRange(1, kIsbtConcatEntries);
  number_->setEnabled(advanced);  // the two-label form edits table 1 only
  enabled_ = Named(new QCheckBox(T(12062), this), 1014);
  typeGroup_ = RadioGroup(1514, 12063, compound_, 1006, 12064, userTable_, 1007, 12065, this);
  readGroup_ = RadioGroup(1515, 12066, anyOrder_, 1008, 12067, outputOrder_, 1009, 12068, this);
  removeGroup_ = RadioGroup(1491, 12074, keepId_, 1018, 10221, removeId_, 1019, 10222, this);
  messageLabel_ = Named(new QLabel(T(12069), this), 1516);
  message_ = Named(new QComboBox(this), 1002);
  // Messages are added in index order, so the combo index can be used directly as messageId in
  // LoadTable and StoreTable.
  for (int i = 0; i < kIsbtCompoundMessages; ++i) message_->addItem(IsbtCompoundMessage(i));
  separatorGroup_ = Named(new QGroupBox(T(12070), this), 1517);
  separator_ = Named(new QCheckBox(T(12071), separatorGroup_), 1518);
  (new QHBoxLayout(separatorGroup_))->addWidget(separator_);

  isbtLabel_ = Named(new QLabel(T(12075), this), 1524);
  isbtList_ = Named(new QTableWidget(kIsbtStructureFlags, 5, this), 1470);
  isbtList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  isbtList_->setSelectionBehavior(QAbstractItemView::SelectRows);
  isbtList_->setSelectionMode(QAbstractItemView::SingleSelection);
  isbtList_->verticalHeader()->hide();
  isbtList_->setHorizontalHeaderLabels({T(12044), T(12045), T(12046), T(12047), T(12048)});
  // Row i shows structure i. OnAddIsbt relies on this when it turns the selected row into an item,
  // so the rows must stay in this order.
  const auto& rows = IsbtStructures();
  for (int i = 0; i < kIsbtStructureFlags; ++i) {
    int column = 0;
    for (const std::string* text :
         {&rows[i].number, &rows[i].first, &rows[i].second, &rows[i].third, &rows[i].comment})
      isbtList_->setItem(i, column++, new QTableWidgetItem(Q(*text)));
  }

  asciiLabel_ = Named(new QLabel(T(12076), this), 1525);
  grid_ = Named(new QTableWidget(16, 16, this), 1471);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  QStringList digits;
  for (int i = 0; i < 16; ++i) digits << QString::number(i, 16).toUpper();
  grid_->setHorizontalHeaderLabels(digits);
  grid_->setVerticalHeaderLabels(digits);
  // The column is the high hex digit and the row the low one: column 4, row 1 is 16 * 4 + 1 = 65,
  // the letter A. OnAddAscii uses the same formula, so both must change together.
  for (int c = 0; c < 16; ++c)
    for (int r = 0; r < 16; ++r) {
      auto* cell = new QTableWidgetItem(Q(GetCharName(16 * c + r, firstSpecific_)));
      cell->setTextAlignment(Qt::AlignCenter);
      grid_->setItem(r, c, cell);
    }
  OpenWithRows(*isbtList_, 6);
  OpenWithRows(*grid_, 8, 640);

  orderLabel_ = Named(new QLabel(T(12077), this), 1526);
  orderList_ = Named(new QListWidget(this), 1472);
  addIsbt_ = MakeButton(1026, ">>", this);
  addAscii_ = MakeButton(1027, ">>", this);
  delete_ = MakeButton(1029, T(12079), this);
  explanation_ = Named(new QPlainTextEdit(this), 1190);
  explanation_->setReadOnly(true);
  explanation_->setMaximumHeight(explanation_->fontMetrics().lineSpacing() * 4);
  auto* ok = MakeButton(1, T(10069), this);
  auto* cancel = MakeButton(2, T(10070), this);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(numberLabel);
  top->addWidget(number_);
  top->addWidget(enabled_);
  top->addStretch();
  layout->addLayout(top);
  auto* options = new QGridLayout;
  options->addWidget(typeGroup_, 0, 0);
  options->addWidget(readGroup_, 0, 1);
  auto* messageRow = new QHBoxLayout;
  messageRow->addWidget(messageLabel_);
  messageRow->addWidget(message_, 1);
  options->addLayout(messageRow, 1, 0, 1, 2);
  options->addWidget(separatorGroup_, 2, 0);
  options->addWidget(removeGroup_, 2, 1);
  layout->addLayout(options);
  auto* lists = new QGridLayout;
  lists->addWidget(isbtLabel_, 0, 0);
  lists->addWidget(isbtList_, 1, 0);
  lists->addWidget(addIsbt_, 1, 1);
  lists->addWidget(asciiLabel_, 2, 0);
  lists->addWidget(grid_, 3, 0);
  lists->addWidget(addAscii_, 3, 1);
  lists->addWidget(orderLabel_, 0, 2);
  // The order list spans grid rows 1 to 3, beside both source tables, which leaves row 4 for the
  // delete button below it.
  lists->addWidget(orderList_, 1, 2, 3, 1);
  lists->addWidget(delete_, 4, 2);
  lists->setColumnStretch(0, 3);
  lists->setColumnStretch(2, 1);
  layout->addLayout(lists, 1);
  layout->addWidget(explanation_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(addIsbt_, &QPushButton::clicked, this, &CDlgISBT128OutputTbl::OnAddIsbt);
  connect(addAscii_, &QPushButton::clicked, this, &CDlgISBT128OutputTbl::OnAddAscii);
  connect(delete_, &QPushButton::clicked, this, &CDlgISBT128OutputTbl::OnDelete);
  connect(ok, &QPushButton::clicked, this, &CDlgISBT128OutputTbl::OnOK);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // toggled also fires when LoadTable sets the box, so the controls follow a loaded table. The
  // explanations below use clicked, which fires on user action only, so loading a table does not
  // change the text.
  connect(enabled_, &QCheckBox::toggled, this, &CDlgISBT128OutputTbl::UpdateControls);
  connect(enabled_, &QCheckBox::clicked, this, [this] { Explain(12154); });
  connect(anyOrder_, &QRadioButton::clicked, this, [this] { Explain(12155); });
  connect(outputOrder_, &QRadioButton::clicked, this, [this] { Explain(12156); });
  // One connection is enough for the pair: choosing userTable_ unchecks compound_, and that fires
  // toggled as well.
  connect(compound_, &QRadioButton::toggled, this, &CDlgISBT128OutputTbl::UpdateControls);
  // When this runs, the box already shows the new number, while current_ still names the table
  // being left. The store must therefore come first, or the edits would be lost. Numbers start at
  // 1 and indexes at 0, so number 4 loads tables_[3].
  connect(number_, &QSpinBox::valueChanged, this, [this](int number) {
    StoreTable(current_);
    LoadTable(number - 1);
  });
  LoadTable(0);
}

// Shows tables_[n] and makes it current. It overwrites the widgets and items_ without saving them,
// so edits worth keeping must be stored before the call.
void CDlgISBT128OutputTbl::LoadTable(int n) {
  current_ = n;
  const Isbt128ConcatEntry& t = tables_[n];
  enabled_->setChecked(t.enabled != 0);
  // Without the advanced settings the entry is shown as a user table whatever type it holds, and
  // StoreTable then writes type 1.
  const bool byMessage = advanced_ && t.tableType == 0;
  (byMessage ? compound_ : userTable_)->setChecked(true);
  // The message index is used only for a compound table and only within 0 to kIsbtCompoundMessages
  // - 1; otherwise entry 0 is selected. StoreTable writes back whatever entry is selected.
  if (advanced_)
    message_->setCurrentIndex(
        byMessage && t.messageId >= 0 && t.messageId < kIsbtCompoundMessages ? t.messageId : 0);
  (t.readType == 0 ? anyOrder_ : outputOrder_)->setChecked(true);
  separator_->setChecked(t.separatorOn != 0);
  (t.cutId == 0 ? keepId_ : removeId_)->setChecked(true);
  items_ = ReadItems(t);
  ShowItems();
  // The setters above emit toggled only when a state really changes. This call covers a load that
  // changes none, such as a disabled user table at start-up.
  UpdateControls();
}

// Writes the widgets and items_ into tables_[n]. Flags come back as exactly 0 or 1, so a loaded
// readType of 2 would be stored as 1.
void CDlgISBT128OutputTbl::StoreTable(int n) {
  Isbt128ConcatEntry& t = tables_[n];
  t.enabled = enabled_->isChecked() ? 1 : 0;
  t.tableType = advanced_ && compound_->isChecked() ? 0 : 1;
  t.messageId = message_->currentIndex();
  t.readType = anyOrder_->isChecked() ? 0 : 1;
  t.separatorOn = separator_->isChecked() ? 1 : 0;
  t.cutId = removeId_->isChecked() ? 1 : 0;
  WriteItems(items_, t);
}

// Rebuilds the list from items_, keeping list row i equal to items_[i]. Clearing also drops the
// selection, so InsertionPoint gives -1 until the user selects a row again.
void CDlgISBT128OutputTbl::ShowItems() {
  orderList_->clear();
  for (const IsbtOutputItem& item : items_)
    orderList_->addItem(Q(IsbtItemText(item, firstSpecific_)));
}

// Returns the selected row of the order list, or -1 if none is selected. The add handlers pass it
// on as the insert position, and OnDelete takes it as the row to remove.
int CDlgISBT128OutputTbl::InsertionPoint() const {
  const QList<QListWidgetItem*> selected = orderList_->selectedItems();
  return selected.isEmpty() ? -1 : orderList_->row(selected.first());
}

void CDlgISBT128OutputTbl::OnAddIsbt() {
  const QList<QTableWidgetItem*> selected = isbtList_->selectedItems();
  if (selected.isEmpty()) return;
  const int at = InsertionPoint();
  // InsertIsbtItem decides whether the item goes in. SameNumber is reported to the user, and the
  // list is redrawn only for Added, so a refused item leaves the selection in place.
  const IsbtAdd added = InsertIsbtItem(items_, at, IsbtStructureItem(selected.first()->row()));
  if (added == IsbtAdd::SameNumber)
    messages_.Show(plat::MsgKind::Warning, LoadResString(kIsbtSameNumber), plat::MsgButtons::Ok,
                   kIsbtSameNumber);
  if (added == IsbtAdd::Added) ShowItems();
}

void CDlgISBT128OutputTbl::OnAddAscii() {
  const QTableWidgetItem* cell = grid_->currentItem();
  // A cell with no name cannot be added. currentItem is null while no cell is current.
  if (!cell || cell->text().isEmpty()) return;
  const IsbtOutputItem item{2, static_cast<uint8_t>(16 * cell->column() + cell->row())};
  if (InsertIsbtItem(items_, InsertionPoint(), item) == IsbtAdd::Added) ShowItems();
}

void CDlgISBT128OutputTbl::OnDelete() {
  const int row = InsertionPoint();
  if (row < 0) return;
  items_.erase(items_.begin() + row);
  ShowItems();
}

// Visibility depends on advanced_ alone. Enabling depends on the table being switched on and, for
// the item lists and the separator, on its not being a compound message table; the message choice
// is the reverse.
void CDlgISBT128OutputTbl::UpdateControls() {
  const bool on = enabled_->isChecked();
  const bool byMessage = advanced_ && compound_->isChecked();
  for (QWidget* w :
       std::initializer_list<QWidget*>{typeGroup_, messageLabel_, message_, separatorGroup_,
                                       removeGroup_, asciiLabel_, grid_, addAscii_})
    w->setVisible(advanced_);
  typeGroup_->setEnabled(on);
  readGroup_->setEnabled(on);
  removeGroup_->setEnabled(on);
  messageLabel_->setEnabled(on && byMessage);
  message_->setEnabled(on && byMessage);
  for (QWidget* w :
       std::initializer_list<QWidget*>{separatorGroup_, isbtLabel_, isbtList_, addIsbt_,
                                       asciiLabel_, grid_, addAscii_, orderLabel_, orderList_})
    w->setEnabled(on && !byMessage);
}

// Nothing reaches the caller before every table has passed.
void CDlgISBT128OutputTbl::OnOK() {
  // The check below reads tables_, so the edits still held in the widgets must be stored first.
  StoreTable(current_);
  if (std::optional<int> table = FirstUnconfirmedTable(tables_, advanced_)) {
    messages_.Show(plat::MsgKind::Plain, LoadResString(kIsbtSelectTwo), plat::MsgButtons::Ok,
                   kIsbtSelectTwo);
    // With signals on, setValue would run the handler that stores and loads by itself. It would
    // also emit nothing if the number stayed the same, so the table is loaded explicitly. Index 3
    // shows as number 4.
    const QSignalBlocker quiet(number_);
    number_->setValue(*table + 1);
    LoadTable(*table);
    return;
  }
  accept();
}

// `tables` needs room for kIsbtConcatEntries entries. Edits to the shown table are included only
// after a StoreTable, which OnOK does before accepting.
void CDlgISBT128OutputTbl::GetTables(Isbt128ConcatEntry* tables) const {
  std::copy(tables_.begin(), tables_.end(), tables);
}

void CDlgISBT128OutputTbl::Explain(int textId) {
  // CR LF pairs become single line feeds before the text reaches the editor.
  explanation_->setPlainText(T(textId).replace(QStringLiteral("\r\n"), "\n"));
}

QString CDlgISBT128OutputTbl::Explanation() const { return explanation_->toPlainText(); }

}  // namespace tarnel
