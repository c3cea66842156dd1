// The preview window: where a page lands and how the bars step.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include "settings/link/tools/dlg_display_barcode.h"
#include "settings/link/tools/preview_scroll.h"

namespace tarnel {
namespace {

using R = PreviewScrollRequest;

// The client argument is the last visible coordinate, so the range ends at 900 - 400 = 500. A line
// step is 10 and a page step is 400 + 10 = 410: from 200 the sum 610 is held at 500, and from 500
// a page back gives 90. kToEnd stops 10 short, at 490, while a thumb position can reach 500.
// kEndScroll leaves the position as it was.
TEST(PreviewScrollTest, StepsFollowTheTableAndStayInRange) {
  // client 400 (right edge), page 900: positions 0..500.
  struct Case {
    R request;
    int from;
    int thumb;
    int expected;
  } cases[] = {
      {R::kLineForward, 0, 0, 10},  {R::kLineBack, 5, 0, 0},        {R::kLineBack, 50, 0, 40},
      {R::kPageForward, 0, 0, 410}, {R::kPageForward, 200, 0, 500}, {R::kPageBack, 500, 0, 90},
      {R::kToStart, 300, 0, 0},     {R::kToEnd, 0, 0, 490},         {R::kThumb, 0, 500, 500},
      {R::kThumb, 0, 700, 500},     {R::kEndScroll, 123, 0, 123},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextPreviewScrollPosition(c.request, c.from, 400, 900, c.thumb), c.expected)
        << static_cast<int>(c.request) << " from " << c.from;
  // A page smaller than the client area never scrolls.
  EXPECT_EQ(NextPreviewScrollPosition(R::kLineForward, 0, 400, 300, 0), 0);
}

// The third and fourth arguments are the last client column and row, so 799 means 800 columns, and
// (800 - 600) / 2 gives the left margin of 100.
TEST(PreviewScrollTest, PlacementCentresWhatFitsAndScrollsTheRest) {
  // Client 0..799 by 0..499.
  const PreviewPlacement fits = PlacePreview(600, 300, 799, 499, 0, 0);
  EXPECT_TRUE(fits.whole);
  EXPECT_EQ(fits.x, 100);
  // A page that fits whole is centred sideways only; it stays at the top although 200 rows are
  // spare.
  EXPECT_EQ(fits.y, 0);
  EXPECT_EQ(fits.width, 600);
  EXPECT_EQ(fits.height, 300);

  const PreviewPlacement tall = PlacePreview(600, 2500, 799, 499, 0, 120);
  EXPECT_FALSE(tall.whole);
  EXPECT_EQ(tall.x, 100);
  EXPECT_EQ(tall.y, 0);
  EXPECT_EQ(tall.sourceY, 120);
  EXPECT_EQ(tall.height, 500);
  // The range is the page size less the last client row: 2500 - 499 = 2001.
  EXPECT_EQ(tall.maxScrollY, 2001);

  const PreviewPlacement wide = PlacePreview(900, 300, 799, 499, 40, 0);
  EXPECT_FALSE(wide.whole);
  EXPECT_EQ(wide.x, 0);
  // Once one axis scrolls, the other is centred, here also vertically: (500 - 300) / 2 = 100.
  EXPECT_EQ(wide.y, 100);
  EXPECT_EQ(wide.sourceX, 40);
  EXPECT_EQ(wide.width, 800);
  EXPECT_EQ(wide.maxScrollX, 101);
}

QImage Page(int width, int height) {
  QImage page(width, height, QImage::Format_Mono);
  // In a mono image fill takes a colour index; index 1 is white in Qt's default colour table.
  page.fill(1);
  return page;
}

TEST(PreviewWindowTest, OpensCentredWithTheCallersTitleAndScrollsATallPage) {
  CDlgDisplayBarcode dlg;
  dlg.title = QStringLiteral("The batch-process QRCode");
  dlg.SetPreviewBitmap(Page(900, 2500));
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  EXPECT_EQ(dlg.windowTitle(), "The batch-process QRCode");
  EXPECT_EQ(dlg.size(), QSize(800, 573));
  EXPECT_EQ(dlg.ScrollX(), 0);
  EXPECT_EQ(dlg.ScrollY(), 0);

  // The last client row, the same measure the step function takes. It is read from the live
  // widget, so the expected positions below follow the real client height.
  const int bottom = dlg.ClientArea()->height() - 1;
  dlg.Scroll(Qt::Vertical, R::kLineForward);
  EXPECT_EQ(dlg.ScrollY(), 10);
  dlg.Scroll(Qt::Vertical, R::kPageForward);
  EXPECT_EQ(dlg.ScrollY(), 10 + bottom + 10);
  dlg.Scroll(Qt::Vertical, R::kToEnd);
  EXPECT_EQ(dlg.ScrollY(), 2500 - bottom - 10);
  dlg.Scroll(Qt::Vertical, R::kThumb, 2500 - bottom);
  EXPECT_EQ(dlg.ScrollY(), 2500 - bottom);
  EXPECT_EQ(dlg.Placement().sourceY, 2500 - bottom);
  dlg.Scroll(Qt::Vertical, R::kToStart);
  EXPECT_EQ(dlg.ScrollY(), 0);
  // 900 wide in a client narrower than 900: the sideways bar works too.
  dlg.Scroll(Qt::Horizontal, R::kLineForward);
  EXPECT_EQ(dlg.ScrollX(), 10);

  // The bar's own actions take the same steps.
  QScrollBar* bar = nullptr;
  for (QScrollBar* b : dlg.findChildren<QScrollBar*>())
    if (b->orientation() == Qt::Vertical) bar = b;
  ASSERT_NE(bar, nullptr);
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(dlg.ScrollY(), 10);
  // Left to itself a slider would go to its maximum; the expected value is that of kToEnd, 10
  // short of it.
  bar->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(dlg.ScrollY(), 2500 - bottom - 10);
  bar->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(dlg.ScrollY(), 2500 - bottom - 10 - bottom - 10);
}

TEST(PreviewWindowTest, PaintsThePage1To1) {
  QImage page = Page(300, 200);
  {
    // The inner block ends the painter before the image is changed directly and handed to the
    // dialog.
    QPainter p(&page);
    p.fillRect(QRect(0, 0, 10, 10), Qt::color1);
  }
  page.setPixel(0, 0, 0);  // a dark dot at the top left
  CDlgDisplayBarcode dlg;
  dlg.SetPreviewBitmap(page);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  const PreviewPlacement p = dlg.Placement();
  EXPECT_TRUE(p.whole);
  const QImage shot = dlg.ClientArea()->grab().toImage();
  // A whole page is placed at row 0, so only the column needs the placement's offset.
  EXPECT_EQ(QColor(shot.pixel(p.x, 0)), QColor(page.pixel(0, 0)));
  EXPECT_EQ(QColor(shot.pixel(p.x + 150, 100)), QColor(page.pixel(150, 100)));
}

}  // namespace
}  // namespace tarnel
