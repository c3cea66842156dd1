// The page frame drawn band by band looks exactly as drawn in one piece,
// whole or in part.
#include "settings/window/controls/frame_band_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>

namespace tarnel {
namespace {

struct FrameBandStyleCase {
  const char* title;
  int width, height;
  QRegion region;  // the part repainted, empty: all of it
};

QImage Draw(const FrameBandStyleCase& c, bool banded) {
  QWidget page;
  page.resize(c.width + 20, c.height + 20);
  auto* frame = new QGroupBox(QString::fromUtf8(c.title), &page);
  frame->setGeometry(10, 10, c.width, c.height);
  if (banded) frame->setStyle(FrameBandStyle::Shared());
  QImage image(page.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  page.render(&painter, QPoint(), c.region.isEmpty() ? QRegion(page.rect()) : c.region);
  return image;
}

TEST(FrameBandStyle, DrawsTheFramePixelForPixel) {
  const FrameBandStyleCase cases[] = {
      {"", 630, 497, {}},  // the page frame of the window
      {"", 630, 497, QRegion(200, 40, 300, 400) + QRegion(20, 300, 600, 50)},  // a page's area
      {"Read mode", 300, 240, {}},
      {"", 200, 81, {}},  // one band and a row
      {"", 200, 80, {}},  // one band
      {"Japanese \xe8\xaa\xad\xe5\x8f\x96", 120, 700, QRegion(0, 95, 140, 333)},
  };
  for (const FrameBandStyleCase& c : cases)
    EXPECT_EQ(Draw(c, false), Draw(c, true)) << c.width << "x" << c.height << " " << c.title;
}

}  // namespace
}  // namespace tarnel
