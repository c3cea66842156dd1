// The main window as every family runs it: the tree's highlight after a
// page refuses to be left, the window's opening size on its screen, and
// the specific settings the Bluetooth page opens.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "settings/link/tools/link_texts.h"
#include "settings/pages/family_a/bluetooth_link_block.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/framework/page_id.h"
#include "settings/pages/interface/bluetooth_page_ids.h"
#include "settings/window/dialogs/dlg_bluetooth_sp.h"
#include "settings/window/window_widths.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel {
namespace {

using testing::SampleCase;
using testing::SampleWindow;
using testing::WindowRig;

void ClickItem(QTreeWidget* tree, QTreeWidgetItem* item) {
  tree->scrollToItem(item);
  // Long names reach past the tree's edge: the click goes where the item shows.
  const QRect shown = tree->visualItemRect(item) & tree->viewport()->rect();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, shown.center());
}

// A page with a value it refuses, and another page the user goes for.
struct RefusedLeave {
  const char* model;
  PageId shown, other;
  std::function<void(FramePage&)> refuse, putRight;
};

// However the user goes for another page while the shown one refuses to be
// left, the tree's highlight stays on the shown page's item; put right, the
// click goes through.
TEST(MainWindowFamilies, ARefusedLeaveKeepsTheHighlightOnTheShownPage) {
  const auto text = [](int id, const char* value) {
    return [id, value](FramePage& page) { page.Box(id)->setText(value); };
  };
  const auto digits = [](int minId, int maxId) {
    return [minId, maxId](FramePage& page) {
      page.Box(maxId)->setText("2");
      page.Box(minId)->setText("5");
    };
  };
  const RefusedLeave cases[] = {
      {"NVR41R08", PageId::Code128, PageId::Ean128, digits(ctl::kMinDigits, ctl::kMaxDigits),
       text(ctl::kMinDigits, "1")},
      // The horizontal versions' boxes.
      {"LM41B10", PageId::RMQRCode, PageId::Pdf, digits(1508, 1510), text(1508, "1")},
      {"SQB15B07", PageId::Code128, PageId::Ean128, digits(ctl::kMinDigits, ctl::kMaxDigits),
       text(ctl::kMinDigits, "1")},
      // The reader's Bluetooth link as master, to an address too short.
      {"LM41B10", PageId::Serial, PageId::QrCode,
       [](FramePage& page) {
         page.Button(bt_link::kToDevice)->click();
         page.Button(bt_link::kMaster)->click();
         qobject_cast<QComboBox*>(page.Control(bt_link::kDeviceList))
             ->setCurrentIndex(bt_link::kAddressRow);
         page.Box(bt_link::kTargetBox)->setText("12AB");
       },
       text(bt_link::kTargetBox, "12AB34CD56EF")},
  };
  for (const RefusedLeave& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " page " + std::to_string(static_cast<int>(c.shown)));
    WindowRig rig;
    SampleWindow sample(rig, SampleCase{c.model, "en_US.UTF-8"});
    ASSERT_FALSE(rig.Start(c.model).has_value());
    CPrjTarnelDlg& w = *rig.window;
    w.show();
    QApplication::setActiveWindow(&w);
    QTreeWidget* tree = w.Tree();
    QTreeWidgetItem* shownItem = w.FindPageTreeItem(c.shown);
    QTreeWidgetItem* otherItem = w.FindPageTreeItem(c.other);
    ASSERT_NE(shownItem, nullptr);
    ASSERT_NE(otherItem, nullptr);
    const std::function<void()> goes[] = {
        [&] { ClickItem(tree, otherItem); },
        [&] {
          tree->setFocus();
          QTest::keyClick(tree, Qt::Key_Down);
        },
    };
    for (const auto& go : goes) {
      FramePage* page = rig.ShowPage(c.shown);
      ASSERT_NE(page, nullptr);
      c.refuse(*page);
      rig.messages.shown.clear();
      go();
      QApplication::processEvents();
      EXPECT_FALSE(rig.messages.shown.empty());
      EXPECT_EQ(w.CurrentPage(), page);
      EXPECT_EQ(tree->currentItem(), shownItem);
      EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{shownItem});
      c.putRight(*page);
    }
    ClickItem(tree, otherItem);
    EXPECT_EQ(w.CurrentPage()->Id(), c.other);
    EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{otherItem});
  }
}

// A sample case on one of two screens; the second stands right of a first one.
struct ScreenCase {
  SampleCase sample;
  QRect screen;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
  testing::PrintTo(c.sample, os);
  *os << " on " << c.screen.width() << "x" << c.screen.height();
}

