// The page tree's column is as wide as the header's own fit-to-contents
// makes it, through names added, renamed, shown and hidden.
#include "settings/window/controls/tree_column_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QTreeWidget>
#include <functional>

namespace tarnel {
namespace {

// Drives two tree widgets through the same run of edits and compares the width of column 0 after
// each one. One tree gets TreeColumnFit, the other Qt's ResizeToContents, so Qt's answer is the
// expected value and no pixel width is written down. The steps build on each other, so their order
// matters; a last check sets a width by hand and sees that it survives an icon change.
QIcon Icon(Qt::GlobalColor colour) {
  QPixmap picture(16, 16);
  picture.fill(colour);
  return QIcon(picture);
}

struct Trees {
  QTreeWidget fitted, qt;
  Trees() {
    for (QTreeWidget* t : {&fitted, &qt}) {
      t->setHeaderHidden(true);
      t->resize(120, 300);
      t->show();
    }
    TreeColumnFit::Install(&fitted);
    // The only column is also the last, and a stretched last section fills the view whatever its
    // resize mode, so the reference would not follow its contents.
    qt.header()->setStretchLastSection(false);
    qt.header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  }
  void Both(const std::function<void(QTreeWidget&)>& change) {
    change(fitted);
    change(qt);
    // Layout work that Qt posts for later must run before a width is read.
    QApplication::processEvents();
  }
  int Width(QTreeWidget& t) { return t.header()->sectionSize(0); }
};

TEST(TreeColumnFit, FollowsTheShownNamesAsTheHeadersOwnFitDoes) {
  Trees trees;
  const std::pair<const char*, std::function<void(QTreeWidget&)>> steps[] = {
      {"first names",
       [](QTreeWidget& t) {
         auto* top = new QTreeWidgetItem(&t, {QStringLiteral("INTERFACE")});
         top->setIcon(0, Icon(Qt::blue));
         new QTreeWidgetItem(top, {QStringLiteral("RS-232C")});
         new QTreeWidgetItem(&t, {QStringLiteral("2DCODE")});
       }},
      {"a long name under a folded item",
       [](QTreeWidget& t) {
         // Item 1 is "2DCODE", still folded, so this name must not count until the next step.
         new QTreeWidgetItem(t.topLevelItem(1),
                             {QStringLiteral("A page name much wider than the tree")});
       }},
      {"unfolded", [](QTreeWidget& t) { t.topLevelItem(1)->setExpanded(true); }},
      {"renamed in Japanese",
       [](QTreeWidget& t) {
         t.topLevelItem(1)->child(0)->setText(
             0, QString::fromUtf8("\xe8\xaa\xad\xe5\x8f\x96\xe8\xa8\xad\xe5\xae\x9a"));
       }},
      {"bold",
       [](QTreeWidget& t) {
         QFont bold = t.font();
         bold.setBold(true);
         t.topLevelItem(0)->setFont(0, bold);
       }},
      {"folded again", [](QTreeWidget& t) { t.topLevelItem(1)->setExpanded(false); }},
      {"removed", [](QTreeWidget& t) { delete t.topLevelItem(0); }},
      {"a larger font",
       [](QTreeWidget& t) {
         QFont f = t.font();
         f.setPointSize(f.pointSize() + 6);
         t.setFont(f);
       }},
  };
  for (const auto& [what, change] : steps) {
    trees.Both(change);
    EXPECT_EQ(trees.Width(trees.fitted), trees.Width(trees.qt)) << what;
  }
  // Another icon of the same size takes no more room: the column is not
  // measured again.
  const int set = trees.Width(trees.fitted) + 13;
  // 13 pixels off the fitted width: a fit of 100 becomes 113, and measuring again would show as a
  // return to 100.
  trees.fitted.header()->resizeSection(0, set);
  // Item 0 is now "2DCODE", since the "removed" step deleted the one before it.
  trees.fitted.topLevelItem(0)->setIcon(0, Icon(Qt::red));
  QApplication::processEvents();
  EXPECT_EQ(trees.Width(trees.fitted), set);
}

}  // namespace
}  // namespace tarnel
