/*
 * Drives the settings window through random but repeatable changes and compares the texts saved
 * from it. Begin seeds the generator and makes the dialog answers, so it has to run before
 * ChangeEveryPage, which uses both. ChangeEveryPage walks the tree: Show moves to a page,
 * ChangeSome sets its controls, TurnSomeOff takes part of that back, and the move to the next page
 * is where the window may refuse the result. Random choices draw from one generator through Pick,
 * so an added or dropped draw alters those after it. The messages in rig_ are cleared ahead of a
 * step, so what they hold afterwards belongs to that step.
 */
#include "tests/settings/window/random_round.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTabBar>
#include <QTreeWidget>
#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "tests/settings/window/guard_dialogs.h"
#include "tests/settings/window/window_view.h"

namespace tarnel::testing {
namespace {

constexpr int kSaveAs = 32772;
constexpr int kDefaultSelected = 32782;  // the shown page's defaults
constexpr int kSelectText = 10290;       // "SELECT": a string's picker

// Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by hand
// for handlers that listen to it. An index outside the list changes nothing.
void Choose(QWidget* control, int index) {
  auto* box = qobject_cast<QComboBox*>(control);
  if (!box || index < 0 || index >= box->count()) return;
  box->setCurrentIndex(index);
  emit box->activated(index);
}

bool Usable(const QWidget* control) {
  return control && control->isVisible() && control->isEnabled();
}

}  // namespace

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  std::string text = all.str(), out;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("Date=", 0) != 0) out += line + "\n";
  // A failed open leaves the stream in a failed state, which gives the empty text. Reading through
  // rdbuf() does not touch that state.
  return in ? out : std::string();
}

std::string FirstDifference(const std::string& a, const std::string& b) {
  const std::string first = Differences(a, b, 1);
  const size_t at = first.find(": ");
  return at == std::string::npos ? first : first.substr(at + 2);
}

// Lines are compared by position, so one inserted line makes the following ones differ too, unless
// neighbours happen to be alike.
std::string Differences(const std::string& a, const std::string& b, int most) {
  std::istringstream la(a), lb(b);
  std::string x, y, shown;
  int differing = 0;
  for (int n = 1;; ++n) {
    const bool more = static_cast<bool>(std::getline(la, x));
    const bool moreB = static_cast<bool>(std::getline(lb, y));
    if (!more && !moreB) break;
    // An empty line and the end of a text can both read as "", so whether each read succeeded is
    // compared as well.
    if (x == y && more == moreB) continue;
    // The setting file's lines end in CR LF.
    for (std::string* line : {&x, &y})
      if (!line->empty() && line->back() == '\r') line->pop_back();
    // Counting goes on past `most`; only the quoting stops, so the total stays exact.
    if (++differing <= most)
      shown += (shown.empty() ? "" : "; ") + std::string("line ") + std::to_string(n) + ": \"" + x +
               "\", then \"" + y + "\"";
  }
  if (!differing) return "(none)";
  return std::to_string(differing) + (differing == 1 ? " line differs: " : " lines differ: ") +
         shown + (differing > most ? "; ..." : "");
}

RandomRound::RandomRound(WindowRig& rig, std::string where) : rig_(rig), where_(std::move(where)) {}

// The same seed text repeats the same draws within one run of the program. std::hash does not
// promise the same value under another standard library.
void RandomRound::Begin(const std::string& seed) {
  answers_.reset();
  answers_.emplace();
  random_.seed(static_cast<uint32_t>(std::hash<std::string>{}(seed)));
}

std::string RandomRound::Name(CPrjTarnelDlg& w, int page) const {
  QTreeWidgetItem* item = ItemOf(w, page);
  return "page " + std::to_string(page) + " \"" +
         (item ? item->text(0).toStdString() : std::string("?")) + "\"";
}

std::string RandomRound::Said() const { return ::testing::PrintToString(rig_.Texts()); }

