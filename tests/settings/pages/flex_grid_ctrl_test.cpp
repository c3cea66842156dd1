// The text grid: counts, cells, fixed rows and columns while scrolling,
// clicks, the wheel and the unit conversions.
#include "settings/pages/framework/flex_grid_ctrl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace tarnel {
namespace {

// A grid of rows x cols cells reading "r,c", row 0 the header.
void Fill(CFlexGridCtrl& g, int rows, int cols) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) g.SetTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
}

QPoint CenterOf(CFlexGridCtrl& g, int row, int col) {
  return g.visualRect(g.model()->index(row, col)).center();
}

TEST(FlexGridCtrl, CountsAndCellsStayWithin64) {
  CFlexGridCtrl g;
  g.SetRows(100);
  EXPECT_EQ(g.GetRows(), 64);
  g.SetCols(65);
  EXPECT_EQ(g.GetCols(), 64);

  CFlexGridCtrl empty;
  empty.SetTextMatrix(5, 7, QStringLiteral("x"));
  EXPECT_EQ(empty.GetRows(), 6);
  EXPECT_EQ(empty.GetCols(), 8);
  empty.SetTextMatrix(64, 0, QStringLiteral("ignored"));
  EXPECT_EQ(empty.GetRows(), 6);

  // Without a current cell nothing is read or written.
  EXPECT_EQ(empty.GetText(), QString());
  empty.SetText(QStringLiteral("nowhere"));
  EXPECT_EQ(empty.TextMatrix(0, 0), QString());
  empty.SetRow(5);
  empty.SetCol(7);
  EXPECT_EQ(empty.GetText(), QStringLiteral("x"));
  empty.Refresh();
  empty.SetText(QStringLiteral("y"));
  EXPECT_EQ(empty.item(5, 7)->text(), QStringLiteral("y"));  // shown at once
}

TEST(FlexGridCtrl, UnitsFollowTheScreenAndAlignmentCodesFoldIn) {
  CFlexGridCtrl g;
  const int dpiX = g.logicalDpiX(), dpiY = g.logicalDpiY();
  EXPECT_EQ(g.SetColWidth(0, 1000), static_cast<int>(1000 * 0.01 * dpiX / (1440.0 / dpiX) + 0.5));
  if (dpiX == 96) {
    EXPECT_EQ(g.SetColWidth(-1, 1000), 64);
  }
  g.SetTextMatrix(0, 0, QStringLiteral("a"));
  g.Refresh();  // the row height is unset: it follows the 9-point font
  EXPECT_EQ(g.RowHeightPixels(), static_cast<int>(11.0f / 72 * dpiY));
  if (dpiY == 96) {
    EXPECT_EQ(g.RowHeightPixels(), 14);
    EXPECT_EQ(g.font().pixelSize(), 12);
  }
  EXPECT_EQ(CFlexGridCtrl::AlignmentOf(9), CFlexGridCtrl::AlignmentOf(4));
  EXPECT_EQ(CFlexGridCtrl::AlignmentOf(4), Qt::AlignHCenter | Qt::AlignVCenter);
  EXPECT_EQ(CFlexGridCtrl::AlignmentOf(12), CFlexGridCtrl::AlignmentOf(0));
  EXPECT_EQ(CFlexGridCtrl::AlignmentOf(8), Qt::AlignRight | Qt::AlignBottom);
}

TEST(FlexGridCtrl, ScrollingKeepsTheFixedRowAndColumnsInPlace) {
  CFlexGridCtrl g;
  g.resize(200, 120);
  Fill(g, 20, 10);
  g.SetFixedRows(1);
  g.SetFixedCols(2);
  g.SetColWidth(-1, 1000);
  g.SetRowHeight(-1, 230);
  g.SetScrollBars(3);
  g.show();
  g.Refresh();
  ASSERT_GT(g.VBar()->maximum(), 3);
  ASSERT_GT(g.HBar()->maximum(), 3);

  for (int i = 0; i < 3; ++i) g.OnVScroll(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(g.VScrollPos(), 3);
  EXPECT_FALSE(g.isRowHidden(0));  // the header row stays on top
  for (int r = 1; r <= 3; ++r) EXPECT_TRUE(g.isRowHidden(r)) << r;
  EXPECT_FALSE(g.isRowHidden(4));
  EXPECT_EQ(g.rowAt(g.visualRect(g.model()->index(0, 0)).bottom() + 2), 4);

  g.OnHScroll(QAbstractSlider::SliderMove, 3);
  for (int c : {0, 1, 5, 6}) EXPECT_FALSE(g.isColumnHidden(c)) << c;
  for (int c : {2, 3, 4}) EXPECT_TRUE(g.isColumnHidden(c)) << c;
  EXPECT_EQ(g.columnWidth(0), g.ColWidthPixels(0));
  EXPECT_EQ(g.columnWidth(5), g.ColWidthPixels(5));

  // A click on the header row changes nothing; one below takes the cell.
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, CenterOf(g, 0, 6));
  EXPECT_EQ(g.GetRow(), -1);
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, CenterOf(g, 5, 6));
  EXPECT_EQ(g.GetRow(), 5);
  EXPECT_EQ(g.GetCol(), 6);
  EXPECT_EQ(g.GetText(), QStringLiteral("5,6"));

  // The wheel never scrolls the grid.
  QWheelEvent wheel(QPointF(50, 50), g.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(g.viewport(), &wheel);
  EXPECT_EQ(g.VScrollPos(), 3);

  // Keys do not move the current cell.
  QTest::keyClick(&g, Qt::Key_Down);
  EXPECT_EQ(g.GetRow(), 5);

  // A double click on the current cell reaches the owner.
  int activated = -1;
  QObject::connect(&g, &CFlexGridCtrl::cellActivated, [&](int r, int) { activated = r; });
  QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, CenterOf(g, 5, 6));
  EXPECT_EQ(activated, 5);
}

TEST(FlexGridCtrl, RefreshShowsCellsAsGivenAmpersandIncluded) {
  CFlexGridCtrl g;
  g.SetTextMatrix(0, 0, QStringLiteral("A&B"));
  EXPECT_EQ(g.rowCount(), 0);  // nothing shows before the refresh
  g.Refresh();
  ASSERT_EQ(g.rowCount(), 1);
  EXPECT_EQ(g.item(0, 0)->text(), QStringLiteral("A&B"));
}

}  // namespace
}  // namespace tarnel
