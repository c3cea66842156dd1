// The page area filled with the colour of the frame's inside looks exactly
// as the clear area over the frame did, and a change inside it no longer
// repaints the frame beneath.
#include "settings/window/controls/frame_inside_fill.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>

#include "settings/window/controls/frame_band_style.h"

namespace tarnel {
namespace {

// The window's page frame with its scroll area 5 pixels inside the edges
// and 15 below the top, as the window places them.
struct Scene {
  QWidget window;
  QGroupBox* frame = new QGroupBox(&window);
  QScrollArea* area = new QScrollArea(&window);
  QWidget* holder = new QWidget;
  int framePaints = 0;

  Scene(QSize page, bool filled) {
    window.resize(420, 320);
    frame->setGeometry(10, 10, 400, 300);
    frame->setStyle(FrameBandStyle::Shared());
    area->setFrameShape(QFrame::NoFrame);
    area->setGeometry(frame->geometry().adjusted(5, 15, -5, -5));
    holder->resize(page);
    new QLabel(QStringLiteral("Transmission speed"), holder);
    area->setWidget(holder);
    if (filled) FrameInsideFill::Install(area, frame);
    window.show();
    QApplication::processEvents();
  }
  QImage Grab() { return window.grab().toImage(); }
};

class PaintCount : public QObject {
 public:
  explicit PaintCount(int& count) : count_(count) {}
  bool eventFilter(QObject*, QEvent* event) override {
    count_ += event->type() == QEvent::Paint;
    return false;
  }

 private:
  int& count_;
};

TEST(FrameInsideFill, LooksAsTheClearAreaDid) {
  // A page that fits, one that needs the vertical bar, one that needs both
  // bars (the corner between them shows the area).
  for (QSize page : {QSize(200, 100), QSize(200, 900), QSize(900, 900)}) {
    Scene clear(page, false), filled(page, true);
    EXPECT_EQ(clear.Grab(), filled.Grab()) << page.width() << "x" << page.height();
  }
  QGroupBox frame;
  EXPECT_TRUE(FrameInsideFill::InsideColour(frame).isValid());
}

TEST(FrameInsideFill, ChangesInsideTheAreaLeaveTheFrameUnpainted) {
  for (bool filled : {false, true}) {
    Scene scene(QSize(200, 100), filled);
    PaintCount count(scene.framePaints);
    scene.frame->installEventFilter(&count);
    // A taller page brings the scroll bar.
    scene.holder->resize(200, 900);
    QApplication::processEvents();
    EXPECT_EQ(scene.framePaints > 0, !filled);
  }
}

}  // namespace
}  // namespace tarnel