// Gives 0 to n - 1. For n of 0 or less it gives 0 without using up a draw.
int RandomRound::Pick(int n) { return n > 0 ? static_cast<int>(random_() % n) : 0; }

void RandomRound::Type(CPrjTarnelDlg& w, QLineEdit* box, const std::string& text) {
  if (box) TypeAsAUser(*box, text, *w.Tree());
}

// At most three tries. With `orDefaults`, a page that keeps refusing with a message is answered
// after the first try, put back to its defaults after the second, and left on the third.
bool RandomRound::Show(CPrjTarnelDlg& w, int page, bool orDefaults) {
  QTreeWidgetItem* item = ItemOf(w, page);
  if (!item) {
    ADD_FAILURE() << where_ << ": " << Name(w, page) << " has no item in the tree";
    return false;
  }
  FramePage* left = w.CurrentPage();
  const int from = w.CurrentPageIndex();
  for (int attempt = 0; attempt < 3; ++attempt) {
    rig_.messages.shown.clear();
    QApplication::setActiveWindow(&w);
    // Moving the focus to the tree first takes it from the control last edited, so its focus-out
    // handling runs before the page is asked to let go.
    w.Tree()->setFocus(Qt::MouseFocusReason);
    w.Tree()->setCurrentItem(item);
    // The window may refuse the move, so the page it really shows decides, not the selected item.
    if (w.CurrentPageIndex() == page) return true;
    if (orDefaults && attempt == 1 && !rig_.messages.shown.empty()) {
      w.RunCommand(kDefaultSelected);
      continue;
    }
    const PageAnswer* answer = left ? AnswerFor(rig_.messages.shown) : nullptr;
    if (!answer) continue;
    Hands hands{*left, [&](int id, const std::string& text) { Type(w, left->Box(id), text); },
                [&](int id) {
                  if (QAbstractButton* b = left->Button(id)) b->click();
                },
                [&](int id, int index) { Choose(left->Control(id), index); }};
    answer->give(hands);
  }
  ADD_FAILURE() << where_ << ": " << Name(w, from) << " keeps the window from " << Name(w, page)
                << ": " << Said();
  return false;
}

// The round number and the emptying flag are set before the click because the answers to the
// picker use them. The flag holds for this click alone.
void RandomRound::ClickPicker(FramePage& page, const ControlDecl& c, bool empty) {
  answers_->round = Pick(8);
  answers_->emptying = empty;
  if (auto* b = qobject_cast<QAbstractButton*>(page.Control(c.id))) b->click();
  answers_->emptying = false;
}

