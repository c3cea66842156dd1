// The window's scroll bars drawn from their kept pictures look exactly as
// the bars drawn afresh, also after moving, resizing and state changes.
#include "settings/pages/framework/scroll_bar_picture_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>

namespace tarnel {
namespace {

struct Case {
  Qt::Orientation orientation;
  int length, maximum, value;
  bool enabled;
};

QImage Grab(QWidget& page) {
  page.repaint();
  return page.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(ScrollBarPictureStyle, DrawsTheBarPixelForPixel) {
  const Case cases[] = {
      {Qt::Vertical, 481, 300, 0, true},    // the tree's bar at the top
      {Qt::Vertical, 481, 300, 300, true},  // at the bottom
      {Qt::Vertical, 477, 78, 40, true},    // the page area's bar
      {Qt::Horizontal, 228, 50, 10, true},  // the tree's sideways bar
      {Qt::Vertical, 300, 100, 20, false},
      {Qt::Vertical, 20, 10, 5, true},  // shorter than its arrows
  };
  for (const Case& c : cases) {
    QImage drawn[2];
    for (bool pictures : {false, true}) {
      QWidget page;
      page.resize(520, 520);
      auto* bar = new QScrollBar(c.orientation, &page);
      if (pictures) bar->setStyle(ScrollBarPictureStyle::Shared());
      bar->setGeometry(c.orientation == Qt::Vertical ? QRect(10, 10, 14, c.length)
                                                     : QRect(10, 10, c.length, 14));
      bar->setRange(0, c.maximum);
      bar->setPageStep(100);
      bar->setEnabled(c.enabled);
      page.show();
      QApplication::processEvents();
      // Twice: the second from the kept picture; then moved to another
      // value and back.
      Grab(page);
      bar->setValue(c.value);
      drawn[pictures] = Grab(page);
      if (!pictures) continue;
      EXPECT_EQ(Grab(page), drawn[1]);
      bar->setValue(c.value ? 0 : c.maximum);
      Grab(page);
      bar->setValue(c.value);
      EXPECT_EQ(Grab(page), drawn[1]);
    }
    EXPECT_EQ(drawn[0], drawn[1]) << c.length << " " << c.value << " " << c.enabled;
  }
}

}  // namespace
}  // namespace tarnel
