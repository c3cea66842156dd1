// The text grid: counts, cells, fixed rows and columns while scrolling,
// clicks, the wheel and the unit conversions.
#include "settings/pages/framework/flex_grid_ctrl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt/qt_services.h"
#include "tests/support/layout_fit.h"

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

// A grid keeps the cells it was given, not a whole 64 x 64 table (about
// 100 KB of texts per grid); cells are read back wherever they were set.
TEST(FlexGridCtrl, KeepsOnlyTheCellsItWasGiven) {
  EXPECT_LT(sizeof(CFlexGridCtrl), 8u * 1024);
  CFlexGridCtrl g;
  g.SetTextMatrix(63, 63, QStringLiteral("far"));
  g.SetTextMatrix(0, 2, QStringLiteral("near"));
  EXPECT_EQ(g.TextMatrix(63, 63), QStringLiteral("far"));
  EXPECT_EQ(g.TextMatrix(0, 2), QStringLiteral("near"));
  EXPECT_EQ(g.TextMatrix(0, 3), QString());
  EXPECT_EQ(g.TextMatrix(62, 63), QString());
  EXPECT_EQ(g.TextMatrix(64, 0), QString());
  EXPECT_EQ(g.TextMatrix(-1, 0), QString());
}

// Grid units as the grid lays them out on a 96-dpi screen: 1000 units make
// a 64-pixel column, 230 units a 15-pixel row; cells sit edge to edge.
TEST(FlexGridCtrl, UnitsFollowTheScreenAndAlignmentCodesFoldIn) {
  CFlexGridCtrl g;
  if (g.logicalDpiX() != 96 || g.logicalDpiY() != 96) GTEST_SKIP() << "laid out for 96 dpi";
  Fill(g, 3, 4);
  g.Refresh();  // the row height is unset: it follows the 9-point font
  EXPECT_EQ(g.rowHeight(1), 14);
  EXPECT_EQ(g.font().pixelSize(), 12);
  g.SetColWidth(-1, 1000);
  g.SetColWidth(2, 2000);
  g.SetRowHeight(-1, 230);
  g.Refresh();
  const int widths[] = {64, 64, 128, 64};
  int left = 0;
  for (int c = 0; c < 4; ++c) {
    const QRect cell = g.visualRect(g.model()->index(1, c));
    EXPECT_EQ(cell.left(), left) << c;
    EXPECT_EQ(cell.width(), widths[c]) << c;
    left += widths[c];
  }
  for (int r = 0; r < 3; ++r) EXPECT_EQ(g.visualRect(g.model()->index(r, 0)).top(), 15 * r) << r;
  EXPECT_EQ(CFlexGridCtrl::AlignmentOf(9), CFlexGridCtrl::AlignmentOf(4));
  EXPECT_EQ(CFlexGridCtrl::AlignmentOf(4), Qt::AlignHCenter | Qt::AlignVCenter);
  EXPECT_EQ(CFlexGridCtrl::AlignmentOf(12), CFlexGridCtrl::AlignmentOf(0));
  EXPECT_EQ(CFlexGridCtrl::AlignmentOf(8), Qt::AlignRight | Qt::AlignBottom);
}