std::vector<ScreenCase> ScreenCases() {
  std::vector<ScreenCase> out;
  for (const QRect& screen : {QRect(0, 0, 800, 600), QRect(1280, 0, 1024, 768)})
    for (const SampleCase& c : testing::EverySampleCase()) out.push_back({c, screen});
  return out;
}

std::string ScreenCaseName(const ::testing::TestParamInfo<ScreenCase>& info) {
  const ScreenCase& c = info.param;
  return c.sample.model + "_" + testing::LanguageName(c.sample) + "_" +
         std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height());
}

class WindowOnScreen : public ::testing::TestWithParam<ScreenCase> {};

// On any screen the window opens inside the screen's free area, the tree
// and the page frame side by side within it. Where the screen is short of
// what the tree's names and the widest page ask, the tree yields first: a
// page that does not show whole stands beside a tree at its least width
// (looked at through every page of each family's first model).
TEST_P(WindowOnScreen, TheWindowOpensInsideItsScreenAndTheTreeYieldsFirst) {
  const SampleCase& c = GetParam().sample;
  const QRect screen = GetParam().screen;
  WindowRig rig;
  rig.env.screenArea = screen;
  SampleWindow sample(rig, c);
  ASSERT_FALSE(rig.Start(c.model).has_value());
  CPrjTarnelDlg& w = *rig.window;
  w.show();
  QApplication::processEvents();
  const QRect outline = w.frameGeometry();
  EXPECT_TRUE(screen.contains(outline))
      << "the window with its frame: " << outline.width() << "x" << outline.height() << " at "
      << outline.x() << "," << outline.y();
  const QRect tree = w.Tree()->geometry(), frame = w.PageFrame()->geometry();
  EXPECT_GE(tree.width(), kLeastTreeWidth);
  EXPECT_LT(tree.right(), frame.left());
  EXPECT_LT(frame.right(), w.width());
  if (c.model != testing::SampleModels(sample.Family().letter).front()) return;
  const QWidget* view = w.PageScroll()->viewport();
  for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it) {
    if (!(*it)->parent() || !w.HasPage((*it)->data(0, Qt::UserRole).toInt())) continue;
    w.SelectTreeItem(*it);
    const int need = w.CurrentPage()->NeededSize().width();
    if (need > view->width()) {
      EXPECT_EQ(w.Tree()->width(), kLeastTreeWidth)
          << (*it)->text(0).toStdString() << " needs " << need << ", the page area is "
          << view->width();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, WindowOnScreen, ::testing::ValuesIn(ScreenCases()),
                         ScreenCaseName);

// SPECIFIC SETTINGS of a reader on its default destination show what
// applies there and a note why the rest does not: the note shows whole
// without empty lines below it, and the dialog ends below what it shows.
TEST(MainWindowFamilies, SpecificSettingsAreAsTallAsWhatTheyShow) {
  for (const char* model : {"NVB45B07", "SQB15B07"})
    for (const char* language : {"en_US.UTF-8", "ja_JP.UTF-8"}) {
      SCOPED_TRACE(std::string(model) + " " + language);
      WindowRig rig;
      SampleWindow sample(rig, SampleCase{model, language});
      ASSERT_FALSE(rig.Start(model).has_value());
      FramePage* page = rig.ShowPage(PageId::Bluetooth);
      ASSERT_NE(page, nullptr);
      bool shown = false;
      QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CDlgBluetoothSP*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = true;
        QApplication::processEvents();  // as the user sees it
        auto* note = Control<QPlainTextEdit>(dialog, 1190);
        auto* ok = Control<QPushButton>(dialog, 1);
        EXPECT_FALSE(dialog->Explanation().isEmpty());
        QTextCursor end(note->document());
        end.movePosition(QTextCursor::End);
        const int last = note->cursorRect(end).bottom(), line = note->fontMetrics().lineSpacing();
        EXPECT_EQ(note->verticalScrollBar()->maximum(), 0);
        EXPECT_LE(last, note->viewport()->height());
        EXPECT_LT(note->viewport()->height() - last, line)
            << "the note box is " << note->height() << " high";
        EXPECT_LT(ok->y() - note->geometry().bottom(), line);
        EXPECT_LT(dialog->height() - ok->geometry().bottom(), line) << dialog->height();
        dialog->reject();
      });
      page->Button(bt_page::kSpecific)->click();
      EXPECT_TRUE(shown);
    }
}

}  // namespace
}  // namespace tarnel
