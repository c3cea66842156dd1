/*
 * Gives a table minimum sizes from its contents, so columns and items must be in place before the
 * call.
 */
#include "settings/window/pickers/table_rows.h"

#include <QHeaderView>
#include <QStyle>
#include <algorithm>

namespace tarnel {

void OpenWithRows(QTableWidget& table, int rows, int maxWidth) {
  table.setWordWrap(false);
  table.resizeColumnsToContents();
  // Text 14 dots high gives rows of 20, so five rows need 100 besides header, frame and scroll
  // bar.
  const int row = table.fontMetrics().height() + 6;
  table.verticalHeader()->setDefaultSectionSize(row);
  const int frame = 2 * table.frameWidth();
  const int bar = table.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  table.setMinimumHeight(table.horizontalHeader()->sizeHint().height() + rows * row + frame + bar);
  if (maxWidth <= 0) return;
  const int rowHeads =
      table.verticalHeader()->isHidden() ? 0 : table.verticalHeader()->sizeHint().width();
  table.setMinimumWidth(
      std::min(table.horizontalHeader()->length() + rowHeads + frame + bar, maxWidth));
}

}  // namespace tarnel
