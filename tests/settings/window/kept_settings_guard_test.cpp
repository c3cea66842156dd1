// What a user sets is what comes back. Every sample model of the shipped
// model list, in English and in Japanese, on a fresh window with its
// maintenance and hidden pages released: every option of every enabled,
// shown control is set as a user would set it, over several rounds. Round r
// gives each control its option r: each radio of a group in turn; a list's
// first, next, middle and last entry; a number box's low end, middle and
// high end; a slider's ends and middle; a check box ticked and cleared; a
// text box a valid text; a character string a character through the
// picker. Each round compares three states, values as well as what is shown
// and greyed: what was set (read when the page is left), the window after
// Save As, and the window the file opens in, or that "Load set data" fills
// after "Update set data" sent the file to the simulated reader. A page that
// refuses what the guard gives it fails the guard. A control may differ
// only where the exception table names it with what the user is told on
// screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/pages/family_a/bluetooth_link_block.h"
#include "settings/pages/family_a/serial_link_ids.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/interface/bluetooth_page_ids.h"
#include "settings/pages/page_set.h"
#include "settings/window/library_globals.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/settings/link/protocol/model_reader.h"
#include "tests/settings/link/protocol/pty_reader.h"
#include "tests/settings/window/guard_answers.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"
#include "tests/settings/window/window_view.h"

namespace tarnel {
namespace {

using testing::AnswerFor;
using testing::Chooses;
using testing::Describe;
using testing::Hands;
using testing::ItemOf;
using testing::Kept;
using testing::kTabKey;
using testing::ModalAnswers;
using testing::NeutralPage;
using testing::PageAnswer;
using testing::PagesOf;
using testing::PageView;
using testing::SampleCase;
using testing::Shown;
using testing::TypedText;
using testing::TypedTextFor;
using testing::ValueOf;
using testing::ViewOf;
using testing::WindowView;

// A control that may come back otherwise, and what the screen tells the
// user about it. Settings the reader keeps in one place show one value on
// every page that offers them (greyed, with a note, where another page
// decides them), so no setting needs a row: what is listed here is no
// setting.
struct KeptException {
  std::vector<PageId> pages;
  int control;
  const char* reason;
};

const KeptException kExceptions[] = {
    {{PageId::Serial, PageId::Keyboard},
     5226,
     "the Bluetooth block's \"Specific Settings\" box only shows the specific settings (its "
     "tick says they are for skilled technicians); every page opens with it clear"},
    {{PageId::Serial, PageId::Keyboard}, 5227, "shown only while \"Specific Settings\" is ticked"},
    {{PageId::ChargerSheet},
     1026,
     "the adapter buttons choose which adapter pages open and store nothing; every window opens "
     "with neither pressed"},
    {{PageId::ChargerSheet}, 1027, "the other adapter button"},
};

const KeptException* ExceptionFor(PageId page, int control) {
  for (const KeptException& e : kExceptions)
    if (e.control == control && std::find(e.pages.begin(), e.pages.end(), page) != e.pages.end())
      return &e;
  return nullptr;
}

// What the screen tells the user to do after "Load set data" before a page
// shows what the reader holds. The guard does it, as the user is told.
struct ReadStep {
  PageId page;
  int whileChecked;  // the step applies while this radio is on
  int click;         // and where the user had chosen this one
  // and where this note showed as the user left the page (0: the page's own
  // note always says it): a choice the read can tell needs no step.
  int note;
  const char* told;
};

const ReadStep kReadSteps[] = {
    {PageId::Bluetooth, bt_page::kKeep, bt_page::kChange, 0,
     "a read over Bluetooth holds \"Do not change\" so that the next send keeps the link; the "
     "page's note says so, and that \"Change\" shows the settings as read"},
    {PageId::Serial, bt_link::kToAdapter, bt_link::kToDevice, serial_link::kMethodNote,
     "where both connection methods send the same block, the note beside the method says that "
     "the reader's settings do not tell it and that a read keeps the method shown"},
};

// --- the cases --------------------------------------------------------------------

// The rounds of a model are shared out among this many cases, so that each
// stays short: case k runs rounds k, k + kParts, ...
constexpr int kParts = 3;

struct GuardCase {
  SampleCase sample;
  int part;
};

void PrintTo(const GuardCase& c, std::ostream* os) {
  *os << c.sample.model << " " << c.sample.language << " part " << c.part;
}

std::vector<GuardCase> GuardCasesOf(char family) {
  std::vector<GuardCase> out;
  for (const SampleCase& s : testing::SampleCasesOf(family))
    for (int part = 0; part < kParts; ++part) out.push_back({s, part});
  return out;
}

std::string GuardCaseName(const ::testing::TestParamInfo<GuardCase>& info) {
  return info.param.sample.model + "_" + testing::LanguageName(info.param.sample) + "_" +
         std::to_string(info.param.part);
}

class KeptSettingsGuard : public ::testing::TestWithParam<GuardCase> {
 protected:
  void SetUp() override {
    sample_.emplace(rig, GetParam().sample);
    rig.env.clock = &clock;
    rig.choice = SendChoice{true, false};  // the settings without the script
    file_ = rig.folder.DataFolder() + "/guard.dat";
    adfFile_ = rig.folder.DataFolder() + "/guard.adf";
  }
  void TearDown() override {
    sample_.reset();
    reader.StopDevice();
  }