// One random change of a shown, enabled control, as a user makes it.
void RandomRound::Change(CPrjTarnelDlg& w, FramePage& page, const ControlDecl& c) {
  QWidget* control = page.Control(c.id);
  switch (c.kind) {
    case ControlKind::CheckBox:
    case ControlKind::PushCheck:
      if (auto* b = qobject_cast<QAbstractButton*>(control); b && b->isCheckable() && Pick(2))
        b->click();
      return;
    case ControlKind::Radio: {
      auto* radio = qobject_cast<QAbstractButton*>(control);
      QButtonGroup* group = radio ? radio->group() : nullptr;
      if (!group) return;
      std::vector<QAbstractButton*> usable;
      for (QAbstractButton* b : group->buttons())
        if (b->isVisible() && b->isEnabled()) usable.push_back(b);
      if (!usable.empty()) usable[Pick(static_cast<int>(usable.size()))]->click();
      return;
    }
    case ControlKind::Combo: {
      // A list is also left as it is: one that starts without a choice
      // keeps none.
      auto* box = qobject_cast<QComboBox*>(control);
      // Pick(3) is 0 in one case of three, and then the list stays as it is.
      if (!box || box->count() == 0 || !Pick(3)) return;
      box->setFocus(Qt::TabFocusReason);
      Choose(box, Pick(box->count()));
      w.Tree()->setFocus(Qt::MouseFocusReason);
      return;
    }
    case ControlKind::NumberBox: {
      auto* box = qobject_cast<QLineEdit*>(control);
      const std::optional<NumberRange> r = page.RangeOf(c.id);
      if (!box || box->isReadOnly() || !r) return;
      const int step = std::max(1, r->step);
      // Rounds the ends inward to multiples of the step: 5 to 23 with step 10 gives 10 and 20, and
      // Pick(2) then chooses between them. A range of 11 to 19 gives 20 and 10, so nothing is
      // typed.
      const int low = (r->low + step - 1) / step * step, high = r->high / step * step;
      if (high < low) return;
      Type(w, box, std::to_string(low + Pick((high - low) / step + 1) * step));
      return;
    }
    case ControlKind::Slider:
      if (auto* s = qobject_cast<QSlider*>(control); s && s->maximum() > s->minimum())
        s->setValue(s->minimum() + Pick(s->maximum() - s->minimum() + 1));
      return;
    case ControlKind::Tabs:
      if (auto* t = qobject_cast<QTabBar*>(control); t && t->count() > 1)
        t->setCurrentIndex(Pick(t->count()));
      return;
    case ControlKind::LineBox:
    case ControlKind::TextBox: {
      const TypedText* typed = TypedTextFor(page.Id(), c.id);
      auto* line = qobject_cast<QLineEdit*>(control);
      if (!typed || !line || line->isReadOnly()) return;  // long texts are no round's concern
      Type(w, line, typed->text(page, Pick(8)));
      return;
    }
    case ControlKind::Button: {
      // A string's picker is always given characters here: a page holds a
      // transmission ticked without them. Strings are emptied when the
      // round turns settings off.
      const bool picker = c.textId == kSelectText;
      // Other buttons are pressed only where they open a settings dialog, and then half the time.
      if (!picker && (!OpensSettingsDialog(page.Id(), c.id) || !Pick(2))) return;
      ClickPicker(page, c, false);
      return;
    }
    default:
      return;
  }
}

// Every shown, enabled control of the page at most once, in the page's
// order, with those a change made usable after them.
void RandomRound::ChangeSome(CPrjTarnelDlg& w, FramePage& page) {
  std::set<int> done;
  // Passes repeat until one finds nothing new. A box late in the order may enable a control before
  // it, which the next pass reaches. This ends because each id enters `done` once.
  for (bool progress = true; progress;) {
    progress = false;
    for (const ControlDecl& c : page.Declaration().controls) {
      QWidget* control = page.Control(c.id);
      if (done.count(c.id) || !Usable(control)) continue;
      done.insert(c.id);
      // One change chooses for the whole radio group, so its other buttons count as done too.
      // Their object names hold the control ids.
      if (auto* radio = qobject_cast<QAbstractButton*>(control); radio && radio->group())
        for (QAbstractButton* b : radio->group()->buttons()) done.insert(b->objectName().toInt());
      rig_.messages.shown.clear();
      Change(w, page, c);
      progress = true;
    }
  }
}

