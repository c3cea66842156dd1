/*
 * Lets the user tick structure flags in a list, one row per flag, and accepts them only if the
 * model agrees. ShowChecks copies the model to the list and ReadChecks copies the list back, so
 * clicks on single rows live only in the list until OK is pressed. The buttons for all rows change
 * the model first and then show it again.
 */
#include "settings/window/pickers/dlg_isbt128_def.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/qt/qt_services.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/vocab/isbt_structures.h"
#include "settings/window/pickers/table_rows.h"

namespace tarnel {
namespace {

QString T(int id) { return QString::fromStdString(LoadResString(id)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The id becomes the object name, so a button can be found by its number. With autoDefault off,
// Enter does not press whichever button has the focus.
QPushButton* MakeButton(int id, const QString& text, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::number(id));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

CDlgISBT128Def::CDlgISBT128Def(const uint8_t* flags, plat::IMessageBox& messages, QWidget* parent)
    : QDialog(parent), model_(flags), messages_(messages) {
  setObjectName("CDlgISBT128Def");
  setWindowTitle(T(12051));
  plat::SetDialogFont(this, IsEnglish());
  list_ = new QTableWidget(kIsbtStructureFlags, 6, this);
  list_->setObjectName("1468");
  // Stops the texts from being edited; the check boxes still react, because their items are
  // user-checkable.
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->verticalHeader()->hide();
  list_->setHorizontalHeaderLabels({T(12043), T(12044), T(12045), T(12046), T(12047), T(12048)});
  list_->horizontalHeader()->setStretchLastSection(true);
  const auto& rows = IsbtStructures();
  // Row i stands for flag i throughout this class, so the list must not be sorted or have rows
  // moved.
  for (int i = 0; i < kIsbtStructureFlags; ++i) {
    auto* check = new QTableWidgetItem;
    check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    list_->setItem(i, 0, check);
    const IsbtStructure& r = rows[i];
    // Column 0 holds the check box, and the five texts fill columns 1 to 5, which makes up the six
    // columns created above.
    int column = 1;
    for (const std::string* text : {&r.number, &r.first, &r.second, &r.third, &r.comment})
      list_->setItem(i, column++, new QTableWidgetItem(Q(*text)));
  }
  OpenWithRows(*list_, 10, 720);
  allCheck_ = MakeButton(1026, T(12049), this);
  allClear_ = MakeButton(1027, T(12050), this);
  ok_ = MakeButton(1, T(10069), this);
  cancel_ = MakeButton(2, T(10070), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(allCheck_);
  buttons->addWidget(allClear_);
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  connect(allCheck_, &QPushButton::clicked, this, &CDlgISBT128Def::OnAllCheck);
  connect(allClear_, &QPushButton::clicked, this, &CDlgISBT128Def::OnAllClear);
  connect(ok_, &QPushButton::clicked, this, &CDlgISBT128Def::OnOK);
  // Cancel skips ReadChecks, so clicks on single rows never reach the model.
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  // Has to come after the loop above: ShowChecks uses the item in column 0 of each row without
  // testing for null.
  ShowChecks();
}

void CDlgISBT128Def::ShowChecks() {
  for (int i = 0; i < kIsbtStructureFlags; ++i)
    list_->item(i, 0)->setCheckState(model_.Checked(i) ? Qt::Checked : Qt::Unchecked);
}

void CDlgISBT128Def::ReadChecks() {
  for (int i = 0; i < kIsbtStructureFlags; ++i)
    model_.SetChecked(i, list_->item(i, 0)->checkState() == Qt::Checked);
}

void CDlgISBT128Def::OnAllCheck() {
  // The ticks need not be read first, since each flag gets the same value anyway.
  model_.SetAll(true);
  ShowChecks();
}

void CDlgISBT128Def::OnAllClear() {
  model_.SetAll(false);
  ShowChecks();
}

// Nothing reaches the record before the check has passed.
void CDlgISBT128Def::OnOK() {
  // Confirm judges the model, so the ticks have to be read into it first. After a refusal the
  // dialog stays open with the ticks as the user left them.
  ReadChecks();
  if (std::optional<int> refusal = model_.Confirm()) {
    messages_.Show(plat::MsgKind::Plain, LoadResString(*refusal), plat::MsgButtons::Ok, *refusal);
    return;
  }
  accept();
}

}  // namespace tarnel
