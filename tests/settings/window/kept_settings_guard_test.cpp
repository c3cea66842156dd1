// What a user sets is what comes back. Every sample model of the shipped
// model list, in English and in Japanese, on a fresh window with its
// maintenance and hidden pages released: every option of every enabled,
// shown control is set as a user would set it, over several rounds. Round r
// gives each control its option r: each radio of a group in turn; a list's
// first, next, middle and last entry; a number box's low end, middle and
// high end; a slider's ends and middle; a check box ticked and cleared (and
// one that a change of the round made usable, whenever it is); a text box a
// valid text, a character string its characters through the picker, at
// their full length in some rounds; the settings behind a page's buttons in
// their dialog. A control must show what was set, unless the page said
// something. Each round then compares, values as well as what is shown and
// greyed (the dialogs behind the buttons opened too): what was set (read
// when the page is left), the window just before Save As, the window after
// it, the window the file opens in, and the window that "Load set data"
// fills after "Update set data" sent the file to the simulated reader; where
// the model's rule has the read ask no block, the reader's block is compared
// with the file's image instead. A page that refuses what the guard gives
// it fails the guard. A control may differ only where a table names it with
// what the user is told on screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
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
#include <sstream>
#include <string>
#include <vector>

#include "settings/core/files/dat_file.h"
#include "settings/core/files/setting_file_format.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/window_ids.h"
#include "settings/kit/family_kit.h"
#include "settings/link/protocol/reader_identity.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/pages/adf/adf_rule_ids.h"
#include "settings/pages/adf/script_page_ids.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_set.h"
#include "settings/window/dialogs/setting_info_dialog.h"
#include "settings/window/library_globals.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/settings/link/protocol/model_reader.h"
#include "tests/settings/link/protocol/pty_reader.h"
#include "tests/settings/window/guard_answers.h"
#include "tests/settings/window/guard_dialogs.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_manager_boxes.h"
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
using testing::OpensSettingsDialog;
using testing::PageAnswer;
using testing::PagesOf;
using testing::PageView;
using testing::ReadStep;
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
    {{PageId::ChargerSheet},
     1026,
     "the adapter buttons choose which adapter pages open and store nothing; every window opens "
     "with neither pressed"},
    {{PageId::ChargerSheet}, 1027, "the other adapter button"},
};

// Settings the block keeps in the place of another: they come back only
// where interface item `keptWith` is the one saved, as the note on their
// page said where the user looked at it.
struct KeptWithInterface {
  PageId page;
  std::vector<int> controls;
  int note;
  PageId keptWith;
};

const KeptWithInterface kKeptWithInterface[] = {
    // "The scanner keeps one destination: while an interface through the
    // charger is the one chosen, it saves and sends the charger instead of
    // this host."
    {PageId::BluetoothKeyboard, {1527, 1528, 1006}, 60001, PageId::BluetoothKeyboard},
    // "While an interface through the charger is the one chosen, this
    // conversion carries the keyboard header and terminator instead: it is
    // saved and sent with a direct link only."
    {PageId::UoHeadTerm,
     {1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1034},
     1207,
     PageId::BluetoothKeyboard},
};

// What "Load set data" does not bring from the reader, and what it tells
// the user about it: those controls keep what the window held.
struct NotRead {
  PageId page;
  std::vector<int> controls;
  int told;
};

const NotRead kNotRead[] = {
    // "This function does not read ADF script settings."
    {PageId::Pellux,
     {script_ctl::kByWidths, script_ctl::kWidths, script_ctl::kBySeparators, script_ctl::kComma,
      script_ctl::kSpace, script_ctl::kTab, script_ctl::kGs, script_ctl::kOthers,
      script_ctl::kChars, script_ctl::kBytes, script_ctl::kScript},
     ids::kAdfNotRead},
};

// Lists that keep an order without gaps: an entry chosen after an empty
// list moves up to the first empty one.
struct OrderLists {
  PageId page;
  std::vector<int> lists;
};

const OrderLists kOrderLists[] = {
    {PageId::Adf, {adf_ctl::kOrder.begin(), adf_ctl::kOrder.end()}},
};

const OrderLists* OrderListsFor(PageId page, int control) {
  for (const OrderLists& o : kOrderLists)
    if (o.page == page && std::find(o.lists.begin(), o.lists.end(), control) != o.lists.end())
      return &o;
  return nullptr;
}