// A control at its off value: a box cleared, a list at its first entry, a
// radio group at its first usable button, a number at its low end, a
// string emptied through its picker (and given characters again where the
// page would not be left with it empty).
void RandomRound::TurnOff(CPrjTarnelDlg& w, FramePage& page, const ControlDecl& c) {
  QWidget* control = page.Control(c.id);
  switch (c.kind) {
    case ControlKind::CheckBox:
    case ControlKind::PushCheck:
      if (auto* b = qobject_cast<QAbstractButton*>(control);
          b && b->isCheckable() && b->isChecked())
        b->click();
      return;
    case ControlKind::Radio: {
      auto* radio = qobject_cast<QAbstractButton*>(control);
      QButtonGroup* group = radio ? radio->group() : nullptr;
      if (!group) return;
      for (QAbstractButton* b : group->buttons())
        if (Usable(b)) {
          if (!b->isChecked()) b->click();
          return;
        }
      return;
    }
    case ControlKind::Combo:
      // An index of -1, a list without a choice, also goes to the first entry.
      if (auto* box = qobject_cast<QComboBox*>(control); box && box->currentIndex() != 0) {
        box->setFocus(Qt::TabFocusReason);
        Choose(box, 0);
        w.Tree()->setFocus(Qt::MouseFocusReason);
      }
      return;
    case ControlKind::NumberBox: {
      auto* box = qobject_cast<QLineEdit*>(control);
      const std::optional<NumberRange> r = page.RangeOf(c.id);
      if (!box || box->isReadOnly() || !r) return;
      const int step = std::max(1, r->step);
      const int low = (r->low + step - 1) / step * step;
      if (low <= r->high) Type(w, box, std::to_string(low));
      return;
    }
    case ControlKind::Button:
      if (c.textId != kSelectText) return;
      ClickPicker(page, c, true);
      rig_.messages.shown.clear();
      // The messages were cleared after the emptying, so only a complaint from this check counts.
      // The string is filled again when the check both fails and says why.
      if (!page.ValidateSettings() && !rig_.messages.shown.empty()) ClickPicker(page, c, false);
      return;
    default:
      return;
  }
}

// Some of the page's shown, enabled controls turned off, in the page's
// order, after the page was changed.
void RandomRound::TurnSomeOff(CPrjTarnelDlg& w, FramePage& page) {
  // TurnOff handles a radio group as a whole, so only its first usable button gets a draw.
  std::set<const QButtonGroup*> groups;
  for (const ControlDecl& c : page.Declaration().controls) {
    QWidget* control = page.Control(c.id);
    // Checked at each control's turn, so one disabled by an earlier turning off is skipped.
    if (!Usable(control)) continue;
    if (auto* radio = qobject_cast<QAbstractButton*>(control); radio && radio->group())
      if (!groups.insert(radio->group()).second) continue;
    if (Pick(2)) continue;
    rig_.messages.shown.clear();
    TurnOff(w, page, c);
  }
}

bool RandomRound::ChangeEveryPage(CPrjTarnelDlg& w, const std::function<bool(int page)>& leaveOut) {
  std::set<int> changed;
  bool through = true;
  for (;;) {
    // The page list is read afresh each time round, since the last changes may have altered the
    // tree. A page added ahead of the current one is visited next.
    const std::vector<int> now = PagesOf(w);
    const auto next = std::find_if(now.begin(), now.end(), [&](int p) {
      return !changed.count(p) && !(leaveOut && leaveOut(p));
    });
    if (next == now.end()) {
      // Moving to a neutral page makes the last changed page pass the same check on leaving as the
      // others.
      through = Show(w, NeutralPage(w, w.CurrentPageIndex()), true);
      break;
    }
    changed.insert(*next);
    if (!Show(w, *next, true)) {
      through = false;
      break;
    }
    ChangeSome(w, *w.CurrentPage());
    TurnSomeOff(w, *w.CurrentPage());
  }
  // Refusals gathered from all pages are reported here together, then cleared so that a second
  // call does not report them again.
  for (const std::string& dialog : answers_->refused)
    ADD_FAILURE() << where_ << ": " << dialog << " refused what the round set in it";
  through = through && answers_->refused.empty();
  answers_->refused.clear();
  return through;
}

bool RandomRound::SaveAs(CPrjTarnelDlg& w, const std::string& dat, const std::string& adf) {
  rig_.messages.shown.clear();
  rig_.chosenFiles = {dat, adf};
  w.RunCommand(kSaveAs);
  rig_.chosenFiles.clear();
  const std::vector<std::string> texts = rig_.Texts();
  // Other boxes may come first; the save counts as complete only if the last one says so.
  const bool completed = !texts.empty() && texts.back() == LoadResString(ids::kCompleted);
  EXPECT_TRUE(completed) << where_ << ": Save As " << Said();
  return completed;
}

}  // namespace tarnel::testing
