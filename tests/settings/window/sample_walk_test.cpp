// Every sample model of the shipped model list, started offline on its
// shipped default files in its own family's window, in English and in
// Japanese, is walked as a user would: the maintenance and hidden pages
// released, every page of the tree opened untouched, the focus passed
// through each of its boxes and back to the tree, and the page left. No
// message may show on the way, and every radio group shown has a choice.
// Every page shows a readable caption, group title and button caption (none
// empty or "-"), its note box inside the page on the first visit, and no
// box cut at its right edge or by its own text. The window itself, with
// every page released and every heading unfolded, fits its caption, tree
// names and status bar, names every item, and no two pages share a name.
// Every number box of every page then takes typed edge cases: what a refusal
// puts in the box passes the box's own check, and the page is left at the
// latest the second time.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "launch_data/family_letter.h"
#include "launch_data/model_list.h"
#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/files/default_files.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_ids.h"
#include "settings/kit/family_kit.h"
#include "settings/kit/launch_rows.h"
#include "settings/kit/row_default_files.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/framework/number_entry.h"
#include "settings/pages/framework/page_id.h"
#include "tests/settings/window/model_launch.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"
#include "tests/support/layout_fit.h"

namespace tarnel {
namespace {

using testing::SampleCase;

std::string DataFolder() {
  const char* dir = std::getenv("QUORELL_SOURCE_DIR");
  return std::string(dir ? dir : QUORELL_SOURCE_DIR_FALLBACK) + "/data";
}

// The row's default files as the build writes them beside the program.
DefaultFilesResult WriteDefaultFiles(const std::string& folder, const MTYPE_DATA& row) {
  const std::string model = launch::Str(row.modelName);
  return WriteRowDefaultFiles(ModelRowOf(row),
                              plat::IniDocument::Load(folder + "/ini/" + model + ".ini"),
                              folder + "/DefaultFiles");
}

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

// A box that takes a number: the page's number boxes filter what is typed.
QLineEdit* NumberBoxOf(QWidget* w) {
  auto* line = qobject_cast<QLineEdit*>(w);
  return line && !line->isReadOnly() && NumberEntry::Of(line) ? line : nullptr;
}

// What a user may type into a number box: a letter (the box takes none and
// is left empty), 0, 1 and as many nines as it takes.
const char* const kTypedEdges[] = {"x", "0", "1", "9999999999"};

void TypeInto(QLineEdit* box, const char* text) {
  box->setFocus(Qt::TabFocusReason);
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, QString::fromLatin1(text));
}

class SampleWalk : public ::testing::TestWithParam<SampleCase> {
 protected:
  void SetUp() override {
    // A screen as large as the window asks for: on a narrower one the tree
    // gives up width for the pages.
    rig.env.screenArea = QRect(0, 0, 10000, 10000);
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
  // to the tree; the boxes it went through.
  int PassTheFocusThrough(QWidget* page, QTreeWidget* tree, const std::string& where) {
    int boxes = 0;
    for (QWidget* box : page->findChildren<QWidget*>()) {
      if (!IsBox(box) || !box->isVisible() || !box->isEnabled()) continue;
      ++boxes;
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
    return boxes;
  }

  // Every radio group the page shows has one of its shown buttons chosen. A
  // captionless hidden radio stands for "not chosen yet" where the block
  // holds no value (the charger's link role is never read back). The groups
  // looked at.
  static int ExpectEveryRadioGroupChosen(const QWidget* page, const std::string& where) {
    int groups = 0;
    for (const QButtonGroup* group : page->findChildren<QButtonGroup*>()) {
      const auto buttons = group->buttons();
      const bool shown = std::any_of(buttons.begin(), buttons.end(), [&](const QAbstractButton* b) {
        return b->isVisibleTo(page);
      });
      const QAbstractButton* checked = group->checkedButton();
      if (!shown || (checked && checked->text().isEmpty() && !checked->isVisibleTo(page))) continue;
      ++groups;
      EXPECT_TRUE(checked && checked->isVisibleTo(page))
          << where << ": no choice in the group of " << buttons.front()->objectName().toStdString();
    }
    return groups;
  }

  // A name a user can read: not empty, not a stand-in dash.
  static bool Readable(const QString& text) {
    const QString t = text.trimmed();
    return !t.isEmpty() && t != QStringLiteral("-");
  }

  // The group that frames a control: the smallest shown group box around it
  // (the page's controls are its own children, framed by place).
  static const QGroupBox* FrameOf(const QWidget* control, const QWidget* page) {
    const QGroupBox* frame = nullptr;
    for (const QGroupBox* g : page->findChildren<QGroupBox*>()) {
      if (!g->isVisibleTo(page) || !g->geometry().contains(control->geometry())) continue;
      if (!frame || frame->geometry().contains(g->geometry())) frame = g;
    }
    return frame;
  }

  // What names a framed choice: the frame's title, a label inside the frame
  // or standing right above it, or the titled frame it is a part of.
  static bool NamesTheChoice(const QGroupBox* g, const QWidget* page) {
    if (Readable(g->title())) return true;
    const QRect frame = g->geometry();
    for (const QLabel* l : page->findChildren<QLabel*>()) {
      if (!l->isVisibleTo(page) || !Readable(l->text())) continue;
      const QRect at = l->geometry();
      const bool above = at.bottom() <= frame.top() && frame.top() - at.bottom() <= 8 &&
                         at.left() < frame.right() && at.right() > frame.left();
      if (frame.contains(at) || above) return true;
    }
    const auto groups = page->findChildren<QGroupBox*>();
    return std::any_of(groups.begin(), groups.end(), [&](const QGroupBox* outer) {
      return outer != g && outer->isVisibleTo(page) && Readable(outer->title()) &&
             outer->geometry().contains(frame);
    });
  }

  // The page's caption, the titles of its titled groups, a name for every
  // group that frames a choice (a choice says what it chooses), and the
  // captions of its radios and check boxes a user sees.
  static void ExpectReadableNames(const QWidget* page, const QString& caption,
                                  const std::string& where) {
    EXPECT_TRUE(Readable(caption))
        << where << ": the caption is \"" << caption.toStdString() << "\"";
    for (const QGroupBox* g : page->findChildren<QGroupBox*>())
      if (g->isVisibleTo(page) && !g->title().isEmpty()) {
        EXPECT_TRUE(Readable(g->title())) << where << ": group " << g->objectName().toStdString()
                                          << " is titled \"" << g->title().toStdString() << "\"";
      }
    std::set<const QGroupBox*> framing;
    for (const QRadioButton* r : page->findChildren<QRadioButton*>())
      if (r->isVisibleTo(page))
        if (const QGroupBox* frame = FrameOf(r, page)) framing.insert(frame);
    for (const QGroupBox* g : framing)
      EXPECT_TRUE(NamesTheChoice(g, page))
          << where << ": group " << g->objectName().toStdString() << " frames a choice untitled";
    for (const QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
      if (!b->isVisibleTo(page)) continue;
      if (!qobject_cast<const QRadioButton*>(b) && !qobject_cast<const QCheckBox*>(b)) continue;
      EXPECT_TRUE(Readable(b->text())) << where << ": button " << b->objectName().toStdString()
                                       << " reads \"" << b->text().toStdString() << "\"";
    }
  }

  // On its first visit the page holds every control it shows: the note box
  // with room for its text, nothing past the page's right edge, and every
  // box wide enough for the text it holds.
  static void ExpectNothingCut(const QWidget* page, const std::string& where) {
    const QRect area = page->rect();
    for (const QWidget* w : page->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(page) || w->isWindow()) continue;
      if (!qobject_cast<const QGroupBox*>(w->parentWidget()) && w->parentWidget() != page)
        continue;  // the parts of a box or list
      const QRect at(w->mapTo(page, QPoint(0, 0)), w->size());
      EXPECT_LE(at.right(), area.right())
          << where << ": " << w->metaObject()->className() << " " << w->objectName().toStdString()
          << " reaches " << at.right() << " past the page's " << area.right();
      if (const auto* group = qobject_cast<const QGroupBox*>(w->parentWidget())) {
        EXPECT_LE(w->geometry().right(), group->width() - 1)
            << where << ": " << w->metaObject()->className() << " " << w->objectName().toStdString()
            << " is cut by the edge of group " << group->objectName().toStdString();
      }
      if (const auto* line = qobject_cast<const QLineEdit*>(w)) {
        const int need = line->fontMetrics().horizontalAdvance(line->text()) + 8;
        EXPECT_LE(need, line->width())
            << where << ": box " << line->objectName().toStdString() << " \""
            << line->text().toStdString() << "\" needs " << need << ", has " << line->width();
      }
    }
    if (const QWidget* note = page->findChild<QWidget*>(QStringLiteral("1190"));
        note && note->isVisibleTo(page)) {
      const int lines = 2 * note->fontMetrics().height();
      EXPECT_GE(note->height(), lines)
          << where << ": the note box is " << note->height() << " high";
      EXPECT_LE(note->geometry().bottom(), area.bottom())
          << where << ": the note box ends at " << note->geometry().bottom() << ", the page at "
          << area.bottom();
    }
  }

  void Walk() {
    const std::string& model = GetParam().model;
    const std::optional<int> end = rig.Start(model);
    ASSERT_FALSE(end.has_value()) << model << " ended with " << end.value_or(0);
    CPrjTarnelDlg& w = *rig.window;
    // The window opens within the screen; on a screen as large as it asks
    // for, every page shows whole without scrolling.
    EXPECT_TRUE(rig.env.screenArea->contains(w.geometry()));
    w.show();
    QApplication::setActiveWindow(&w);
    const QWidget* view = w.findChild<QScrollArea*>(QStringLiteral("pageScroll"))->viewport();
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
    std::set<int> visited;
    int boxes = 0, groups = 0;
    for (int page : pages) {
      QTreeWidgetItem* item = w.FindPageTreeItem(page);
      ASSERT_NE(item, nullptr) << page;
      const std::string where =
          "page " + std::to_string(page) + " \"" + item->text(0).toStdString() + "\"";
      w.Tree()->setCurrentItem(item);
      ReportMessages("leaving " + left);
      ASSERT_EQ(w.CurrentPageIndex(), page) << left << " was not left for " << where;
      if (visited.insert(page).second) {
        QApplication::processEvents();
        ExpectReadableNames(w.CurrentPage(), w.PageCaption(), where);
        ExpectNothingCut(w.CurrentPage(), where);
        const QSize need = w.CurrentPage()->NeededSize();
        EXPECT_TRUE(need.width() <= view->width() && need.height() <= view->height())
            << where << " needs " << need.width() << "x" << need.height() << ", the window shows "
            << view->width() << "x" << view->height();
      }
      left = where;
      boxes += PassTheFocusThrough(w.CurrentPage(), w.Tree(), where);
      groups += ExpectEveryRadioGroupChosen(w.CurrentPage(), where);
    }
    // Every model's pages give the walk boxes to pass and choices to see.
    EXPECT_GT(boxes, 0) << "the focus went through no box";
    EXPECT_GT(groups, 0) << "no radio group was looked at";
    RecordProperty("pages", static_cast<int>(visited.size()));
    RecordProperty("boxes", boxes);
    RecordProperty("radioGroups", groups);
  }

  // The window started with every page released; the pages the tree offers.
  std::vector<int> StartWithEveryPage() {
    const std::string& model = GetParam().model;
    const std::optional<int> end = rig.Start(model);
    EXPECT_FALSE(end.has_value()) << model << " ended with " << end.value_or(0);
    if (end) return {};
    CPrjTarnelDlg& w = *rig.window;
    w.show();
    QApplication::setActiveWindow(&w);
    for (int command : family_->releaseCommands) w.RunCommand(command);
    ReportMessages("start");
    std::vector<int> pages;
    for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it) {
      const int page = (*it)->data(0, Qt::UserRole).toInt();
      if ((*it)->parent() && w.HasPage(page)) pages.push_back(page);
    }
    return pages;
  }