const KeptException* ExceptionFor(PageId page, int control) {
  for (const KeptException& e : kExceptions)
    if (e.control == control && std::find(e.pages.begin(), e.pages.end(), page) != e.pages.end())
      return &e;
  return nullptr;
}

// --- the cases --------------------------------------------------------------------

// The rounds of a model are shared out among this many cases, so that each
// stays short: case k runs rounds k, k + kParts, ...
constexpr int kParts = 3;

constexpr int kExitCommand = 32777;

class KeptSettingsGuard : public ::testing::TestWithParam<testing::SamplePart> {
 protected:
  void SetUp() override {
    sample_.emplace(rig, GetParam().sample);
    rig.env.clock = &clock;
    rig.env.messages = &boxes_;
    // "Setting Information" is where a save has got past the page; the
    // Exit road stops there, so that the window stays.
    rig.env.runSettingInfo = [this, accept = rig.env.runSettingInfo](CSettingInfo& dialog) {
      if (!exiting_) return accept(dialog);
      ++exitSaves_;
      return false;
    };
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
           std::to_string(round_) + (boxes_.window ? ", under a window manager's focus" : "") + ")";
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
    // A click on the tree gives it the focus first.
    QApplication::setActiveWindow(&w);
    w.Tree()->setFocus(Qt::MouseFocusReason);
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
    testing::TypeAsAUser(*box, text, *w.Tree());
  }