  std::string Case() const {
    return GetParam().sample.model + " (" + testing::LanguageName(GetParam().sample) + ", round " +
           std::to_string(round_) + ")";
  }
  std::string Where(CPrjTarnelDlg& w, int page) const {
    QTreeWidgetItem* item = ItemOf(w, page);
    return Case() + ", page " + std::to_string(page) + " \"" +
           (item ? item->text(0).toStdString() : std::string("?")) + "\"";
  }
  std::string Texts() const {
    std::string out;
    for (const plat::MessageRequest& m : rig.messages.shown)
      out += "[" + std::to_string(m.textId) + "] \"" + m.text + "\" ";
    return out;
  }

  // A started window with its pages released; nullptr (with a failure)
  // when it did not start.
  CPrjTarnelDlg* Start(const std::string& port = {}) {
    const std::optional<int> end = rig.Start(GetParam().sample.model, port);
    EXPECT_FALSE(end.has_value()) << Case() << " ended with " << end.value_or(0) << " " << Texts();
    if (end) return nullptr;
    CPrjTarnelDlg& w = *rig.window;
    w.show();
    QApplication::setActiveWindow(&w);
    sample_->Release();
    rig.messages.shown.clear();
    return &w;
  }

  // Shows page `page`: false (with a failure naming what the page said)
  // when the window stays on another.
  bool Visit(CPrjTarnelDlg& w, int page) {
    QTreeWidgetItem* item = ItemOf(w, page);
    if (!item) {
      ADD_FAILURE() << Case() << ": page " << page << " has no item in the tree";
      return false;
    }
    const int left = w.CurrentPageIndex();
    rig.messages.shown.clear();
    w.Tree()->setCurrentItem(item);
    if (w.CurrentPageIndex() == page) return true;
    ADD_FAILURE() << Where(w, left) << " refuses to be left for page " << page << ": " << Texts();
    if (std::getenv("GUARD_TRACE"))
      for (const ControlDecl& c : w.CurrentPage()->Declaration().controls)
        if (QWidget* x = w.CurrentPage()->Control(c.id); x && x->isVisible() && Kept(c.kind))
          std::cout << "trace:   " << c.id << " = " << ValueOf(x)
                    << (x->isEnabled() ? "" : " (greyed)") << (x->hasFocus() ? " (focus)" : "")
                    << "\n";
    return false;
  }