  // The page chosen in the tree as a user clicks it: the focus first.
  bool Choose(int page) {
    CPrjTarnelDlg& w = *rig.window;
    w.Tree()->setFocus(Qt::MouseFocusReason);
    w.Tree()->setCurrentItem(w.FindPageTreeItem(page));
    return w.CurrentPageIndex() == page;
  }

  bool OnlyThePairWarning() {
    const std::vector<std::string> texts = rig.Texts();
    return !texts.empty() && std::all_of(texts.begin(), texts.end(), [](const std::string& t) {
      return t == LoadResString(ids::kPairWarning);
    });
  }

  // `typed` into `box` of `page`, then the page left for `other`: a refusal
  // may keep the user once, and what it put in the box then passes the
  // box's own check and the page without a word.
  void TryEdge(int page, int other, QLineEdit* box, const char* typed, const std::string& where) {
    const QString before = box->text();
    const std::string what =
        where + ", box " + box->objectName().toStdString() + " typed \"" + typed + "\"";
    TypeInto(box, typed);
    if (!Choose(other)) {
      // A minimum above its maximum keeps the page, both values as typed,
      // until the user puts the pair right.
      const bool pairRefused = OnlyThePairWarning();
      rig.messages.shown.clear();
      if (pairRefused) {
        box->setText(before);
        EXPECT_TRUE(Choose(other)) << what << ": the pair put right, the page is still refused";
        rig.messages.shown.clear();
      } else if (!Choose(other)) {
        ADD_FAILURE() << what << ": the page is refused a second time, the box holding \""
                      << box->text().toStdString() << "\"";
        ReportMessages(what + ", left again");
        box->setText(before);
        EXPECT_TRUE(Choose(other)) << what;
        rig.messages.shown.clear();
      }
    }
    rig.messages.shown.clear();
    ASSERT_TRUE(Choose(page)) << what;
    // What the page kept, checked again as the user leaves the box and the page.
    const std::string kept = box->text().toStdString();
    box->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(Choose(other)) << what << ": the page keeps refusing \"" << kept << "\"";
    ReportMessages(what + ", leaving with \"" + kept + "\" kept");
    ASSERT_TRUE(Choose(page)) << what;
    box->setText(before);
  }

