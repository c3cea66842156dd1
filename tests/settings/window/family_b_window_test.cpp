// TarnelB's window offline: the one window with family B's kits, its tree,
// the headings that change nothing, the adapter interface icons, the
// data-verification guard of the keyboard side, and its fit at 800 x 573.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cstring>

#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/files/default_files.h"
#include "settings/core/strings/core_strings.h"
#include "settings/kit/family_kit.h"
#include "settings/pages/family_b/family_b_pages.h"
#include "settings/window/family_b/family_b_window_kit.h"
#include "tests/settings/window/family_window_fixture.h"
#include "tests/support/layout_fit.h"

namespace tarnel {
namespace {

constexpr int kImageRole = Qt::UserRole + 1;

class FamilyBWindow : public testing::FamilyWindowTest {
 protected:
  FamilyBWindow() : FamilyWindowTest(FamilyBKit(), FamilyBWindowKit()) {}
  static QTreeWidgetItem* ItemOf(const CPrjTarnelDlg& w, int number) {
    for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toInt() == number) return *it;
    return nullptr;
  }
  int Shown(int id) const {
    const auto texts = rig.Texts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), LoadResString(id)));
  }
};

TEST_F(FamilyBWindow, EverySampleStartsOfflineWithItsTree) {
  struct Case {
    const char* model;
    int firstPage;
    bool keyboard;
  } cases[] = {{"SQB12U07", 1, true},
               {"SQB10R07", 1, false},
               {"SQB15B07", 76, false},
               {"SQB16B07", 76, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    CPrjTarnelDlg& w = Start(c.model);
    EXPECT_EQ(w.width(), 800);
    const std::vector<int> pages = TreePages(w);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.front(), c.firstPage);
    EXPECT_EQ(std::count(pages.begin(), pages.end(), 2), c.keyboard ? 1 : 0);
    for (int page : pages) EXPECT_TRUE(page >= 1 && page <= 79) << page;
    EXPECT_TRUE(rig.messages.shown.empty()) << ::testing::PrintToString(rig.Texts());
  }
}

TEST_F(FamilyBWindow, HeadingsChangeNothing) {
  CPrjTarnelDlg& w = Start("SQB12U07");
  ASSERT_NE(w.CurrentPage(), nullptr);
  const int before = w.CurrentPageIndex();
  const QString caption = w.PageCaption();
  int headings = 0;
  for (int heading : {21, 25, 28}) {
    QTreeWidgetItem* item = ItemOf(w, heading);
    if (!item) continue;
    ++headings;
    w.SelectTreeItem(item);
    EXPECT_EQ(w.CurrentPageIndex(), before) << heading;
    EXPECT_EQ(w.PageCaption(), caption) << heading;
  }
  EXPECT_GT(headings, 0);
  // Page 59 is page 34's object.
  if (w.HasPage(34) && w.HasPage(59)) {
    EXPECT_EQ(w.GetPage(34), w.GetPage(59));
  }
}

// The adapter's interface items: the chosen one on, the other two off.
TEST_F(FamilyBWindow, AdapterInterfaceItemShowsTheChoice) {
  CPrjTarnelDlg& w = Start("SQB15B07");
  for (int chosen : {71, 70, 72}) {
    SCOPED_TRACE(chosen);
    QTreeWidgetItem* item = ItemOf(w, chosen);
    ASSERT_NE(item, nullptr);
    w.SelectTreeItem(item);
    for (int page : {70, 71, 72})
      EXPECT_EQ(ItemOf(w, page)->data(0, kImageRole).toInt(), page == chosen ? 1 : 0) << page;
  }
}

// The keyboard side cannot verify data: mode 0 is switched off once with a
// warning, on the USB keyboard item of a model with one and not on RS-232C.
TEST_F(FamilyBWindow, KeyboardSideTurnsDataVerificationOffOnce) {
  struct Case {
    const char* model;
    int warnings;
  } cases[] = {{"SQB12U07", 1}, {"SQB10R07", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    CPrjTarnelDlg& w = Start(c.model);
    SETTINGS& s = w.CurrentSettings();
    s.Bluetooth.profile = 0;
    s.Datacmp.mode = 1;
    s.Datacmp.presetOn = 0;
    std::vector<QTreeWidgetItem*> others;
    for (int page : TreePages(w))
      if (page > 2 && w.HasPage(page)) others.push_back(ItemOf(w, page));
    ASSERT_GE(others.size(), 2u);
    rig.messages.shown.clear();
    w.SelectTreeItem(others[0]);
    if (QTreeWidgetItem* keyboard = ItemOf(w, 2)) w.SelectTreeItem(keyboard);
    w.SelectTreeItem(others[1]);
    w.SelectTreeItem(others[0]);
    EXPECT_EQ(Shown(11467), c.warnings);
    EXPECT_EQ(s.Datacmp.mode, c.warnings ? 0 : 1);
  }
}

// One help file for every model; Ctrl+F1 keeps the next help request from
// opening it.
TEST_F(FamilyBWindow, OneHelpFileForEveryModel) {
  std::vector<std::string> opened;
  rig.env.openHelpFile = [&](const std::string& path) {
    opened.push_back(path);
    return true;
  };
  plat::WriteFileAtomically(rig.folder.Path() + "/Quorell_2D_LM52.chm", "help");
  for (const char* model : {"SQB12U07", "SQB15B07"}) {
    SCOPED_TRACE(model);
    opened.clear();
    CPrjTarnelDlg& w = Start(model);
    w.RunCommand(32787);
    EXPECT_EQ(opened, std::vector<std::string>{rig.folder.Path() + "/Quorell_2D_LM52.chm"});
    w.RunCommand(32781);
    w.RunCommand(32787);
    EXPECT_EQ(opened.size(), 1u);
    w.RunCommand(32787);
    EXPECT_EQ(opened.size(), 2u);
  }
}

// The window at 800 x 573 with each built page of a Bluetooth and a USB
// model shown, in both languages: texts fit and nothing overlaps.
TEST_F(FamilyBWindow, WindowFitsItsPagesInBothLanguages) {
  const QByteArray lang = qgetenv("LANG");
  for (const char* language : {"en_US.UTF-8", "ja_JP.UTF-8"})
    for (const char* model : {"SQB15B07", "SQB12U07"}) {
      SCOPED_TRACE(std::string(language) + " " + model);
      qputenv("LANG", language);
      CPrjTarnelDlg& w = Start(model);
      ApplyFactoryValues(w.CurrentSettings());
      w.CurrentSettings().Code93.minDigits = 1;
      w.CurrentSettings().Code93.maxDigits = 99;
      std::strcpy(w.CurrentSettings().Bluetooth.connectData, "0123456789AB");
      w.LoadPage(w.CurrentPageIndex());
      w.resize(800, 573);
      w.show();
      for (int page : TreePages(w)) {
        if (!w.HasPage(page)) continue;
        w.SelectTreeItem(w.FindPageTreeItem(page));
        QApplication::processEvents();
        EXPECT_EQ(w.CurrentPageIndex(), page);
        if (w.CurrentPageIndex() != page) {
          for (const auto& t : rig.Texts()) ADD_FAILURE() << t;
          return;
        }
        for (const std::string& problem : testing_support::LayoutProblems(w))
          ADD_FAILURE() << " page " << page << ": " << problem;
      }
    }
  qputenv("LANG", lang);
  SetLanguage(plat::Language::English);
}

}  // namespace
}  // namespace tarnel
