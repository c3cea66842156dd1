#include "settings/window/pickers/char_grid.h"

#include <QHeaderView>

namespace tarnel {

QString CellQText(const std::string& text) { return QString::fromStdString(text); }

CharGrid::CharGrid(int id, QWidget* parent) : QTableWidget(parent) {
  setObjectName(QString::number(id));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  horizontalHeader()->setSectionsClickable(false);
  verticalHeader()->setSectionsClickable(false);
  connect(this, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int column) { PickAt(column + 1, row + 1); });
}

void CharGrid::Fill(const CharTable& table) {
  table_ = table;
  clear();
  setColumnCount(table.CodeColumns());
  setRowCount(16);
  QStringList columns, rows;
  for (int c = 1; c <= table.CodeColumns(); ++c) columns << CellQText(table.ColumnHead(c));
  for (int r = 1; r <= 16; ++r) rows << CellQText(CharTable::RowHead(r));
  setHorizontalHeaderLabels(columns);
  setVerticalHeaderLabels(rows);
  for (int c = 1; c <= table.CodeColumns(); ++c)
    for (int r = 1; r <= 16; ++r) {
      auto* item = new QTableWidgetItem(CellQText(table.Text(c, r)));
      item->setTextAlignment(Qt::AlignCenter);
      setItem(r - 1, c - 1, item);
    }
}

void CharGrid::PickAt(int column, int row) {
  const int code = table_.Code(column, row);
  if (code < 0) return;
  setCurrentCell(row - 1, column - 1);
  if (picked) picked(code, table_.Text(column, row));
}

}  // namespace tarnel
