/*
 * Shows a character table as a grid and reports the code of a picked cell. Fill keeps a copy of
 * the table and builds the cells from it; PickAt looks the code up in that copy, not in the cell
 * text. The table counts rows and columns from 1 and Qt from 0, so each crossing shifts by one.
 */
#include "settings/window/pickers/char_grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <algorithm>

namespace tarnel {

QString CellQText(const std::string& text) { return QString::fromStdString(text); }

CharGrid::CharGrid(int id, QWidget* parent) : QTableWidget(parent) {
  setObjectName(QString::number(id));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Sections sized once from the widest text: measuring every cell on each
  // layout pass makes opening a picker slow.
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(false);
  verticalHeader()->setSectionsClickable(false);
  // The signal gives the row first and PickAt wants the column first: a double-click on Qt row 0,
  // column 2 becomes PickAt(3, 1).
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
  const QFontMetrics metrics(font());
  // "NULL" sets the least width, so a table of short texts does not end up with narrower columns.
  int width = metrics.horizontalAdvance(QStringLiteral("NULL"));
  for (int c = 1; c <= table.CodeColumns(); ++c)
    for (int r = 1; r <= 16; ++r) {
      const QString text = CellQText(table.Text(c, r));
      width = std::max(width, metrics.horizontalAdvance(text));
      auto* item = new QTableWidgetItem(text);
      item->setTextAlignment(Qt::AlignCenter);
      // The widget takes ownership of the item; clear() deletes it on the next Fill.
      setItem(r - 1, c - 1, item);
    }
  horizontalHeader()->setDefaultSectionSize(width + 8);
  verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
  for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, width + 8);
  for (int r = 0; r < rowCount(); ++r) setRowHeight(r, metrics.height() + 4);
}

void CharGrid::PickAt(int column, int row) {
  const int code = table_.Code(column, row);
  // A negative code means there is nothing to pick: the current cell stays and no callback runs.
  if (code < 0) return;
  setCurrentCell(row - 1, column - 1);
  if (picked) picked(code, table_.Text(column, row));
}

}  // namespace tarnel