  // Leaves the set page for `page`. A page that has just told the user what
  // a choice does takes a second try; a page that asks for a value gets it
  // (kPageAnswers). Anything else that keeps the page fails the guard.
  bool Leave(CPrjTarnelDlg& w, int page, const std::function<void()>& beforeEachTry) {
    QTreeWidgetItem* item = ItemOf(w, page);
    if (!item) {
      ADD_FAILURE() << Case() << ": page " << page << " has no item in the tree";
      return false;
    }
    FramePage& left = *w.CurrentPage();
    for (int attempt = 0; attempt < 3; ++attempt) {
      beforeEachTry();
      rig.messages.shown.clear();
      // A click on the tree gives it the focus first.
      QApplication::setActiveWindow(&w);
      w.Tree()->setFocus(Qt::MouseFocusReason);
      w.Tree()->setCurrentItem(item);
      if (w.CurrentPageIndex() == page) return true;
      if (rig.messages.shown.empty() && attempt == 0) continue;
      const PageAnswer* answer = AnswerFor(rig.messages.shown);
      if (!answer) break;
      Hands hands{left,
                  [&](int id, const std::string& text) {
                    if (QLineEdit* box = left.Box(id)) Type(w, box, text);
                  },
                  [&](int id) {
                    if (QAbstractButton* b = left.Button(id)) b->click();
                  },
                  [&](int id, int index) {
                    auto* box = qobject_cast<QComboBox*>(left.Control(id));
                    if (!box || index >= box->count()) return;
                    box->setCurrentIndex(index);
                    emit box->activated(index);
                  }};
      answer->give(hands);
    }
    ADD_FAILURE() << Where(w, w.CurrentPageIndex()) << " refuses to be left for page " << page
                  << ": " << Texts();
    return false;
  }

  // --- the options ------------------------------------------------------------

  static std::set<QWidget*> Usable(FramePage& page) {
    std::set<QWidget*> out;
    for (const ControlDecl& c : page.Declaration().controls)
      if (QWidget* w = page.Control(c.id); w && w->isVisible() && w->isEnabled()) out.insert(w);
    return out;
  }

  // The entries of a list a round takes: the first, the next after the one
  // it holds, the middle and the last.
  static std::vector<int> ListOptions(QComboBox* box) {
    std::vector<int> out;
    for (int i : {0, box->currentIndex() + 1, box->count() / 2, box->count() - 1})
      if (i >= 0 && i < box->count() && std::find(out.begin(), out.end(), i) == out.end())
        out.push_back(i);
    return out;
  }

  // The values of a number box a round takes: its two ends and the middle
  // of the range it takes now; one more than it holds where no range is known.
  static std::vector<std::string> NumberOptions(FramePage& page, const ControlDecl& c,
                                                QLineEdit* box) {
    if (const std::optional<NumberRange> r = page.RangeOf(c.id)) {
      // Within the range, on its step.
      const int step = std::max(1, r->step);
      const int low = (r->low + step - 1) / step * step, high = r->high / step * step;
      if (high <= low) return {};
      return {std::to_string(low), std::to_string(low + (high - low) / 2 / step * step),
              std::to_string(high)};
    }
    bool number = false;
    const int now = box->text().toInt(&number);
    if (!number) return {};
    const std::string up = std::to_string(now + 1);
    if (c.maxChars <= 0 || static_cast<int>(up.size()) <= c.maxChars) return {up};
    return {};
  }

  void Type(CPrjTarnelDlg& w, QLineEdit* box, const std::string& text) {
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, QString::fromStdString(text));
    w.Tree()->setFocus(Qt::MouseFocusReason);  // the box is left: its check runs
  }

  // A button that opens the character picker for the string beside it.
  static bool OpensPicker(const ControlDecl& c) {
    constexpr int kSelectText = 10290;  // "SELECT"
    return c.kind == ControlKind::Button && c.textId == kSelectText;
  }

  // What a change does: whether it changed anything, how to put it back
  // (for one that greys other controls), and the value the control must
  // show right after it (empty: not checked).
  struct Change {
    bool changed = false;
    std::function<void()> undo = [] {};
    std::string expected;
    QWidget* shows = nullptr;  // the control that shows it, where not the one changed
  };

