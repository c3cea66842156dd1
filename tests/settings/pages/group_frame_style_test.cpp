// The pages' group boxes look exactly as the style sheet they were once
// given drew them, pixel for pixel, without carrying a style sheet.
#include "settings/pages/framework/group_frame_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <memory>

#include "platform/qt/dialog_units.h"
#include "platform/qt/qt_services.h"
#include "settings/pages/page_factory.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/settings/pages/page_kits.h"

namespace tarnel {
namespace {

// The style sheet the frames were drawn with before.
QString StyleSheetFrame(const plat::DialogUnits& du) {
  return QStringLiteral(
             "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: %1px; }"
             "QGroupBox::title { subcontrol-origin: margin; left: %2px; padding: 0 2px; }")
      .arg(du.Y(4))
      .arg(du.X(4));
}

struct Case {
  const char* title;
  int width, height;
  bool enabled;
};

QImage Grab(const Case& c, bool english, bool styleSheet) {
  QWidget page;
  plat::SetDialogFont(&page, english);
  const plat::DialogUnits du(page.font());
  page.resize(c.width + 20, c.height + 20);
  auto* box = new QGroupBox(QString::fromUtf8(c.title), &page);
  box->setGeometry(10, 10, c.width, c.height);
  box->setEnabled(c.enabled);
  if (styleSheet)
    box->setStyleSheet(StyleSheetFrame(du));
  else
    box->setStyle(GroupFrameStyle::For(du.Y(4), du.X(4)));
  page.show();
  QApplication::processEvents();
  return page.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(GroupFrameStyle, DrawsTheStyleSheetFramePixelForPixel) {
  const Case cases[] = {
      {"Read mode", 200, 60, true},
      {"", 120, 40, true},                // no title: the frame is closed
      {"Output &timing", 240, 80, true},  // a mnemonic mark
      {"Disabled group", 180, 50, false},
      {"A", 60, 30, true},  // the narrowest titles
      {"AB", 60, 30, true},
      {"\xe8\xaa\xad\xe5\x8f\x96\xe8\xa8\xad\xe5\xae\x9a", 160, 50, true},  // Japanese
      {"A title much wider than its box", 60, 40, true},
      {"", 3, 40, true},  // too narrow for round corners
  };
  for (bool english : {true, false}) {
    for (const Case& c : cases) {
      const QImage sheet = Grab(c, english, true), mine = Grab(c, english, false);
      ASSERT_EQ(sheet.size(), mine.size());
      int differ = 0;
      for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) differ += sheet.pixel(x, y) != mine.pixel(x, y);
      EXPECT_EQ(differ, 0) << "\"" << c.title << "\" " << (english ? "English" : "Japanese");
    }
  }
}

// A style sheet on every group box made each page's first visit slow.
TEST(GroupFrameStyle, PageGroupBoxesCarryNoStyleSheet) {
  int boxes = 0;
  for (const testing::KitPage& kitPage : testing::BuiltKitPages()) {
    testing::FakePageHost host;
    host.profile = &kitPage.family.kit->profile;
    host.rules = &kitPage.family.kit->modelRules;
    std::unique_ptr<FramePage> page(
        CreatePage(*kitPage.declaration, host, nullptr, kitPage.family.classes));
    for (const QGroupBox* box : page->findChildren<QGroupBox*>()) {
      EXPECT_TRUE(box->styleSheet().isEmpty()) << kitPage.declaration->className;
      ++boxes;
    }
    if (boxes > 40) break;
  }
  EXPECT_GT(boxes, 0);
}

}  // namespace
}  // namespace tarnel
