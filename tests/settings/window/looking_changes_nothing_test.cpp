// Looking at a page changes nothing. For every sample model: a round of
// seeded random changes on every page, then an interface item chosen (the
// starting one, after an item of the other kind: the reader's interface and
// the adapter's are two choices) and the settings saved. Then, for each interface item in
// turn: that item chosen, every page that is no interface item shown in
// tree order, the starting item chosen again and the settings saved once
// more: the file is the first one, byte for byte. Showing an interface
// item chooses it (that is what its tree item is for), so those pages are
// not part of the look.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "settings/pages/adapter/adapter_host_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_set.h"
#include "tests/settings/window/guard_answers.h"
#include "tests/settings/window/guard_dialogs.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"
#include "tests/settings/window/window_view.h"

namespace tarnel {
namespace {

using testing::AnswerFor;
using testing::Chooses;
using testing::Hands;
using testing::InterfaceItems;
using testing::ItemOf;
using testing::ModalAnswers;
using testing::OpensSettingsDialog;
using testing::PageAnswer;
using testing::PagesOf;
using testing::SampleCase;
using testing::TypedTextFor;

constexpr int kSaveAs = 32772;
constexpr int kDefaultSelected = 32782;  // the shown page's defaults
constexpr int kSelectText = 10290;       // "SELECT": a string's picker

// A file's text without the day it was saved (no setting: two saves across
// midnight differ in it).
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  std::string text = all.str(), out;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("Date=", 0) != 0) out += line + "\n";
  return in ? out : std::string();
}

// The first line where two texts differ, with its neighbour lines.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream la(a), lb(b);
  std::string x, y;
  for (int n = 1;; ++n) {
    const bool more = static_cast<bool>(std::getline(la, x));
    const bool moreB = static_cast<bool>(std::getline(lb, y));
    if (!more && !moreB) return "(none)";
    if (x != y || more != moreB)
      return "line " + std::to_string(n) + ": \"" + x + "\", then \"" + y + "\"";
  }
}

class LookingChangesNothing : public ::testing::TestWithParam<SampleCase> {
 protected:
  void SetUp() override {
    sample_.emplace(rig, GetParam());
    rig.choice = SendChoice{true, true};
    // One name in two folders: the file holds its own name.
    const std::string data = rig.folder.DataFolder();
    for (const char* folder : {"/before", "/after"}) {
      std::filesystem::create_directories(data + folder);
      files_.push_back(data + folder + "/look.dat");
      files_.push_back(data + folder + "/look.adf");
    }
  }
  void TearDown() override { sample_.reset(); }

  std::string Case() const { return GetParam().model + " (" + LanguageName(GetParam()) + ")"; }
  static std::string LanguageName(const SampleCase& c) { return testing::LanguageName(c); }
  std::string Name(CPrjTarnelDlg& w, int page) const {
    QTreeWidgetItem* item = ItemOf(w, page);
    return "page " + std::to_string(page) + " \"" +
           (item ? item->text(0).toStdString() : std::string("?")) + "\"";
  }
  std::string Said() const { return ::testing::PrintToString(rig.Texts()); }

  // The page's tree item clicked, as a user does. A page that names what it
  // needs is given it; after what a page said the next try gets past. With
  // `orDefaults`, a page that still holds a random choice it refuses (and
  // said so) is put back to its defaults first.
  bool Show(CPrjTarnelDlg& w, int page, bool orDefaults = false) {
    QTreeWidgetItem* item = ItemOf(w, page);
    if (!item) {
      ADD_FAILURE() << Case() << ": " << Name(w, page) << " has no item in the tree";
      return false;
    }
    FramePage* left = w.CurrentPage();
    const int from = w.CurrentPageIndex();
    for (int attempt = 0; attempt < 3; ++attempt) {
      rig.messages.shown.clear();
      QApplication::setActiveWindow(&w);
      w.Tree()->setFocus(Qt::MouseFocusReason);
      w.Tree()->setCurrentItem(item);
      if (w.CurrentPageIndex() == page) return true;
      const PageAnswer* answer = left ? AnswerFor(rig.messages.shown) : nullptr;
      if (!answer && orDefaults && attempt == 1 && !rig.messages.shown.empty())
        w.RunCommand(kDefaultSelected);
      if (!answer) continue;
      Hands hands{*left, [&](int id, const std::string& text) { Type(w, left->Box(id), text); },
                  [&](int id) {
                    if (QAbstractButton* b = left->Button(id)) b->click();
                  },
                  [&](int id, int index) { Choose(left->Control(id), index); }};
      answer->give(hands);
    }
    ADD_FAILURE() << Case() << ": " << Name(w, from) << " keeps the window from " << Name(w, page)
                  << ": " << Said();
    return false;
  }