  // Gives control `c` its option of the round; counts its options in
  // `options`.
  Change Set(CPrjTarnelDlg& w, FramePage& page, const ControlDecl& c, int& options) {
    QWidget* control = page.Control(c.id);
    const int r = round_;
    switch (c.kind) {
      case ControlKind::CheckBox:
      case ControlKind::PushCheck: {
        auto* b = qobject_cast<QAbstractButton*>(control);
        if (!b || !b->isCheckable()) return {};
        options = 2;
        // Every other box of the page in a round, so that a page that
        // needs one of its boxes ticked keeps one.
        if ((r + checkIndex_++) % 2) return {};  // as the page holds it
        const std::string expected = b->isChecked() ? "off" : "on";
        b->click();
        return {true, [b] { b->click(); }, expected};
      }
      case ControlKind::Radio: {
        auto* radio = qobject_cast<QAbstractButton*>(control);
        QButtonGroup* group = radio->group();
        if (!group) return {};
        const QList<QAbstractButton*> buttons = group->buttons();
        options = static_cast<int>(buttons.size());
        QAbstractButton* before = group->checkedButton();
        // The round's radio, or the next usable one where it is hidden or greyed.
        for (qsizetype step = 0; step < buttons.size(); ++step) {
          QAbstractButton* b = buttons[(r + step) % buttons.size()];
          if (!b->isVisible() || !b->isEnabled()) continue;
          if (b == before) return {};
          b->click();
          return {true,
                  [before] {
                    if (before) before->click();
                  },
                  "on", b};
        }
        return {};
      }
      case ControlKind::Combo: {
        auto* box = qobject_cast<QComboBox*>(control);
        const std::vector<int> entries = ListOptions(box);
        options = static_cast<int>(entries.size());
        if (entries.empty()) return {};
        const int entry = entries[r % entries.size()];
        if (entry == box->currentIndex()) return {};
        box->setFocus(Qt::TabFocusReason);
        box->setCurrentIndex(entry);
        emit box->activated(entry);
        w.Tree()->setFocus(Qt::MouseFocusReason);
        // A list may hand its entry on to another (an order of blocks).
        return {true, [] {}, ""};
      }
      case ControlKind::NumberBox: {
        auto* box = qobject_cast<QLineEdit*>(control);
        if (!box || box->isReadOnly()) return {};
        const std::vector<std::string> values = NumberOptions(page, c, box);
        options = static_cast<int>(values.size());
        if (values.empty()) return {};
        const std::string& value = values[r % values.size()];
        if (box->text().toStdString() == value) return {};
        Type(w, box, value);
        // A page may round what is typed (to its step): it shows what it keeps.
        return {true, [] {}, ""};
      }
      case ControlKind::Slider: {
        auto* s = qobject_cast<QSlider*>(control);
        if (s->maximum() <= s->minimum()) return {};
        const int values[] = {s->minimum(), s->minimum() + (s->maximum() - s->minimum()) / 2,
                              s->maximum()};
        options = 3;
        if (values[r % 3] == s->value()) return {};
        s->setValue(values[r % 3]);
        return {true, [] {}, std::to_string(values[r % 3])};
      }
      case ControlKind::Tabs: {
        auto* t = qobject_cast<QTabBar*>(control);
        options = t->count();
        if (t->count() < 2 || r % t->count() == t->currentIndex()) return {};
        t->setCurrentIndex(r % t->count());
        return {true, [] {}, "tab " + std::to_string(r % t->count())};
      }
      case ControlKind::LineBox: {
        auto* box = qobject_cast<QLineEdit*>(control);
        const TypedText* typed = TypedTextFor(page.Id(), c.id);
        if (!box || box->isReadOnly() || !typed) return {};
        options = 2;
        const std::string text = typed->text(page, r);
        if (box->text().toStdString() == text) return {};
        Type(w, box, text);
        // A page may show the text as it keeps it (an address in capitals).
        return {true, [] {}, ""};
      }
      case ControlKind::Button: {
        if (!OpensPicker(c)) return {};
        auto* b = qobject_cast<QAbstractButton*>(control);
        options = 1;
        b->click();
        return {true, [] {}, ""};
      }
      default:
        return {};
    }
  }

