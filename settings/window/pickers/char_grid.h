#pragma once
// A character table of the pickers: heading row and column carry the high
// and low hexadecimal digits; a double-click on a cell picks its code.
#include <QTableWidget>
#include <functional>

#include "settings/core/pickers/char_tables.h"

namespace tarnel {

class CharGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit CharGrid(int id, QWidget* parent = nullptr);
  void Fill(const CharTable& table);
  const CharTable& Table() const { return table_; }
  // Column and row from 1, as the table counts them.
  void PickAt(int column, int row);
  std::function<void(int code, const std::string& text)> picked;

 private:
  CharTable table_{0, 0};
};

// A cell text of the tables as Qt shows it.
QString CellQText(const std::string& text);

}  // namespace tarnel
