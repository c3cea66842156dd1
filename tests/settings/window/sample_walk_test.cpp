// Every sample model of the shipped model list, started offline on its
// shipped default files in its own family's window, in English and in
// Japanese, is walked as a user would: the maintenance and hidden pages
// released, every page of the tree opened untouched, the focus passed
// through each of its boxes and back to the tree, and the page left. No
// message may show on the way, and every radio group shown has a choice.
// The window itself, with every page released and every heading unfolded,
// fits its caption, tree names and status bar, and no two pages share a name.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/page_id.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"
#include "tests/support/layout_fit.h"

namespace tarnel {
namespace {

using testing::SampleCase;

// The boxes a user passes the focus through: what takes typed input or a
// choice. A box's own line edit goes with it.
bool IsBox(const QWidget* w) {
  if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
      qobject_cast<const QAbstractItemView*>(w))
    return true;
  if (const auto* line = qobject_cast<const QLineEdit*>(w))
    return !line->isReadOnly() && !qobject_cast<const QComboBox*>(w->parentWidget()) &&
           !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
  if (const auto* text = qobject_cast<const QPlainTextEdit*>(w)) return !text->isReadOnly();
  if (const auto* text = qobject_cast<const QTextEdit*>(w)) return !text->isReadOnly();
  return false;
}

class SampleWalk : public ::testing::TestWithParam<SampleCase> {
 protected:
  void SetUp() override {
    sample_.emplace(rig, GetParam());
    family_ = &sample_->Family();
  }
  void TearDown() override { sample_.reset(); }

  // Each message shown so far, as a failure of the page it showed on.
  void ReportMessages(const std::string& where) {
    for (const std::string& text : rig.Texts()) ADD_FAILURE() << where << ": \"" << text << "\"";
    rig.messages.shown.clear();
  }

  // The focus into every enabled, visible box of the page in turn, then back
  // to the tree.
  void PassTheFocusThrough(QWidget* page, QTreeWidget* tree, const std::string& where) {
    for (QWidget* box : page->findChildren<QWidget*>()) {
      if (!IsBox(box) || !box->isVisible() || !box->isEnabled()) continue;
      box->setFocus(Qt::TabFocusReason);
      const QWidget* focus = QApplication::focusWidget();
      EXPECT_TRUE(focus == box || (focus && box->isAncestorOf(focus)))
          << where << ": the focus does not reach " << box->metaObject()->className() << " "
          << box->objectName().toStdString();
      ReportMessages(where + ", box " + box->objectName().toStdString());
    }
    tree->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), tree) << where << ": the focus stays on the page";
    ReportMessages(where + ", back to the tree");
  }

  // Every radio group the page shows has one of its shown buttons chosen. A
  // captionless hidden radio stands for "not chosen yet" where the block
  // holds no value (the charger's link role is never read back).
  static void ExpectEveryRadioGroupChosen(const QWidget* page, const std::string& where) {
    for (const QButtonGroup* group : page->findChildren<QButtonGroup*>()) {
      const auto buttons = group->buttons();
      const bool shown = std::any_of(buttons.begin(), buttons.end(), [&](const QAbstractButton* b) {
        return b->isVisibleTo(page);
      });
      const QAbstractButton* checked = group->checkedButton();
      if (!shown || (checked && checked->text().isEmpty() && !checked->isVisibleTo(page))) continue;
      EXPECT_TRUE(checked && checked->isVisibleTo(page))
          << where << ": no choice in the group of " << buttons.front()->objectName().toStdString();
    }
  }

  void Walk() {
    const std::string& model = GetParam().model;
    const std::optional<int> end = rig.Start(model);
    ASSERT_FALSE(end.has_value()) << model << " ended with " << end.value_or(0);
    CPrjTarnelDlg& w = *rig.window;
    w.show();
    QApplication::setActiveWindow(&w);
    ReportMessages("start");
    for (int command : family_->releaseCommands) {
      w.RunCommand(command);
      ReportMessages("command " + std::to_string(command));
    }
    // By number: a released page rebuilds the tree's items.
    std::vector<int> pages;
    for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it) {
      const int page = (*it)->data(0, Qt::UserRole).toInt();
      if (!(*it)->parent() || !w.HasPage(page)) continue;
      pages.push_back(page);
    }
    ASSERT_FALSE(pages.empty());
    pages.push_back(pages.front());  // the last page left too
    std::string left = "the start page";
    for (int page : pages) {
      QTreeWidgetItem* item = w.FindPageTreeItem(page);
      ASSERT_NE(item, nullptr) << page;
      const std::string where =
          "page " + std::to_string(page) + " \"" + item->text(0).toStdString() + "\"";
      w.Tree()->setCurrentItem(item);
      ReportMessages("leaving " + left);
      ASSERT_EQ(w.CurrentPageIndex(), page) << left << " was not left for " << where;
      left = where;
      PassTheFocusThrough(w.CurrentPage(), w.Tree(), where);
      ExpectEveryRadioGroupChosen(w.CurrentPage(), where);
    }
  }

  // The window as a user finds it with every page released and unfolded.
  void FitAndNames() {
    const std::string& model = GetParam().model;
    ASSERT_FALSE(rig.Start(model).has_value()) << model;
    CPrjTarnelDlg& w = *rig.window;
    w.show();
    for (int command : family_->releaseCommands) w.RunCommand(command);
    rig.messages.shown.clear();
    w.Tree()->expandAll();
    QApplication::processEvents();
    for (const std::string& problem : testing_support::LayoutProblems(w)) ADD_FAILURE() << problem;
    // A name tells its page from the others under the same heading.
    std::map<std::pair<const QTreeWidgetItem*, QString>, int> named;
    for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it) {
      if (!(*it)->parent()) continue;
      const int page = (*it)->data(0, Qt::UserRole).toInt();
      const auto [at, fresh] = named.emplace(std::pair{(*it)->parent(), (*it)->text(0)}, page);
      EXPECT_TRUE(fresh) << "pages " << at->second << " and " << page << " under \""
                         << (*it)->parent()->text(0).toStdString() << "\" are both \""
                         << (*it)->text(0).toStdString() << "\"";
    }
    if (const char* folder = std::getenv("QUORELL_TEST_ARTIFACTS"))
      w.grab().save(QString::fromUtf8(folder) + "/window_" + QString::fromStdString(model) + "_" +
                    testing::LanguageName(GetParam()) + ".png");
  }

  testing::WindowRig rig;
  std::optional<testing::SampleWindow> sample_;
  const testing::FamilyWindow* family_ = nullptr;
};

TEST_P(SampleWalk, EveryPageOfTheShippedDefaultsIsLeftUntouched) { Walk(); }

TEST_P(SampleWalk, TheWindowFitsItsTextsAndNamesEachPageOnce) { FitAndNames(); }

INSTANTIATE_TEST_SUITE_P(FamilyD, SampleWalk, ::testing::ValuesIn(testing::SampleCasesOf('D')),
                         testing::SampleCaseName);
INSTANTIATE_TEST_SUITE_P(FamilyA, SampleWalk, ::testing::ValuesIn(testing::SampleCasesOf('A')),
                         testing::SampleCaseName);
INSTANTIATE_TEST_SUITE_P(FamilyB, SampleWalk, ::testing::ValuesIn(testing::SampleCasesOf('B')),
                         testing::SampleCaseName);

}  // namespace
}  // namespace tarnel