  static void Type(CPrjTarnelDlg& w, QLineEdit* box, const std::string& text) {
    if (box) testing::TypeAsAUser(*box, text, *w.Tree());
  }

  static void Choose(QWidget* control, int index) {
    auto* box = qobject_cast<QComboBox*>(control);
    if (!box || index < 0 || index >= box->count()) return;
    box->setCurrentIndex(index);
    emit box->activated(index);
  }

  // One random change of a shown, enabled control, as a user makes it.
  void Change(CPrjTarnelDlg& w, FramePage& page, const ControlDecl& c) {
    QWidget* control = page.Control(c.id);
    const auto pick = [&](int n) { return n > 0 ? static_cast<int>(random_() % n) : 0; };
    switch (c.kind) {
      case ControlKind::CheckBox:
      case ControlKind::PushCheck:
        if (auto* b = qobject_cast<QAbstractButton*>(control); b && b->isCheckable() && pick(2))
          b->click();
        return;
      case ControlKind::Radio: {
        auto* radio = qobject_cast<QAbstractButton*>(control);
        QButtonGroup* group = radio ? radio->group() : nullptr;
        if (!group) return;
        std::vector<QAbstractButton*> usable;
        for (QAbstractButton* b : group->buttons())
          if (b->isVisible() && b->isEnabled()) usable.push_back(b);
        if (!usable.empty()) usable[pick(static_cast<int>(usable.size()))]->click();
        return;
      }
      case ControlKind::Combo: {
        auto* box = qobject_cast<QComboBox*>(control);
        if (!box || box->count() == 0) return;
        box->setFocus(Qt::TabFocusReason);
        Choose(box, pick(box->count()));
        w.Tree()->setFocus(Qt::MouseFocusReason);
        return;
      }
      case ControlKind::NumberBox: {
        auto* box = qobject_cast<QLineEdit*>(control);
        const std::optional<NumberRange> r = page.RangeOf(c.id);
        if (!box || box->isReadOnly() || !r) return;
        const int step = std::max(1, r->step);
        const int low = (r->low + step - 1) / step * step, high = r->high / step * step;
        if (high < low) return;
        Type(w, box, std::to_string(low + pick((high - low) / step + 1) * step));
        return;
      }
      case ControlKind::Slider:
        if (auto* s = qobject_cast<QSlider*>(control); s && s->maximum() > s->minimum())
          s->setValue(s->minimum() + pick(s->maximum() - s->minimum() + 1));
        return;
      case ControlKind::Tabs:
        if (auto* t = qobject_cast<QTabBar*>(control); t && t->count() > 1)
          t->setCurrentIndex(pick(t->count()));
        return;
      case ControlKind::LineBox:
      case ControlKind::TextBox: {
        const testing::TypedText* typed = TypedTextFor(page.Id(), c.id);
        auto* line = qobject_cast<QLineEdit*>(control);
        if (!typed || !line || line->isReadOnly()) return;  // long texts are no look's concern
        Type(w, line, typed->text(page, pick(8)));
        return;
      }
      case ControlKind::Button: {
        // A string's picker is always given characters: a page holds a
        // transmission ticked without them.
        const bool picker = c.textId == kSelectText;
        if (!picker && (!OpensSettingsDialog(page.Id(), c.id) || !pick(2))) return;
        answers_->round = pick(8);
        if (auto* b = qobject_cast<QAbstractButton*>(control)) b->click();
        return;
      }
      default:
        return;
    }
  }

  // Every shown, enabled control of the page at most once, in the page's
  // order, with those a change made usable after them.
  void ChangeSome(CPrjTarnelDlg& w, FramePage& page) {
    std::set<int> done;
    for (bool progress = true; progress;) {
      progress = false;
      for (const ControlDecl& c : page.Declaration().controls) {
        QWidget* control = page.Control(c.id);
        if (done.count(c.id) || !control || !control->isVisible() || !control->isEnabled())
          continue;
        done.insert(c.id);
        if (auto* radio = qobject_cast<QAbstractButton*>(control); radio && radio->group())
          for (QAbstractButton* b : radio->group()->buttons()) done.insert(b->objectName().toInt());
        rig.messages.shown.clear();
        Change(w, page, c);
        progress = true;
      }
    }
  }

  // Random changes on every page of the tree, in tree order (a change may
  // add pages to the tree or take some away).
  void ChangeEveryPage(CPrjTarnelDlg& w) {
    std::set<int> changed;
    for (;;) {
      const std::vector<int> now = PagesOf(w);
      const auto next =
          std::find_if(now.begin(), now.end(), [&](int p) { return !changed.count(p); });
      if (next == now.end()) return;
      changed.insert(*next);
      if (!Show(w, *next, true)) return;
      ChangeSome(w, *w.CurrentPage());
    }
  }