// A row holds a line of the grid's face whatever height it was given: the
// Japanese face reaches further below the line than the 9-point rows of the
// unit rule, and "(分離)" or "(PARAF)" lost their bottoms. The layout check
// tells a row too low for its text.
TEST(FlexGridCtrl, RowsHoldALineOfTheirFace) {
  for (const bool english : {true, false}) {
    SCOPED_TRACE(english ? "English" : "Japanese");
    QWidget holder;
    holder.resize(400, 300);
    auto* g = new CFlexGridCtrl(&holder);
    g->setGeometry(10, 10, 300, 200);
    g->SetFontName(plat::DialogFont(english).family());
    g->SetTextMatrix(0, 0, QStringLiteral("CODE"));
    g->SetTextMatrix(1, 0, QStringLiteral("EAN-13, EAN-8 2桁アドオン付き(分離)"));
    g->SetTextMatrix(2, 0, QStringLiteral("Code 32 (PARAF)"));
    for (const int units : {-1, 100}) {  // the unit rule's height, and a low one asked for
      if (units > 0) g->SetRowHeight(-1, units);
      g->Refresh();
      const int line = QFontMetrics(g->font()).height();
      for (int r = 0; r < 3; ++r) EXPECT_GE(g->rowHeight(r), line) << units << " row " << r;
      EXPECT_EQ(testing_support::LayoutProblems(holder), std::vector<std::string>{}) << units;
    }
  }
  QWidget holder;
  auto* low = new QTableWidget(1, 1, &holder);
  low->setItem(0, 0, new QTableWidgetItem(QStringLiteral("(分離)")));
  low->verticalHeader()->setMinimumSectionSize(1);
  low->setRowHeight(0, QFontMetrics(low->font()).height() - 2);
  low->setGeometry(0, 0, 100, 50);
  holder.resize(120, 60);
  const std::vector<std::string> problems = testing_support::LayoutProblems(holder);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("row 0 \"(分離)\" height needs"), std::string::npos) << problems[0];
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

// A page shown anew refreshes its grid: the same cells keep the items built
// and only scroll back to the top; any change builds them anew.
TEST(FlexGridCtrl, RefreshBuildsAgainOnlyWhatChanged) {
  CFlexGridCtrl g;
  g.resize(200, 120);
  Fill(g, 20, 3);
  g.SetFixedRows(1);
  g.SetScrollBars(2);
  g.show();
  g.Refresh();
  const QTableWidgetItem* built = g.item(5, 1);
  const int rows = g.VBar()->maximum();
  g.OnVScroll(QAbstractSlider::SliderMove, 2);
  ASSERT_TRUE(g.isRowHidden(1));

  g.Refresh();
  EXPECT_EQ(g.item(5, 1), built);
  EXPECT_EQ(g.VScrollPos(), 0);
  EXPECT_FALSE(g.isRowHidden(1));

  // A cell set through the current cell, then one set for the next refresh.
  g.SetRow(5);
  g.SetCol(1);
  g.SetText(QStringLiteral("typed"));
  g.Refresh();
  EXPECT_EQ(g.item(5, 1)->text(), QStringLiteral("typed"));
  g.SetTextMatrix(6, 2, QStringLiteral("new"));
  g.Refresh();
  EXPECT_EQ(g.item(6, 2)->text(), QStringLiteral("new"));

  // A taller grid needs fewer steps to show the last row.
  g.resize(200, 240);
  g.Refresh();
  EXPECT_LT(g.VBar()->maximum(), rows);
}

// The width of the dark ink drawn in the first cell.
int InkWidth(CFlexGridCtrl& g) {
  const QImage image = g.grab().toImage();
  const QRect cell = g.visualRect(g.model()->index(0, 0)).translated(g.viewport()->pos());
  int left = cell.right() + 1, right = -1;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  return right < 0 ? 0 : right - left + 1;
}

// An "&" in a cell is drawn as a character, not taken for a mnemonic mark:
// the text is as wide as with any other character in its place.
TEST(FlexGridCtrl, RefreshShowsCellsAsGivenAmpersandIncluded) {
  auto drawn = [](const QString& text) {
    CFlexGridCtrl g;
    g.resize(300, 60);
    g.SetColAlignment(-1, 0);  // left, so the ink starts at the cell's edge
    g.SetColWidth(-1, 3000);
    g.SetTextMatrix(0, 0, text);
    EXPECT_EQ(g.rowCount(), 0);  // nothing shows before the refresh
    g.Refresh();
    EXPECT_EQ(g.item(0, 0)->text(), text);
    return InkWidth(g);
  };
  const int ampersand = drawn(QStringLiteral("A&B"));
  const int without = drawn(QStringLiteral("AB"));
  const QFontMetrics metrics(CFlexGridCtrl().font());
  ASSERT_GT(without, 0);
  EXPECT_GE(ampersand - without, metrics.horizontalAdvance(QLatin1Char('&')) - 2);
}

}  // namespace
}  // namespace tarnel