  // Every enabled, shown control of the page once, in the page's order. A
  // check box or radio whose change greys controls is put back and changed
  // at the end (the last of them first), so that what it greys is changed
  // too. What each change leaves is checked right after it.
  void SetEveryControl(CPrjTarnelDlg& w, FramePage& page) {
    checkIndex_ = 0;
    std::set<int> done;
    std::vector<const ControlDecl*> later;
    const auto apply = [&](const ControlDecl& c) {
      rig.messages.shown.clear();
      int options = 1;
      Change change = Set(w, page, c, options);
      if (std::getenv("GUARD_TRACE") && change.changed)
        std::cout << "trace: round " << round_ << " page " << w.CurrentPageIndex() << " control "
                  << c.id << " -> " << ValueOf(change.shows ? change.shows : page.Control(c.id))
                  << "\n";
      rounds_ = std::max(rounds_, options);
      if (change.changed && !change.expected.empty() && rig.messages.shown.empty()) {
        const std::string now = ValueOf(change.shows ? change.shows : page.Control(c.id));
        EXPECT_EQ(now, change.expected)
            << Where(w, w.CurrentPageIndex()) << ", control " << c.id << " did not take it";
      }
      return change;
    };
    // Until no control is left that is usable and not yet set; with
    // `postpone`, a toggle that greys others waits.
    const auto pass = [&](bool postpone) {
      for (bool progress = true; progress;) {
        progress = false;
        for (const ControlDecl& c : page.Declaration().controls) {
          QWidget* control = page.Control(c.id);
          if (done.count(c.id) || !control || !control->isVisible() || !control->isEnabled())
            continue;
          done.insert(c.id);
          if (auto* radio = qobject_cast<QAbstractButton*>(control); radio && radio->group())
            for (QAbstractButton* b : radio->group()->buttons())
              done.insert(b->objectName().toInt());
          const std::set<QWidget*> before = Usable(page);
          Change change = apply(c);
          if (!change.changed) continue;
          progress = true;
          const bool toggle = c.kind == ControlKind::CheckBox || c.kind == ControlKind::Radio ||
                              c.kind == ControlKind::PushCheck;
          const std::set<QWidget*> after = Usable(page);
          if (postpone && toggle &&
              !std::includes(after.begin(), after.end(), before.begin(), before.end())) {
            change.undo();
            later.push_back(&c);
          }
        }
      }
    };
    pass(true);
    for (auto it = later.rbegin(); it != later.rend(); ++it) {
      QWidget* control = page.Control((*it)->id);
      if (control->isVisible() && control->isEnabled()) apply(**it);
    }
    // What the postponed toggles made usable.
    pass(false);
  }

  // --- the comparison ---------------------------------------------------------

  // Every page as it shows when visited.
  WindowView View(CPrjTarnelDlg& w) {
    WindowView view;
    const std::vector<int> pages = PagesOf(w);
    for (int page : pages) {
      if (!Visit(w, page)) continue;
      view[page] = ViewOf(*w.CurrentPage(), ItemOf(w, page)->text(0).toStdString());
    }
    if (!pages.empty()) Visit(w, pages.front());
    return view;
  }

  void Compare(const WindowView& kept, const WindowView& back, const std::string& road) {
    for (const auto& [number, page] : kept) {
      const std::string where =
          Case() + ", " + road + ", page " + std::to_string(number) + " \"" + page.name + "\"";
      const auto other = back.find(number);
      if (other == back.end()) {
        ADD_FAILURE() << where << ": not in the window";
        continue;
      }
      for (const auto& [id, shown] : page.controls) {
        const auto it = other->second.controls.find(id);
        const Shown& now = it == other->second.controls.end() ? Shown{} : it->second;
        if (!shown.visible && !now.visible) continue;
        const std::string was = Describe(shown), is = Describe(now);
        if (was == is || ExceptionFor(page.id, id % kTabKey)) continue;
        ADD_FAILURE() << where << ", " << shown.kind << " " << id % kTabKey
                      << (id >= kTabKey ? " (tab " + std::to_string(id / kTabKey) + ")" : "")
                      << ": " << was << ", then " << is;
      }
    }
  }

  // --- the reader -------------------------------------------------------------

  bool StartReader() {
    if (readerStarted_) return true;
    sim::ModelReader model;
    std::string error;
    EXPECT_TRUE(sim::LoadModelReader(rig.folder.Path(), GetParam().sample.model, model, error))
        << error;
    if (!error.empty()) return false;
    // The line is not what this test is about: the reader answers on any.
    reader.AcceptAnyLine();
    if (!reader.StartDevice()) return false;
    reader.WithDevice([&](sim::ReaderDevice& d) { return sim::BecomeModel(model, d), 0; });
    bluetoothAnswer.setInterval(10);
    QObject::connect(&bluetoothAnswer, &QTimer::timeout, [] {
      if (auto* dialog = qobject_cast<CDlgBtConnect*>(QApplication::activeModalWidget()))
        dialog->accept();
    });
    bluetoothAnswer.start();
    readerStarted_ = true;
    return true;
  }