  // Save As into the first or the second pair of files.
  bool Save(CPrjTarnelDlg& w, int pair) {
    rig.messages.shown.clear();
    rig.chosenFiles = {files_[2 * pair], files_[2 * pair + 1]};
    w.RunCommand(kSaveAs);
    rig.chosenFiles.clear();
    const std::vector<std::string> texts = rig.Texts();
    EXPECT_TRUE(!texts.empty() && texts.back() == LoadResString(ids::kCompleted))
        << Case() << ": Save As " << Said();
    return !texts.empty() && texts.back() == LoadResString(ids::kCompleted);
  }

  // A fresh window with round `round` of random changes on every page;
  // its interface items.
  std::vector<int> ChangedWindow(int round) {
    const std::optional<int> end = rig.Start(GetParam().model);
    EXPECT_FALSE(end.has_value()) << Case() << " ended with " << end.value_or(0) << " " << Said();
    if (end) return {};
    CPrjTarnelDlg& w = *rig.window;
    w.show();
    QApplication::setActiveWindow(&w);
    sample_->Release();
    answers_.emplace();
    random_.seed(static_cast<uint32_t>(
        std::hash<std::string>{}(GetParam().model + GetParam().language + std::to_string(round))));
    // The defaults saved first: the round must change what is saved, or
    // there is little for a look to lose.
    if (!Save(w, 1)) return {};
    defaults_ = FileText(files_[2]);
    ChangeEveryPage(w);
    for (const std::string& dialog : answers_->refused)
      ADD_FAILURE() << Case() << ": " << dialog << " refused what the round set in it";
    return HasFailure() ? std::vector<int>{} : InterfaceItems(w);
  }

  // The interface items chosen to make `start` the chosen one: the first
  // item of the other kind (the reader's or the adapter's) first, so that
  // both choices are made again when they are chosen again.
  static std::vector<int> Starting(CPrjTarnelDlg& w, const std::vector<int>& items, int start) {
    const auto adapterItem = [&](int page) {
      return AdapterHostOfPage(w.Pages().IdAt(page)).has_value();
    };
    std::vector<int> starting;
    for (int item : items)
      if (adapterItem(item) != adapterItem(start)) {
        starting.push_back(item);
        break;
      }
    starting.push_back(start);
    return starting;
  }

  testing::WindowRig rig;
  std::optional<testing::SampleWindow> sample_;
  std::optional<ModalAnswers> answers_;
  std::mt19937 random_;
  std::vector<std::string> files_;
  std::string defaults_;
  int looks_ = 0;
};

// Each interface item the starting one in turn, each in a window of its
// own round of changes (a look that changed something under one start
// would otherwise be saved as the next start's own).
TEST_P(LookingChangesNothing, ShowingEveryPageUnderEveryInterfaceKeepsTheFile) {
  size_t count = 1;
  for (size_t round = 0; round < count; ++round) {
    const std::vector<int> items = ChangedWindow(static_cast<int>(round));
    ASSERT_FALSE(items.empty()) << Case();
    if (round == 0) count = items.size();
    CPrjTarnelDlg& w = *rig.window;
    const std::vector<int> starting = Starting(w, items, items[round % items.size()]);
    for (int item : starting) ASSERT_TRUE(Show(w, item));
    ASSERT_TRUE(Save(w, 0));
    std::string before = FileText(files_[0]), adfBefore = FileText(files_[1]);
    ASSERT_FALSE(before.empty()) << Case();
    EXPECT_NE(before, defaults_) << Case() << ": the random changes changed nothing saved";
    for (int item : items) {
      const std::string where = Case() + ", starting on " + Name(w, starting.back()) +
                                ", every page shown under " + Name(w, item);
      ASSERT_TRUE(Show(w, item));
      for (int page : PagesOf(w))
        if (!Chooses(w, page)) {
          ASSERT_TRUE(Show(w, page)) << where;
          ++looks_;
        }
      for (int again : starting) ASSERT_TRUE(Show(w, again)) << where;
      ASSERT_TRUE(Save(w, 1));
      const std::string after = FileText(files_[2]), adfAfter = FileText(files_[3]);
      EXPECT_TRUE(before == after)
          << where << ": the saved file changed, first at " << FirstDifference(before, after);
      EXPECT_TRUE(adfBefore == adfAfter) << where << ": the saved script changed";
      // Each look's own change, not the ones before it.
      before = after;
      adfBefore = adfAfter;
    }
  }
  RecordProperty("looks", looks_);
  RecordProperty("rounds", static_cast<int>(count));
}

INSTANTIATE_TEST_SUITE_P(Samples, LookingChangesNothing,
                         ::testing::ValuesIn(testing::EverySampleCase()), testing::SampleCaseName);

}  // namespace
}  // namespace tarnel