  void WalkNumberBoxes() {
    const std::vector<int> pages = StartWithEveryPage();
    ASSERT_GE(pages.size(), 2u);
    CPrjTarnelDlg& w = *rig.window;
    int tried = 0;
    for (int page : pages) {
      const int other = page == pages.front() ? pages.back() : pages.front();
      ASSERT_TRUE(Choose(page)) << page;
      const std::string where = "page " + std::to_string(page) + " \"" +
                                w.FindPageTreeItem(page)->text(0).toStdString() + "\"";
      ReportMessages("opening " + where);
      std::vector<QLineEdit*> boxes;
      for (QWidget* child : w.CurrentPage()->findChildren<QWidget*>())
        if (QLineEdit* box = NumberBoxOf(child)) boxes.push_back(box);
      for (QLineEdit* box : boxes) {
        if (!box->isVisible() || !box->isEnabled()) continue;
        ++tried;
        for (const char* typed : kTypedEdges) TryEdge(page, other, box, typed, where);
      }
    }
    // Every model sets some number on its pages.
    EXPECT_GT(tried, 0);
    RecordProperty("numberBoxes", tried);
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
      EXPECT_TRUE(Readable((*it)->text(0)))
          << "item " << (*it)->data(0, Qt::UserRole).toInt() << " under \""
          << ((*it)->parent() ? (*it)->parent()->text(0).toStdString() : std::string())
          << "\" is \"" << (*it)->text(0).toStdString() << "\"";
      if (!(*it)->parent()) continue;
      const int page = (*it)->data(0, Qt::UserRole).toInt();
      const auto [at, fresh] = named.emplace(std::pair{(*it)->parent(), (*it)->text(0)}, page);
      EXPECT_TRUE(fresh) << "pages " << at->second << " and " << page << " under \""
                         << (*it)->parent()->text(0).toStdString() << "\" are both \""
                         << (*it)->text(0).toStdString() << "\"";
    }
    EXPECT_FALSE(named.empty()) << "the tree names no page";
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

// The cases come from the shipped model list: one that is missing, empty, or
// holds a row that does not load would leave models out without a failure.
TEST(SampleWalkCases, TheShippedListGivesEveryFamilyModelsWhoseRecordsLoad) {
  std::string text;
  const std::string list = launch::ModelListPath(DataFolder());
  ASSERT_TRUE(plat::ReadWholeFile(list, text)) << list;
  std::vector<MTYPE_DATA> rows;
  const launch::ModelListScan scan = launch::ParseModelList(text, rows);
  EXPECT_EQ(scan.tooLongRows, 0) << list;
  testing::ProgramFolder folder;
  for (const char family : {'D', 'A', 'B'}) {
    const std::vector<std::string> models = testing::SampleModels(family);
    EXPECT_FALSE(models.empty()) << list << " gives family " << family << " no model";
    for (const std::string& model : models) {
      const MTYPE_DATA row = testing::RowOf(folder.Path(), model);
      EXPECT_EQ(launch::Str(row.modelName), model) << model << " has no row beside the program";
      const DefaultFilesResult written = WriteDefaultFiles(folder.Path(), row);
      EXPECT_TRUE(written.ok) << model << ": " << written.error;
    }
  }
}

TEST_P(SampleWalk, EveryRefusedNumberIsReplacedByOneThePageTakes) { WalkNumberBoxes(); }

INSTANTIATE_TEST_SUITE_P(FamilyD, SampleWalk, ::testing::ValuesIn(testing::SampleCasesOf('D')),
                         testing::SampleCaseName);
INSTANTIATE_TEST_SUITE_P(FamilyA, SampleWalk, ::testing::ValuesIn(testing::SampleCasesOf('A')),
                         testing::SampleCaseName);
INSTANTIATE_TEST_SUITE_P(FamilyB, SampleWalk, ::testing::ValuesIn(testing::SampleCasesOf('B')),
                         testing::SampleCaseName);

}  // namespace
}  // namespace tarnel