  int BlockRequests() {
    return reader.WithDevice([](sim::ReaderDevice& d) {
      return static_cast<int>(std::count(d.frames.begin(), d.frames.end(), "PARA"));
    });
  }

  // Opens the setting file, and in the ADF script mode the script file after it.
  bool OpenFile(CPrjTarnelDlg& w) {
    rig.messages.shown.clear();
    rig.chosenFiles = {file_, adfFile_};
    w.RunCommand(32773);
    rig.chosenFiles.clear();
    const std::vector<std::string> texts = rig.Texts();
    const bool completed =
        !texts.empty() && std::all_of(texts.begin(), texts.end(), [](const std::string& t) {
          return t == LoadResString(ids::kCompleted);
        });
    EXPECT_TRUE(completed) << Case() << ": open " << Texts();
    return completed;
  }

  // One round: every page set in a fresh offline window, saved, and both
  // roads compared.
  void Round() {
    ModalAnswers answers;
    answers.round = round_;
    CPrjTarnelDlg* w = Start();
    ASSERT_NE(w, nullptr);
    const std::vector<int> pages = PagesOf(*w);
    ASSERT_FALSE(pages.empty()) << Case();
    WindowView set;
    {
      // A change may add pages to the tree or take some away: the next
      // page is the first of the tree not yet set.
      ASSERT_TRUE(Visit(*w, pages.front()));
      std::set<int> changed;
      for (;;) {
        const int page = w->CurrentPageIndex();
        changed.insert(page);
        SetEveryControl(*w, *w->CurrentPage());
        // What was set: the page as it shows when it is left.
        const auto capture = [&] {
          set[page] = ViewOf(*w->CurrentPage(), ItemOf(*w, page)->text(0).toStdString());
        };
        const std::vector<int> now = PagesOf(*w);
        const auto next =
            std::find_if(now.begin(), now.end(), [&](int p) { return !changed.count(p); });
        // The page is left for one whose showing chooses nothing, and shown
        // again: it shows what was set. Then on to the next page.
        const int neutral = NeutralPage(*w, page);
        if (!Leave(*w, neutral, capture)) {
          // Failed above; its defaults let the round go on.
          w->RunCommand(32782);
          ASSERT_TRUE(Visit(*w, neutral)) << Case();
        } else if (Visit(*w, page)) {
          Compare({{page, set[page]}},
                  {{page, ViewOf(*w->CurrentPage(), ItemOf(*w, page)->text(0).toStdString())}},
                  "set, then left and shown again");
        }
        if (next == now.end()) {
          ASSERT_TRUE(Visit(*w, neutral)) << Case();
          break;
        }
        ASSERT_TRUE(Visit(*w, *next)) << Case();
      }
    }
    // The interface the reader uses is the tree item last shown of those
    // that choose it: each round ends on another, so every interface goes
    // through the file and the reader with what its pages show.
    {
      std::vector<int> choosing;
      for (int page : PagesOf(*w))
        if (Chooses(*w, page)) choosing.push_back(page);
      if (!choosing.empty()) ASSERT_TRUE(Visit(*w, choosing[round_ % choosing.size()])) << Case();
      if (std::getenv("GUARD_TRACE") && !choosing.empty())
        std::cout << "trace: round " << round_ << " ends on page " << w->CurrentPageIndex()
                  << " of " << choosing.size() << " interface items\n";
    }
    for (const std::string& dialog : answers.closed)
      ADD_FAILURE() << Case() << ": the guard had no answer for the dialog " << dialog;
    for (const std::string& picker : answers.refused)
      ADD_FAILURE() << Case() << ": the picker " << picker << " refused the guard's character";
    // Save As keeps the settings and, in the ADF script mode, the script file.
    rig.messages.shown.clear();
    rig.chosenFiles = {file_, adfFile_};
    rig.choice = SendChoice{true, true};
    w->RunCommand(32772);
    rig.choice = SendChoice{true, false};
    rig.chosenFiles.clear();
    // A question on the way (answered yes) is the user's to answer.
    ASSERT_FALSE(rig.Texts().empty()) << Case() << ": Save As";
    ASSERT_EQ(rig.Texts().back(), LoadResString(ids::kCompleted))
        << Case() << ": Save As " << Texts();
    const WindowView saved = View(*w);
    // The read steps whose note the saved window shows.
    std::set<PageId> told;
    for (const ReadStep& step : kReadSteps) {
      const int number = w->Pages().Number(step.page);
      if (!step.note || !w->HasPage(number) || !ItemOf(*w, number) || !Visit(*w, number)) continue;
      if (QWidget* note = w->CurrentPage()->Control(step.note); note && note->isVisible())
        told.insert(step.page);
    }

    // The file opened in a new window.
    w = Start();
    ASSERT_NE(w, nullptr);
    if (OpenFile(*w)) Compare(saved, View(*w), "after Save As, then opened");

    // The file sent to the reader from an online window, and read by another.
    ASSERT_TRUE(StartReader());
    w = Start(reader.PortPath());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(OpenFile(*w));
    rig.messages.shown.clear();
    w->RunCommand(32785);
    const std::vector<std::string> sent = rig.Texts();
    ASSERT_NE(std::find(sent.begin(), sent.end(), LoadResString(ids::kUpdateCompleted)), sent.end())
        << Case() << ": Update set data " << Texts();
    w = Start(reader.PortPath());
    ASSERT_NE(w, nullptr);
    rig.messages.shown.clear();
    const int asked = BlockRequests();
    w->RunCommand(32819);
    ASSERT_FALSE(rig.Texts().empty()) << Case() << ": Load set data";
    ASSERT_EQ(rig.Texts().back(), LoadResString(ids::kCompleted)) << Case() << ": " << Texts();
    // A family-A reader outside the extra identification step is not asked
    // for its block: its read converts what the window holds, and the file
    // road above is its road.
    if (BlockRequests() > asked) {
      for (const ReadStep& step : kReadSteps) {
        // Only where the user had chosen what the step clicks.
        const int number = w->Pages().Number(step.page);
        const auto was = saved.find(number);
        if (was == saved.end() || !was->second.controls.count(step.click) ||
            was->second.controls.at(step.click).value != "on" ||
            (step.note && !told.count(step.page)))
          continue;
        if (!w->HasPage(number) || !ItemOf(*w, number) || !Visit(*w, number)) continue;
        if (w->CurrentPage()->Checked(step.whileChecked))
          if (QAbstractButton* b = w->CurrentPage()->Button(step.click)) b->click();
      }
      Compare(saved, View(*w), "after Save As, then sent and read");
    }
  }