  // Pasted over what the box holds, as a user puts in a long text.
  void Paste(CPrjTarnelDlg& w, QPlainTextEdit* box, const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    w.Tree()->setFocus(Qt::MouseFocusReason);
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
    bool anyCase = false;      // letters may show in either case
    // What the page shows of it, where not the value of `shows`.
    std::function<std::string()> shown;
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
        // needs one of its boxes ticked keeps one; a box that only a change
        // of this round made usable is changed whenever it is.
        const bool madeUsable = !usableAtStart_.count(b);
        if ((r + checkIndex_++) % 2 && !madeUsable) return {};  // as the page holds it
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
        const std::string expected =
            std::to_string(entry) + " \"" + box->itemText(entry).toStdString() + "\"";
        emit box->activated(entry);
        // Under a window manager's focus a list keeps the focus it was
        // chosen in; in a window that is not the active one the tree is
        // given it (and does not take it).
        if (!boxes_.window) w.Tree()->setFocus(Qt::MouseFocusReason);
        // A list of an order without gaps shows the entry in the first list
        // that was empty; the entry it held goes to the list that had the
        // chosen one.
        if (const OrderLists* order = OrderListsFor(page.Id(), c.id)) {
          const QString chosen = box->itemText(entry);
          return {true,
                  [] {},
                  expected,
                  nullptr,
                  false,
                  [&page, box, order, chosen, expected] {
                    for (int id : order->lists)
                      if (auto* list = qobject_cast<QComboBox*>(page.Control(id));
                          list && list->isVisible() && list->currentText() == chosen)
                        return expected;
                    return ValueOf(box);
                  }};
        }
        return {true, [] {}, expected};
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
        // Within the range and on its step: the box keeps it.
        return {true, [] {}, "\"" + value + "\""};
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
      case ControlKind::LineBox:
      case ControlKind::TextBox: {
        auto* line = qobject_cast<QLineEdit*>(control);
        auto* lines = qobject_cast<QPlainTextEdit*>(control);
        const TypedText* typed = TypedTextFor(page.Id(), c.id);
        if (!typed || (line ? line->isReadOnly() : !lines || lines->isReadOnly())) return {};
        options = 2;
        const std::string text = typed->text(page, r);
        if (ValueOf(control) == "\"" + text + "\"") return {};
        line ? Type(w, line, text) : Paste(w, lines, text);
        // A page may show the text as it keeps it (an address in capitals).
        return {true, [] {}, "\"" + text + "\"", nullptr, true};
      }
      case ControlKind::Button: {
        const bool dialog = OpensSettingsDialog(page.Id(), c.id);
        if (!OpensPicker(c) && !dialog) return {};
        auto* b = qobject_cast<QAbstractButton*>(control);
        options = 1;
        const size_t refused = answers_->refused.size();
        answers_->set.clear();
        b->click();
        // The dialog opened again shows what was set in it.
        if (dialog && answers_->refused.size() == refused) {
          const std::map<std::string, Shown> set = answers_->set, now = LookBehind(page, c.id);
          for (const auto& [id, was] : set) {
            const auto it = now.find(id);
            const std::string is = it == now.end() ? "(gone)" : Describe(it->second);
            EXPECT_EQ(Describe(was), is)
                << Where(w, w.CurrentPageIndex()) << ", the dialog of button " << c.id
                << ", control " << id << " did not take it";
          }
        }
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
    usableAtStart_ = Usable(page);
    std::set<int> done;
    std::vector<const ControlDecl*> later;
    const auto apply = [&](const ControlDecl& c) {
      rig.messages.shown.clear();
      int options = 1;
      Change change = Set(w, page, c, options);
      if (std::getenv("GUARD_TRACE") && change.changed)
        std::cout << "trace: round " << round_ << " page " << w.CurrentPageIndex() << " ("
                  << page.Declaration().className << ") control " << c.id << " -> "
                  << ValueOf(change.shows ? change.shows : page.Control(c.id)) << "\n";
      rounds_ = std::max(rounds_, options);
      // A string's boxes and a grid change through their pickers.
      if ((Kept(c.kind) && c.kind != ControlKind::CellsBox && c.kind != ControlKind::Grid) ||
          OpensPicker(c)) {
        const auto key = std::make_pair(std::string(page.Declaration().className), c.id);
        if (change.changed)
          changedControls_.insert(key);
        else
          seenControls_.insert(key);
      }
      if (change.changed && !change.expected.empty() && rig.messages.shown.empty()) {
        std::string now = change.shown ? change.shown()
                                       : ValueOf(change.shows ? change.shows : page.Control(c.id));
        std::string expected = change.expected;
        if (change.anyCase)
          for (std::string* t : {&now, &expected})
            std::transform(t->begin(), t->end(), t->begin(),
                           [](unsigned char ch) { return std::toupper(ch); });
        EXPECT_EQ(testing::Shortened(now), testing::Shortened(expected))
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

  // The shown page as the user sees it, with what the dialogs behind its
  // buttons show.
  PageView Look(CPrjTarnelDlg& w, int page) {
    FramePage& p = *w.CurrentPage();
    PageView view = ViewOf(p, ItemOf(w, page)->text(0).toStdString());
    for (const ControlDecl& c : p.Declaration().controls)
      if (OpensSettingsDialog(p.Id(), c.id))
        for (const auto& [id, shown] : LookBehind(p, c.id))
          view.behind["button " + std::to_string(c.id) + ", control " + id] = shown;
    return view;
  }

  // What the dialog behind button `button` shows, where the user can open it.
  std::map<std::string, Shown> LookBehind(FramePage& page, int button) {
    std::map<std::string, Shown> seen;
    QAbstractButton* b = page.Button(button);
    if (!b || !b->isVisible() || !b->isEnabled()) return seen;
    answers_->viewing = &seen;
    b->click();
    answers_->viewing = nullptr;
    if (std::getenv("GUARD_TRACE"))
      std::cout << "trace: round " << round_ << " the dialog of " << page.Declaration().className
                << " button " << button << " shows " << seen.size() << " controls\n";
    return seen;
  }

  // Every page as it shows when visited; then page `back` (the first of the
  // tree where 0) is shown again, so that the interface item shown last is
  // the one it was.
  // `told`: the pages whose note on a setting kept with another interface
  // showed as the page was looked at.
  WindowView View(CPrjTarnelDlg& w, int back = 0, std::set<int>* told = nullptr) {
    WindowView view;
    const std::vector<int> pages = PagesOf(w);
    for (int page : pages) {
      if (!Visit(w, page)) continue;
      view[page] = Look(w, page);
      const FramePage* p = w.CurrentPage();
      for (const KeptWithInterface& k : kKeptWithInterface)
        if (const QWidget* note = told && p->Id() == k.page ? p->Control(k.note) : nullptr;
            note && note->isVisibleTo(p))
          told->insert(page);
    }
    if (back)
      Visit(w, back);
    else if (!pages.empty())
      Visit(w, pages.front());
    return view;
  }

  // `told`: what the road said; a control it says it does not bring is
  // not compared. `throughFile`: the road went through the file or the
  // reader, where a setting kept with its interface comes back only with
  // it; within one window nothing is excused.
  void Compare(const WindowView& kept, const WindowView& back, const std::string& road,
               bool throughFile, const std::vector<plat::MessageRequest>& told = {}) {
    const auto notBrought = [&](PageId page, int control) {
      for (const NotRead& n : kNotRead)
        if (n.page == page &&
            std::find(n.controls.begin(), n.controls.end(), control) != n.controls.end() &&
            std::any_of(told.begin(), told.end(),
                        [&](const plat::MessageRequest& m) { return m.textId == n.told; }))
          return true;
      return false;
    };
    // Only once the page said so, and only where another interface was saved.
    const auto keptWithAnother = [&](int number, int control) {
      if (!throughFile) return false;
      for (const KeptWithInterface& k : kKeptWithInterface)
        if (k.page == kept.at(number).id && !keptWithSaved_.count(k.keptWith) &&
            toldWithInterface_.count(number) &&
            std::find(k.controls.begin(), k.controls.end(), control) != k.controls.end())
          return true;
      return false;
    };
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
        if (was == is || ExceptionFor(page.id, id % kTabKey) || notBrought(page.id, id % kTabKey) ||
            keptWithAnother(number, id % kTabKey))
          continue;
        ADD_FAILURE() << where << ", " << shown.kind << " " << id % kTabKey
                      << (id >= kTabKey ? " (tab " + std::to_string(id / kTabKey) + ")" : "")
                      << ": " << was << ", then " << is;
      }
      for (const auto& [id, shown] : page.behind) {
        const auto it = other->second.behind.find(id);
        const std::string was = Describe(shown), is = it == other->second.behind.end()
                                                          ? "(not opened)"
                                                          : Describe(it->second);
        if (was != is)
          ADD_FAILURE() << where << ", the dialog of " << id << ": " << was << ", then " << is;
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

  // Whether "Load set data" asks the reader for its block, by the model's
  // rule: the family's step after the identification queries, for the
  // reader's replies, and the model's parameter query.
  bool ReadAsksBlock(CPrjTarnelDlg& w) {
    ReaderIdentity identity;
    reader.WithDevice([&](sim::ReaderDevice& d) {
      identity.identCode1 = d.identity.model;
      identity.identCode2 = d.identity.code;
      identity.paramVersion = d.identity.version;
      return 0;
    });
    const ProtocolRules& rules = rig.kit->protocol;
    const bool step = !rules.takesIdentityStep || rules.takesIdentityStep(identity);
    return step && w.CurrentSettings().Head.availScannerCommPara;
  }

  // What "Update set data" left in the reader: the lines of the saved
  // file's image, byte for byte.
  void CompareSentBlock() {
    const SettingFileFormat& format = rig.kit->fileFormat;
    std::vector<uint8_t> image(format.ImageBytes(), 0);
    SETTING_FILE_INFO info;
    ASSERT_TRUE(ReadDatFile(file_, info, image, false, format)) << Case() << ": the saved file";
    const std::vector<uint8_t> held =
        reader.WithDevice([](sim::ReaderDevice& d) { return d.image; });
    const size_t bytes = std::min(static_cast<size_t>(info.lineCount) * kParamLineBytes,
                                  std::min(image.size(), held.size()));
    EXPECT_GT(bytes, 0u) << Case();
    std::ostringstream differing;
    int count = 0;
    for (size_t at = 0; at < bytes; ++at)
      if (held[at] != image[at] && ++count <= 16)
        differing << " " << at << ": " << int(image[at]) << " -> " << int(held[at]) << ";";
    if (std::getenv("GUARD_TRACE"))
      std::cout << "trace: round " << round_ << " the reader's " << bytes
                << " bytes compared with the file's image\n";
    EXPECT_EQ(count, 0) << Case() << ", after Save As, then sent: the reader's block differs from "
                        << "the saved file's image in " << count
                        << " bytes (file -> reader):" << differing.str();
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
    answers_.emplace();
    answers_->round = round_;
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
        const auto capture = [&] { set[page] = Look(*w, page); };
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
          Compare({{page, set[page]}}, {{page, Look(*w, page)}}, "set, then left and shown again",
                  false);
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
    int chosen = 0;
    {
      std::vector<int> choosing;
      for (int page : PagesOf(*w))
        if (Chooses(*w, page)) choosing.push_back(page);
      if (!choosing.empty()) chosen = choosing[round_ % choosing.size()];
      if (std::getenv("GUARD_TRACE") && !choosing.empty())
        std::cout << "trace: round " << round_ << " ends on page " << chosen << " of "
                  << choosing.size() << " interface items\n";
    }
    for (const std::string& dialog : answers_->closed)
      ADD_FAILURE() << Case() << ": the guard had no answer for the dialog " << dialog;
    for (const std::string& dialog : answers_->refused)
      ADD_FAILURE() << Case() << ": " << dialog << " refused what the guard set in it";
    // The window as the user sees it before Save As: every page looked at,
    // the round's interface item last. Save As changes nothing of it, and
    // the file and the reader give it back.
    toldWithInterface_.clear();
    const WindowView shown = View(*w, chosen, &toldWithInterface_);
    ASSERT_TRUE(!chosen || w->CurrentPageIndex() == chosen) << Case();
    keptWithSaved_.clear();
    for (const KeptWithInterface& k : kKeptWithInterface)
      if (w->Pages().Number(k.keptWith) == chosen) keptWithSaved_.insert(k.keptWith);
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
    Compare(shown, View(*w), "before and after Save As", false);

    // The file opened in a new window.
    w = Start();
    ASSERT_NE(w, nullptr);
    if (OpenFile(*w)) Compare(shown, View(*w), "before Save As, then opened", true);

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
    const bool asks = ReadAsksBlock(*w);
    w->RunCommand(32819);
    const std::vector<plat::MessageRequest> said = rig.messages.shown;
    ASSERT_FALSE(rig.Texts().empty()) << Case() << ": Load set data";
    ASSERT_EQ(rig.Texts().back(), LoadResString(ids::kCompleted)) << Case() << ": " << Texts();
    EXPECT_EQ(BlockRequests() > asked, asks)
        << Case() << ": Load set data, against the model's rule for asking the block";
    // A reader not asked for its block: the read converts what the window
    // holds, so what the reader holds is compared with the file instead.
    if (!asks) return CompareSentBlock();
    for (const ReadStep& step : testing::ReadSteps()) {
      // Only where the user had chosen what the step clicks.
      const int number = w->Pages().Number(step.page);
      const auto was = shown.find(number);
      if (was == shown.end() || !was->second.controls.count(step.click) ||
          was->second.controls.at(step.click).value != "on")
        continue;
      if (!w->HasPage(number) || !ItemOf(*w, number) || !Visit(*w, number)) continue;
      if (step.note) {
        const QWidget* note = w->CurrentPage()->Control(step.note);
        if (!note || !note->isVisible()) continue;
      }
      if (w->CurrentPage()->Checked(step.whileChecked))
        if (QAbstractButton* b = w->CurrentPage()->Button(step.click)) b->click();
    }
    Compare(shown, View(*w), "before Save As, then sent and read", true, said);
  }

  // --- refusals -----------------------------------------------------------

  // Tries `road` (true once it got past the shown page) as a user does: a
  // try that is refused says why; the page that names what it needs
  // (kPageAnswers) is given it; otherwise the next try after what was said
  // gets past the page.
  bool Tries(CPrjTarnelDlg& w, const std::string& road, const std::function<bool()>& go) {
    FramePage* left = w.CurrentPage();
    const int from = w.CurrentPageIndex();
    bool told = false;
    for (int attempt = 0; attempt < 4; ++attempt) {
      rig.messages.shown.clear();
      if (go()) return true;
      if (rig.messages.shown.empty()) {
        ADD_FAILURE() << Where(w, from) << ": " << road << " refused without a word"
                      << (told ? " after what the page said" : "");
        return false;
      }
      const PageAnswer* answer = left ? AnswerFor(rig.messages.shown) : nullptr;
      if (!answer && told) break;
      told = true;
      if (!answer) continue;
      Hands hands{*left,
                  [&](int id, const std::string& text) {
                    if (QLineEdit* box = left->Box(id)) Type(w, box, text);
                  },
                  [&](int id) {
                    if (QAbstractButton* b = left->Button(id)) b->click();
                  },
                  [&](int id, int index) {
                    auto* box = qobject_cast<QComboBox*>(left->Control(id));
                    if (!box || index >= box->count()) return;
                    box->setCurrentIndex(index);
                    emit box->activated(index);
                  }};
      answer->give(hands);
      told = false;
    }
    ADD_FAILURE() << Where(w, from) << ": " << road
                  << " still refused after what it said: " << Texts();
    return false;
  }

  // The page's tree item clicked, the window left as it is.
  bool Click(CPrjTarnelDlg& w, int page) {
    QTreeWidgetItem* item = ItemOf(w, page);
    if (!item) {
      ADD_FAILURE() << Case() << ": page " << page << " has no item in the tree";
      return false;
    }
    return Tries(w, "showing page " + std::to_string(page), [&] {
      w.Tree()->setFocus(Qt::MouseFocusReason);
      w.Tree()->setCurrentItem(item);
      return w.CurrentPageIndex() == page;
    });
  }

  // "Exit", "Yes" to saving first: past the page once "Setting Information"
  // opens (not confirmed, so the window stays). What was said before the
  // question is no answer to the "Yes": a refusal after it says why.
  bool ExitSaving(CPrjTarnelDlg& w) {
    std::string before;  // what the last try said before the question
    const bool past = Tries(w, "Exit, Yes", [&] {
      const int saves = exitSaves_;
      exiting_ = true;
      w.RunCommand(kExitCommand);
      exiting_ = false;
      std::vector<plat::MessageRequest>& shown = rig.messages.shown;
      const auto question = std::find_if(shown.rbegin(), shown.rend(), [](const auto& m) {
        return m.textId == ids::kSaveBeforeExit;
      });
      EXPECT_NE(question, shown.rend()) << Case() << ": Exit did not ask to save";
      before.clear();
      for (auto m = shown.begin(); m != question.base(); ++m)
        if (m->textId != ids::kSaveBeforeExit)
          before += "[" + std::to_string(m->textId) + "] \"" + m->text + "\" ";
      shown.erase(shown.begin(), question.base());
      return exitSaves_ > saves && w.isVisible();
    });
    if (!past && !before.empty())
      ADD_FAILURE() << Where(w, w.CurrentPageIndex()) << ": before the question it said " << before;
    return past;
  }

  // The page set: shown, every control changed, then Exit and "Yes".
  void SetPage(CPrjTarnelDlg& w, int page) {
    ASSERT_TRUE(Click(w, page));
    SetEveryControl(w, *w.CurrentPage());
    ASSERT_TRUE(ExitSaving(w));
  }

  // A command whose end shows `done` (the text that says it was done).
  bool Command(CPrjTarnelDlg& w, const std::string& road, int command, int done) {
    return Tries(w, road, [&] {
      rig.chosenFiles = {file_, adfFile_};
      w.RunCommand(command);
      rig.chosenFiles.clear();
      const std::vector<std::string> texts = rig.Texts();
      return std::find(texts.begin(), texts.end(), LoadResString(done)) != texts.end();
    });
  }

  // One round: every page set in tree order in one online window and left
  // by Exit, "Yes" and by the tree, every page shown, the settings saved
  // and sent. Every other round the focus moves as a window manager moves
  // it; the others run in a window that is not the active one.
  void RefusalRound() {
    answers_.emplace();
    answers_->round = round_;
    ASSERT_TRUE(StartReader());
    CPrjTarnelDlg* w = Start(reader.PortPath());
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(PagesOf(*w).empty()) << Case();
    boxes_.window = round_ % 2 ? w : nullptr;
    if (!boxes_.window) {
      // As a closed dialog may leave it: the window is not the active one,
      // so a click on the tree does not take the focus from the page.
      QApplication::setActiveWindow(nullptr);
    }
    // The interface first, as a user does, each round another last: the
    // pages after it are set under the interface each round chooses, out
    // of step with the lists' options (a list's last entry comes every
    // third or fourth round).
    std::vector<int> choosing;
    for (int page : PagesOf(*w))
      if (Chooses(*w, page)) choosing.push_back(page);
    if (!choosing.empty())
      std::rotate(choosing.begin(),
                  choosing.begin() + static_cast<long>((round_ + round_ / 4 + 1) % choosing.size()),
                  choosing.end());
    std::set<int> changed;
    for (int page : choosing) {
      changed.insert(page);
      ASSERT_NO_FATAL_FAILURE(SetPage(*w, page));
    }
    const std::vector<int> first = PagesOf(*w);
    const auto unset =
        std::find_if(first.begin(), first.end(), [&](int p) { return !changed.count(p); });
    for (int page = unset == first.end() ? first.front() : *unset;;) {
      changed.insert(page);
      ASSERT_NO_FATAL_FAILURE(SetPage(*w, page));
      // A change may add pages to the tree or take some away.
      const std::vector<int> now = PagesOf(*w);
      const auto next =
          std::find_if(now.begin(), now.end(), [&](int p) { return !changed.count(p); });
      if (next == now.end()) break;
      page = *next;
    }
    for (int page : PagesOf(*w)) ASSERT_TRUE(Click(*w, page));
    rig.choice = SendChoice{true, true};
    ASSERT_TRUE(Command(*w, "Save As", 32772, ids::kCompleted));
    rig.choice = SendChoice{true, false};
    ASSERT_TRUE(Command(*w, "Update set data", 32785, ids::kUpdateCompleted));
  }

  // The kept-settings rounds, or with `refusals` the refusal rounds.
  void Run(bool refusals = false) {
    const auto begin = std::chrono::steady_clock::now();
    // The first round tells how many the model needs.
    round_ = GetParam().part;
    do {
      refusals ? RefusalRound() : Round();
    } while (!HasFatalFailure() && (round_ += kParts) < rounds_);
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::cout << Case() << ": " << seconds << " s, " << rounds_ << " rounds in all, "
              << changedControls_.size() << " controls changed\n";
    // A round that changed nothing compares equal views and proves nothing.
    if (!HasFatalFailure()) {
      EXPECT_FALSE(changedControls_.empty()) << Case() << ": no control was changed";
    }
    if (std::getenv("GUARD_TRACE"))
      for (const auto& key : seenControls_)
        if (!changedControls_.count(key))
          std::cout << "trace: never changed: " << key.first << " control " << key.second << "\n";
  }

  testing::WindowRig rig;
  testing::WindowManagerBoxes boxes_{rig.messages};
  bool exiting_ = false;  // on the Exit road
  int exitSaves_ = 0;     // saves the Exit road got to
  std::optional<testing::SampleWindow> sample_;
  sim::PtyReader reader;
  sim::PacedClock clock{reader};
  QTimer bluetoothAnswer;
  std::string file_, adfFile_;
  bool readerStarted_ = false;
  int round_ = 0;
  std::optional<ModalAnswers> answers_;  // the round's
  int checkIndex_ = 0;                   // the check boxes of the page met so far in the round
  std::set<QWidget*> usableAtStart_;     // the page's controls usable before the round set any
  int rounds_ = 1;                       // the most options a control of the model has
  std::set<PageId> keptWithSaved_;       // the interface items of kKeptWithInterface saved with
  std::set<int> toldWithInterface_;      // pages whose note says what their interface keeps
  // The controls met usable, and those changed, in this case's rounds.
  std::set<std::pair<std::string, int>> seenControls_, changedControls_;
};

TEST_P(KeptSettingsGuard, EveryOptionSetComesBackThroughTheFileAndTheReader) { Run(); }

// Nothing holds the user without saying why: every page of one online
// window set in tree order (the interface first) and left by Exit, "Yes" to
// saving, and by the tree, every page shown, Save As and "Update set data";
// in a window that is not the active one (as a closed dialog may leave it),
// where the focus stays on the page whatever the tree is given, and every
// other round with the focus moved as a window manager moves it.
TEST_P(KeptSettingsGuard, NothingIsRefusedWithoutAMessage) { Run(true); }

INSTANTIATE_TEST_SUITE_P(FamilyD, KeptSettingsGuard,
                         ::testing::ValuesIn(testing::SampleParts(testing::SampleCasesOf('D'),
                                                                  kParts)),
                         testing::SamplePartName);
INSTANTIATE_TEST_SUITE_P(FamilyA, KeptSettingsGuard,
                         ::testing::ValuesIn(testing::SampleParts(testing::SampleCasesOf('A'),
                                                                  kParts)),
                         testing::SamplePartName);
INSTANTIATE_TEST_SUITE_P(FamilyB, KeptSettingsGuard,
                         ::testing::ValuesIn(testing::SampleParts(testing::SampleCasesOf('B'),
                                                                  kParts)),
                         testing::SamplePartName);

// The guard runs over the model list: a list that gives a family no model
// must not leave it passing with nothing run.
TEST(KeptSettingsGuardModels, TheModelListGivesEveryFamilyModels) {
  for (char family : {'D', 'A', 'B'})
    EXPECT_FALSE(testing::SampleModels(family).empty()) << "no model of family " << family;
}

}  // namespace
}  // namespace tarnel
