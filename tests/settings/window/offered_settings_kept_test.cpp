// Nothing a page offers is dropped without a word. For every sample model,
// on every page of its tree: with the page's other controls at their
// defaults, at each value one of them offers, and at a few seeded random
// values together, every shown, enabled control moved to another value it
// offers changes the block the window saves, or the page greys it with the
// not-held note; and in each of those scenes a control so greyed is one
// whose change the block would not save. A control that only changes what
// the page shows is declared so by its page.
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
#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_set.h"
#include "tests/settings/window/greyed_not_held.h"
#include "tests/settings/window/guard_answers.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/saved_block.h"
#include "tests/settings/window/window_rig.h"
#include "tests/settings/window/window_view.h"

namespace tarnel {
namespace {

using testing::ExpectNotSaved;
using testing::GreyedAsNotHeld;
using testing::ItemOf;
using testing::PagesOf;
using testing::SampleCase;
using testing::SavedBlock;
using testing::TypedTextFor;
using testing::ValueOf;

// The bounds of one page's examination: the single changes that set the
// scene (after the defaults), the seeded random scenes, and the values each
// control is moved to in a scene other than the defaults.
constexpr size_t kScenes = 64;
constexpr int kRandomScenes = 8;
constexpr size_t kMovesPerControl = 3;
// The entries of a long list a control is moved to or set at.
constexpr size_t kListEntries = 8;

// One value a control offers: a list entry, a radio of a group, a box's
// state, a number or a text.
struct Value {
  int control;
  int index = 0;
  std::string text;
  int from = 0;  // a radio: the one of its group checked before
  std::string Describe() const {
    return "control " + std::to_string(control) +
           (text.empty() ? " at " + std::to_string(index) : " at \"" + text + "\"");
  }
};

using Scene = std::vector<Value>;

std::string Describe(const Scene& scene) {
  if (scene.empty()) return "the defaults";
  std::string out;
  for (const Value& v : scene) out += (out.empty() ? "" : ", ") + v.Describe();
  return out;
}

bool Usable(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

class OfferedSettingsKept : public ::testing::TestWithParam<SampleCase> {
 protected:
  void SetUp() override { sample_.emplace(rig, GetParam()); }
  void TearDown() override { sample_.reset(); }

  static bool ViewOnly(const PageDeclaration& d, int id) {
    return std::find(d.viewOnly.begin(), d.viewOnly.end(), id) != d.viewOnly.end();
  }

  // The controls of the page a user changes a setting with, each radio
  // group once (by its first button); the view-only ones left out.
  std::vector<const ControlDecl*> Movable(FramePage& page) {
    const PageDeclaration& d = page.Declaration();
    std::vector<const ControlDecl*> out;
    std::set<const QButtonGroup*> groups;
    for (const ControlDecl& c : d.controls) {
      if (c.kind != ControlKind::Radio && ViewOnly(d, c.id)) continue;
      switch (c.kind) {
        case ControlKind::Radio: {
          auto* radio = qobject_cast<QAbstractButton*>(page.Control(c.id));
          if (!radio || !radio->group() || !groups.insert(radio->group()).second) continue;
          break;
        }
        case ControlKind::CheckBox:
        case ControlKind::PushCheck:
        case ControlKind::Combo:
        case ControlKind::NumberBox:
        case ControlKind::Slider:
        case ControlKind::Tabs:
        case ControlKind::LineBox:
        case ControlKind::TextBox:
          break;
        default:
          continue;
      }
      out.push_back(&c);
    }
    return out;
  }

  // The values control `c` offers now other than the one it holds; a radio
  // group offers its other usable buttons.
  std::vector<Value> Offered(FramePage& page, const ControlDecl& c) {
    QWidget* control = page.Control(c.id);
    std::vector<Value> out;
    switch (c.kind) {
      case ControlKind::CheckBox:
      case ControlKind::PushCheck: {
        auto* b = qobject_cast<QAbstractButton*>(control);
        if (Usable(b) && b->isCheckable()) out.push_back({c.id, b->isChecked() ? 0 : 1});
        break;
      }
      case ControlKind::Radio: {
        auto* radio = qobject_cast<QAbstractButton*>(control);
        const QAbstractButton* checked = radio->group()->checkedButton();
        const int from = checked ? checked->objectName().toInt() : 0;
        for (QAbstractButton* b : radio->group()->buttons())
          if (Usable(b) && !b->isChecked()) out.push_back({b->objectName().toInt(), 1, {}, from});
        break;
      }
      case ControlKind::Combo: {
        auto* box = qobject_cast<QComboBox*>(control);
        if (!Usable(box)) break;
        std::vector<int> entries;
        for (int i = 0; i < box->count(); ++i)
          if (i != box->currentIndex()) entries.push_back(i);
        if (entries.size() > kListEntries) {
          // Both ends, the next one and the middle, then a seeded few.
          std::vector<int> picked = {entries.front(), entries.back(), entries[entries.size() / 2]};
          if (box->currentIndex() + 1 < box->count()) picked.push_back(box->currentIndex() + 1);
          std::shuffle(entries.begin(), entries.end(), random_);
          for (int i : entries)
            if (picked.size() < kListEntries &&
                std::find(picked.begin(), picked.end(), i) == picked.end())
              picked.push_back(i);
          std::sort(picked.begin(), picked.end());
          picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
          entries = picked;
        }
        for (int i : entries) out.push_back({c.id, i});
        break;
      }
      case ControlKind::NumberBox: {
        auto* box = qobject_cast<QLineEdit*>(control);
        if (!Usable(box) || box->isReadOnly()) break;
        const std::optional<NumberRange> r = page.RangeOf(c.id);
        if (!r) break;
        const int step = std::max(1, r->step);
        const int low = (r->low + step - 1) / step * step, high = r->high / step * step;
        for (int n : {low, low + (high - low) / 2 / step * step, high})
          if (high > low && std::to_string(n) != box->text().toStdString() &&
              std::none_of(out.begin(), out.end(),
                           [&](const Value& v) { return v.text == std::to_string(n); }))
            out.push_back({c.id, 0, std::to_string(n)});
        break;
      }
      case ControlKind::Slider: {
        auto* s = qobject_cast<QSlider*>(control);
        if (!Usable(s) || s->maximum() <= s->minimum()) break;
        for (int n : {s->minimum(), s->minimum() + (s->maximum() - s->minimum()) / 2, s->maximum()})
          if (n != s->value()) out.push_back({c.id, n});
        break;
      }
      case ControlKind::Tabs: {
        auto* t = qobject_cast<QTabBar*>(control);
        if (!Usable(t)) break;
        for (int i = 0; i < t->count(); ++i)
          if (i != t->currentIndex() && t->isTabEnabled(i)) out.push_back({c.id, i});
        break;
      }
      case ControlKind::LineBox:
      case ControlKind::TextBox: {
        const testing::TypedText* typed = TypedTextFor(page.Id(), c.id);
        auto* line = qobject_cast<QLineEdit*>(control);
        auto* lines = qobject_cast<QPlainTextEdit*>(control);
        if (!typed || !Usable(control) ||
            (line ? line->isReadOnly() : !lines || lines->isReadOnly()))
          break;
        for (int round : {0, 1}) {
          const std::string text = typed->text(page, round);
          if (ValueOf(control) != "\"" + text + "\"" &&
              std::none_of(out.begin(), out.end(), [&](const Value& v) { return v.text == text; }))
            out.push_back({c.id, 0, text});
        }
        break;
      }
      default:
        break;
    }
    return out;
  }

  // Sets a value as a user would; false where the control is not usable.
  bool Apply(CPrjTarnelDlg& w, FramePage& page, const Value& v) {
    QWidget* control = page.Control(v.control);
    if (!Usable(control)) return false;
    if (auto* box = qobject_cast<QComboBox*>(control)) {
      if (v.index >= box->count()) return false;
      box->setFocus(Qt::TabFocusReason);
      box->setCurrentIndex(v.index);
      emit box->activated(v.index);
    } else if (auto* slider = qobject_cast<QSlider*>(control)) {
      slider->setValue(v.index);
    } else if (auto* tabs = qobject_cast<QTabBar*>(control)) {
      tabs->setCurrentIndex(v.index);
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
      line->setFocus(Qt::TabFocusReason);
      line->selectAll();
      for (const QChar ch : QString::fromStdString(v.text))
        if (ch.unicode() < 0x80)
          QTest::keyClick(line, ch.toLatin1());
        else
          QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(control)) {
      lines->setFocus(Qt::TabFocusReason);
      lines->setPlainText(QString::fromStdString(v.text));
    } else if (auto* b = qobject_cast<QAbstractButton*>(control)) {
      if (b->isChecked() != (v.index != 0)) b->click();
    } else {
      return false;
    }
    w.Tree()->setFocus(Qt::MouseFocusReason);  // the control is left: its check runs
    return true;
  }

  // What the window would save with the page as it shows now: the block
  // and the keys the setting file keeps beside it.
  std::vector<uint8_t> Saved(CPrjTarnelDlg& w, FramePage& page) {
    *record_ = w.CurrentSettings();
    page.StoreSettings(record_.get());
    BringFollowersIntoStep(w.Pages().pages, *record_);
    return testing::SavedSettings(w, *record_);
  }

  // The page as it was shown, then the scene; false where part of the
  // scene could not be set.
  bool SetScene(CPrjTarnelDlg& w, FramePage& page, const SETTINGS& shown, const Scene& scene) {
    w.CurrentSettings() = shown;
    page.LoadSettings(shown);
    bool all = true;
    for (const Value& v : scene) all = Apply(w, page, v) && all;
    return all;
  }

  // The scenes of a page: the defaults, each value a usable control offers
  // (a seeded few where there are many), and seeded random ones in which
  // each control in turn takes a random value it offers.
  std::vector<Scene> Scenes(CPrjTarnelDlg& w, FramePage& page, const SETTINGS& shown) {
    std::vector<Scene> singles;
    for (const ControlDecl* c : Movable(page))
      for (const Value& v : Offered(page, *c)) singles.push_back({v});
    std::shuffle(singles.begin(), singles.end(), random_);
    if (singles.size() > kScenes) singles.resize(kScenes);
    std::vector<Scene> scenes = {{}};
    scenes.insert(scenes.end(), singles.begin(), singles.end());
    for (int n = 0; n < kRandomScenes && !singles.empty(); ++n) {
      SetScene(w, page, shown, {});
      Scene scene;
      for (const ControlDecl* c : Movable(page)) {
        const std::vector<Value> offered = Offered(page, *c);
        if (offered.empty() || random_() % 2) continue;
        const Value& v = offered[random_() % offered.size()];
        if (Apply(w, page, v)) scene.push_back(v);
      }
      if (!scene.empty()) scenes.push_back(std::move(scene));
    }
    return scenes;
  }

  void ExaminePage(CPrjTarnelDlg& w, int index, const std::string& where) {
    FramePage& page = *w.CurrentPage();
    const auto shown = std::make_unique<SETTINGS>(w.CurrentSettings());
    for (const Scene& scene : Scenes(w, page, *shown)) {
      if (!SetScene(w, page, *shown, scene)) continue;
      // A scene the page would not let the user leave is no saved state.
      rig.messages.shown.clear();
      if (!page.ValidateSettings() || !rig.messages.shown.empty()) continue;
      ++scenes_;
      const std::vector<uint8_t> before = Saved(w, page);
      // A control greyed as not held in this scene is one the block does
      // not hold in it: a change of it would not be saved.
      const auto state = std::make_unique<SETTINGS>(*record_);
      for (int control : GreyedAsNotHeld(w, page, *state))
        ExpectNotSaved(w, page, control, *state, where + ", with " + Describe(scene));
      // What each control offers in this scene, read before any is moved.
      std::vector<Value> moves;
      for (const ControlDecl* c : Movable(page)) {
        std::vector<Value> offered = Offered(page, *c);
        // Between two radios that only choose how a setting shows.
        std::erase_if(offered, [&](const Value& v) {
          return v.from && ViewOnly(page.Declaration(), v.from) &&
                 ViewOnly(page.Declaration(), v.control);
        });
        if (!scene.empty() && offered.size() > kMovesPerControl) {
          std::shuffle(offered.begin(), offered.end(), random_);
          offered.resize(kMovesPerControl);
        }
        moves.insert(moves.end(), offered.begin(), offered.end());
      }
      bool dirty = false;
      for (const Value& move : moves) {
        if (dirty) SetScene(w, page, *shown, scene);
        dirty = true;
        QWidget* control = page.Control(move.control);
        const std::string was = ValueOf(control);
        rig.messages.shown.clear();
        if (!Apply(w, page, move) || w.CurrentPageIndex() != index) continue;
        // A page that puts the value back has not taken it.
        if (ValueOf(control) == was) {
          ++refused_;
          continue;
        }
        ++moved_;
        if (Saved(w, page) != before) continue;
        // A change that needs more before it is whole (a number, a string)
        // is refused with a word on leaving the page.
        rig.messages.shown.clear();
        if (!page.ValidateSettings() && !rig.messages.shown.empty()) {
          ++unfinished_;
          continue;
        }
        ADD_FAILURE() << where << ", with " << Describe(scene) << ": " << move.Describe()
                      << " (was " << was << ", shows " << ValueOf(control)
                      << ") is offered, not greyed, and changes nothing the window saves"
                      << (rig.messages.shown.empty()
                              ? std::string()
                              : "; the page said " + ::testing::PrintToString(rig.Texts()));
      }
    }
    SetScene(w, page, *shown, {});
  }

  testing::WindowRig rig;
  std::optional<testing::SampleWindow> sample_;
  std::unique_ptr<SETTINGS> record_ = std::make_unique<SETTINGS>();
  std::mt19937 random_;
  int scenes_ = 0, moved_ = 0, refused_ = 0, unfinished_ = 0;
};

TEST_P(OfferedSettingsKept, AMovedControlIsSavedOrGreyedAsNotHeld) {
  uint32_t seed = 2166136261u;  // the model's name, hashed the same way everywhere
  for (unsigned char ch : GetParam().model) seed = (seed ^ ch) * 16777619u;
  random_.seed(seed);
  ASSERT_FALSE(rig.Start(GetParam().model).has_value()) << ::testing::PrintToString(rig.Texts());
  CPrjTarnelDlg& w = *rig.window;
  w.show();
  QApplication::setActiveWindow(&w);
  sample_->Release();
  int pages = 0, pickerControls = 0;
  for (int page : PagesOf(w)) {
    QTreeWidgetItem* item = ItemOf(w, page);
    w.SelectTreeItem(item);
    const std::string where = GetParam().model + ", page " + std::to_string(page) + " \"" +
                              item->text(0).toStdString() + "\"";
    if (w.CurrentPageIndex() != page || !w.CurrentPage()) {
      ADD_FAILURE() << where << " is not shown";
      continue;
    }
    ++pages;
    // Strings and grids change through their pickers: not moved here.
    for (const ControlDecl& c : w.CurrentPage()->Declaration().controls)
      if ((c.kind == ControlKind::CellsBox || c.kind == ControlKind::Grid) &&
          Usable(w.CurrentPage()->Control(c.id)))
        ++pickerControls;
    ExaminePage(w, page, where);
  }
  std::cout << GetParam().model << ": " << pages << " pages, " << scenes_ << " scenes, " << moved_
            << " moves examined, " << refused_ << " not taken, " << unfinished_
            << " refused on leaving until finished; " << pickerControls
            << " string or grid boxes left to their pickers\n";
  RecordProperty("pages", pages);
  RecordProperty("moves", moved_);
  EXPECT_GT(pages, 0) << GetParam().model << ": no page was shown";
  EXPECT_GT(moved_, 0) << GetParam().model << ": no control was moved";
}

INSTANTIATE_TEST_SUITE_P(Samples, OfferedSettingsKept,
                         ::testing::ValuesIn(testing::EverySampleInEnglish()),
                         [](const ::testing::TestParamInfo<SampleCase>& info) {
                           return info.param.model;
                         });

}  // namespace
}  // namespace tarnel