  void Run() {
    const auto begin = std::chrono::steady_clock::now();
    // The first round tells how many the model needs.
    round_ = GetParam().part;
    do {
      Round();
    } while (!HasFatalFailure() && (round_ += kParts) < rounds_);
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::cout << Case() << ": " << seconds << " s, " << rounds_ << " rounds in all\n";
  }

  testing::WindowRig rig;
  std::optional<testing::SampleWindow> sample_;
  sim::PtyReader reader;
  sim::PacedClock clock{reader};
  QTimer bluetoothAnswer;
  std::string file_, adfFile_;
  bool readerStarted_ = false;
  int round_ = 0;
  int checkIndex_ = 0;  // the check boxes of the page met so far in the round
  int rounds_ = 1;      // the most options a control of the model has
};

TEST_P(KeptSettingsGuard, EveryOptionSetComesBackThroughTheFileAndTheReader) { Run(); }

INSTANTIATE_TEST_SUITE_P(FamilyD, KeptSettingsGuard, ::testing::ValuesIn(GuardCasesOf('D')),
                         GuardCaseName);
INSTANTIATE_TEST_SUITE_P(FamilyA, KeptSettingsGuard, ::testing::ValuesIn(GuardCasesOf('A')),
                         GuardCaseName);
INSTANTIATE_TEST_SUITE_P(FamilyB, KeptSettingsGuard, ::testing::ValuesIn(GuardCasesOf('B')),
                         GuardCaseName);

// The guard runs over the model list: a list that gives a family no model
// must not leave it passing with nothing run.
TEST(KeptSettingsGuardModels, TheModelListGivesEveryFamilyModels) {
  for (char family : {'D', 'A', 'B'})
    EXPECT_FALSE(testing::SampleModels(family).empty()) << "no model of family " << family;
}

}  // namespace
}  // namespace tarnel
