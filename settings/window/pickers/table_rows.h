#pragma once
// Opened at their own size the pickers' tables showed a row or two, cut
// short: one line a row, room for `rows` of them, and every column in view
// up to `maxWidth` (0: the width is left to the layout).
#include <QTableWidget>

namespace tarnel {

void OpenWithRows(QTableWidget& table, int rows, int maxWidth = 0);

}  // namespace tarnel
