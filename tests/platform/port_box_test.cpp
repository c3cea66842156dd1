// The port box offers the ports it lists and uses the one typed: Enter keeps
// the typed port as the box's text and leaves the list as it was offered,
// whether the typed port is new, begins a listed one or is listed already.
#include "platform/qt/port_box.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

namespace plat {
namespace {

std::vector<std::string> Listed(const QComboBox& box) {
  std::vector<std::string> out;
  for (int i = 0; i < box.count(); ++i) out.push_back(box.itemText(i).toStdString());
  return out;
}

TEST(PortBox, EnterLeavesTheListAsOffered) {
  struct Case {
    std::vector<std::string> listed;
    int current;
    std::string typed;
  };
  const Case cases[] = {
      {{"/dev/ttyS0"}, 0, "/dev/pts/7"},
      {{"/dev/pts/13", "/dev/ttyS0"}, 1, "/dev/pts/1"},
      {{"/dev/ttyUSB0"}, 0, "/dev/ttyusb0"},
      {{"/dev/ttyS0", "/dev/pts/2"}, 0, "/dev/pts/2"},
      {{}, -1, "/dev/rfcomm0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    QWidget window;
    QComboBox* box = MakePortBox(&window);
    for (const std::string& port : c.listed) box->addItem(QString::fromStdString(port));
    box->setCurrentIndex(c.current);
    window.show();
    // Typed as a user types: into the focused box of the active window.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    ASSERT_TRUE(box->lineEdit()->hasFocus());
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QString::fromStdString(c.typed));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box->currentText().toStdString(), c.typed);
    EXPECT_EQ(Listed(*box), c.listed) << "Enter changed the ports the box offers";
  }
}

}  // namespace
}  // namespace plat
