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
#include <QDialog>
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
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_a_ids.h"
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/protocol/dialogs/dlg_refrect.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/pages/family_a/bluetooth_link_block.h"
#include "settings/pages/framework/flex_grid_ctrl.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/interface/bluetooth_page_ids.h"
#include "settings/pages/page_set.h"
#include "settings/window/library_globals.h"
#include "settings/window/pickers/char_grid.h"
#include "settings/window/pickers/select_ascii.h"
#include "settings/window/pickers/select_ascii2.h"
#include "settings/window/pickers/select_ascii4.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/settings/link/protocol/model_reader.h"
#include "tests/settings/link/protocol/pty_reader.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel {
namespace {

using testing::SampleCase;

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
  const char* told;
};

const ReadStep kReadSteps[] = {
    {PageId::Bluetooth, bt_page::kKeep, bt_page::kChange,
     "a read over Bluetooth holds \"Do not change\" so that the next send keeps the link; the "
     "page's note says so, and that \"Change\" shows the settings as read"},
    {PageId::Serial, bt_link::kToAdapter, bt_link::kToDevice,
     "where both connection methods send the same block, the note beside the method says that "
     "the reader's settings do not tell it and that a read keeps the method shown"},
};

// --- what the guard types ------------------------------------------------------

// A valid text for a text box, by round. The boxes that are no setting (the
// script page's test input) have none and are left as they are.
struct TypedText {
  std::vector<PageId> pages;  // empty: every page that has the control
  int control;
  std::string (*text)(FramePage& page, int round);
};

std::string Address(int round) { return round % 2 ? "a1b2c3d4e5f6" : "0123456789ab"; }

const TypedText kTypedTexts[] = {
    // The Bluetooth PIN: four to eight digits.
    {{},
     bt_page::kPinBox,
     [](FramePage&, int r) { return std::string(r % 2 ? "12345678" : "0000"); }},
    {{},
     bt_link::kPinBox,
     [](FramePage&, int r) { return std::string(r % 2 ? "12345678" : "0000"); }},
    // The device to connect to: an address, or a local name.
    {{},
     bt_link::kTargetBox,
     [](FramePage& p, int r) {
       return p.Index(bt_link::kDeviceList) == bt_link::kLocalNameRow
                  ? std::string(r % 2 ? "READER-2" : "QUORELL")
                  : Address(r);
     }},
    {{PageId::UoBluetooth}, 1244, [](FramePage&, int r) { return Address(r); }},
    // The data verification's preset data.
    {{PageId::Datacmp},
     1015,
     [](FramePage&, int r) { return std::string(r % 2 ? "ABC-123" : "4912345678904"); }},
};

const TypedText* TypedTextFor(PageId page, int control) {
  for (const TypedText& t : kTypedTexts)
    if (t.control == control &&
        (t.pages.empty() || std::find(t.pages.begin(), t.pages.end(), page) != t.pages.end()))
      return &t;
  return nullptr;
}

// The characters the pickers are given, tried in turn from the round's own.
constexpr char kPickedChars[] = "7AZaz%0-";

// --- what a page asks for on leaving ---------------------------------------------

// What the guard does on a page, as a user would.
struct Hands {
  FramePage& page;
  std::function<void(int id, const std::string& text)> type;
  std::function<void(int id)> click;
  std::function<void(int id, int index)> choose;
};

// A page that refuses to be left names what it needs; the guard gives it
// that, and nothing else. Each row is the page's word and the answer.
struct PageAnswer {
  int textId;
  void (*give)(Hands&);
};

const PageAnswer kPageAnswers[] = {
    // "Please set action of trigger half-press or trigger full-press as reading."
    {ids::a::kPressNeedsReading, [](Hands& h) { h.click(h.page.Shown(1481) ? 1481 : 1486); }},
    // The rMQR vertical versions a one-row symbol cannot have.
    {ids::a::kRmqrVerticalMaxTooLow, [](Hands& h) { h.type(1505, "6"); }},
    {ids::a::kRmqrVerticalMinTooHigh, [](Hands& h) { h.type(1503, "1"); }},
    // "Designate a code.": every code of the tabs gets a code type of its own.
    {10526,
     [](Hands& h) {
       auto* tabs = qobject_cast<QTabBar*>(h.page.Control(1530));
       for (int t = 0; t < (tabs ? tabs->count() : 1); ++t) {
         if (tabs) tabs->setCurrentIndex(t);
         if (h.page.Index(1002) < 1) h.choose(1002, t + 1);
       }
     }},
    // "Select more than one extraction block.", and blocks that differ.
    {10525, [](Hands& h) { h.type(1072, "1"); }},
    {10527,
     [](Hands& h) {
       for (int i = 0; i < 3; ++i) h.type(1072 + i, std::to_string(i + 1));
     }},
};

const PageAnswer* AnswerFor(const std::vector<plat::MessageRequest>& shown) {
  for (const plat::MessageRequest& m : shown)
    for (const PageAnswer& a : kPageAnswers)
      if (a.textId == m.textId) return &a;
  return nullptr;
}

// --- the dialogs a change opens ------------------------------------------------

// Answers what a change opens modally: a character picker gets a character
// and OK; the window's send and connection dialogs are the rig's; any other
// dialog of a page is closed.
class ModalAnswers {
 public:
  ModalAnswers() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start();
  }
  int round = 0;
  std::vector<std::string> closed;   // dialogs closed without an answer
  std::vector<std::string> refused;  // pickers whose OK was refused

 private:
  // The codes to try, the round's first.
  std::vector<int> Codes() const {
    std::vector<int> codes;
    const int n = sizeof(kPickedChars) - 1;
    for (int i = 0; i < n; ++i) codes.push_back(kPickedChars[(round + i) % n]);
    return codes;
  }
  static void Pick(CharGrid* grid, int code) { grid->PickAt(code / 16 + 1, code % 16 + 1); }

  template <class Dialog>
  void Ok(Dialog* d) {
    d->OnOK();
    if (d->isVisible() && d->result() != QDialog::Accepted) {
      refused.push_back(d->metaObject()->className());
      d->reject();
    }
  }

  void Answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* d = qobject_cast<CSelectAscii*>(modal)) {
      d->OnClear();
      for (int code : Codes()) {
        Pick(d->BasicTable(), code);
        if (!d->Box(0)->text().isEmpty()) break;
      }
      return Ok(d);
    }
    if (auto* d = qobject_cast<CSelectAscii2*>(modal)) {
      const std::vector<int> codes = Codes();
      Pick(d->LowTable(), codes[0]);
      Pick(d->LowTable(), codes[1]);
      return Ok(d);
    }
    if (auto* d = qobject_cast<CSelectAscii4*>(modal)) {
      Pick(d->CharTableGrid(), Codes()[0]);
      return Ok(d);
    }
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (!dialog || qobject_cast<CDlgRefrect*>(dialog) || qobject_cast<CDlgBtConnect*>(dialog))
      return;
    closed.push_back(dialog->metaObject()->className());
    dialog->reject();
  }

  QTimer timer_;
};

// --- what a control shows --------------------------------------------------------

struct Shown {
  std::string kind;  // the widget class
  bool visible = false;
  bool enabled = false;
  std::string value;
};

struct PageView {
  PageId id = PageId::None;
  std::string name;  // its tree text
  std::map<int, Shown> controls;
};

using WindowView = std::map<int, PageView>;  // by page number

bool Kept(ControlKind kind) {
  switch (kind) {
    case ControlKind::Radio:
    case ControlKind::CheckBox:
    case ControlKind::PushCheck:
    case ControlKind::Combo:
    case ControlKind::NumberBox:
    case ControlKind::CellsBox:
    case ControlKind::LineBox:
    case ControlKind::TextBox:
    case ControlKind::Slider:
    case ControlKind::Tabs:
    case ControlKind::Grid:
      return true;
    default:
      return false;
  }
}

std::string ValueOf(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->isChecked() ? "on" : "off";
  if (auto* c = qobject_cast<QComboBox*>(w))
    return std::to_string(c->currentIndex()) + " \"" + c->currentText().toStdString() + "\"";
  if (auto* e = qobject_cast<QLineEdit*>(w)) return "\"" + e->text().toStdString() + "\"";
  if (auto* t = qobject_cast<QPlainTextEdit*>(w))
    return "\"" + t->toPlainText().toStdString() + "\"";
  if (auto* s = qobject_cast<QSlider*>(w)) return std::to_string(s->value());
  if (auto* t = qobject_cast<QTabBar*>(w)) return "tab " + std::to_string(t->currentIndex());
  if (auto* g = qobject_cast<CFlexGridCtrl*>(w)) {
    std::string out;
    for (int r = g->FixedRows(); r < g->GetRows(); ++r)
      for (int c = g->FixedCols(); c < g->GetCols(); ++c)
        out += "[" + g->TextMatrix(r, c).toStdString() + "]";
    return out;
  }
  return "";
}

std::string Describe(const Shown& s) {
  if (!s.visible) return "(hidden)";
  return s.value + (s.enabled ? "" : " (greyed)");
}

// A page with tabs shows one item's settings at a time: each tab is looked
// at in turn (its controls keyed by tab), and the tab shown is no setting.
constexpr int kTabKey = 100000;

PageView ViewOf(FramePage& p, const std::string& name) {
  PageView v;
  v.id = p.Id();
  v.name = name;
  QTabBar* tabs = nullptr;
  for (const ControlDecl& c : p.Declaration().controls)
    if (c.kind == ControlKind::Tabs) tabs = qobject_cast<QTabBar*>(p.Control(c.id));
  const bool tabbed = tabs && tabs->isVisible();
  const int shown = tabs ? tabs->currentIndex() : 0;
  for (int tab = 0; tab < (tabbed ? tabs->count() : 1); ++tab) {
    if (tabbed) tabs->setCurrentIndex(tab);
    for (const ControlDecl& c : p.Declaration().controls) {
      QWidget* control = p.Control(c.id);
      if (!Kept(c.kind) || c.kind == ControlKind::Tabs || !control) continue;
      if (auto* b = qobject_cast<QPushButton*>(control); b && !b->isCheckable()) continue;
      v.controls[c.id + tab * kTabKey] = {control->metaObject()->className(),
                                          control->isVisibleTo(&p), control->isEnabledTo(&p),
                                          ValueOf(control)};
    }
  }
  if (tabbed) tabs->setCurrentIndex(shown);
  return v;
}

// The pages of the tree by number, in tree order.
std::vector<int> PagesOf(CPrjTarnelDlg& w) {
  std::vector<int> pages;
  for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it) {
    const int page = (*it)->data(0, Qt::UserRole).toInt();
    if (!w.HasPage(page)) continue;
    if (std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(page);
  }
  return pages;
}

// The tree item of a page; a category's own sheet is a top-level item.
QTreeWidgetItem* ItemOf(CPrjTarnelDlg& w, int page) {
  for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it)
    if ((*it)->data(0, Qt::UserRole).toInt() == page) return *it;
  return nullptr;
}

// The tree items whose showing chooses what they stand for: the interface
// the reader (or its charger, or its adapter) uses; the item's mark shows
// the choice. Every other page, shown and left as it is, changes nothing.
const PageId kChoosingItems[] = {PageId::Serial,       PageId::Keyboard, PageId::BluetoothKeyboard,
                                 PageId::BluetoothSdk, PageId::UoSerial, PageId::UoUsbserial,
                                 PageId::UoUsbhid};

bool Chooses(CPrjTarnelDlg& w, int page) {
  const PageId id = w.Pages().IdAt(page);
  return std::find(std::begin(kChoosingItems), std::end(kChoosingItems), id) !=
         std::end(kChoosingItems);
}

// The first page of the tree, other than `page`, whose showing chooses nothing.
int NeutralPage(CPrjTarnelDlg& w, int page) {
  for (int p : PagesOf(w))
    if (p != page && !Chooses(w, p)) return p;
  return page;
}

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
        if (next == now.end()) break;
      }
    }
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
            was->second.controls.at(step.click).value != "on")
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

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The file without what only names it (its name and date).
std::vector<std::string> SettingLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Name=", 0) != 0 && line.rfind("Date=", 0) != 0) lines.push_back(line);
  return lines;
}

class LeavingPagesAsTheyAre : public ::testing::TestWithParam<SampleCase> {};

TEST_P(LeavingPagesAsTheyAre, ChangesNothingSaved) {
  testing::WindowRig rig;
  testing::SampleWindow sample(rig, GetParam());
  rig.choice = SendChoice{true, false};
  ASSERT_FALSE(rig.Start(GetParam().model).has_value()) << ::testing::PrintToString(rig.Texts());
  CPrjTarnelDlg& w = *rig.window;
  w.show();
  QApplication::setActiveWindow(&w);
  sample.Release();
  const std::string before = rig.folder.DataFolder() + "/before.dat",
                    after = rig.folder.DataFolder() + "/after.dat";
  rig.chosenFiles = {before};
  w.RunCommand(32772);
  for (int pass = 0; pass < 2; ++pass)
    for (int page : PagesOf(w)) {
      if (Chooses(w, page)) continue;
      w.Tree()->setCurrentItem(ItemOf(w, page));
      EXPECT_EQ(w.CurrentPageIndex(), page) << "page " << page << " not shown";
    }
  rig.chosenFiles = {after};
  w.RunCommand(32772);
  const std::vector<std::string> was = SettingLines(FileText(before)),
                                 is = SettingLines(FileText(after));
  ASSERT_EQ(was.size(), is.size());
  for (size_t i = 0; i < was.size(); ++i) EXPECT_EQ(was[i], is[i]) << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(SampleModels, LeavingPagesAsTheyAre, ::testing::ValuesIn([] {
                           std::vector<SampleCase> all;
                           for (char family : {'D', 'A', 'B'})
                             for (const SampleCase& c : testing::SampleCasesOf(family))
                               all.push_back(c);
                           return all;
                         }()),
                         testing::SampleCaseName);

// Where the reader keeps two pages' settings in the same bits, the page that
// does not decide them shows, greyed, what the other sets, and both come
// back the same from a file.
struct SharedBitsCase {
  const char* model;
  PageId set;
  int control;
  const char* typed;  // typed into the box; a click where empty
  PageId shown;
  int shownControl;
  const char* expected;              // what the greyed control shows
  int (*recorded)(const SETTINGS&);  // the following setting in the record
  int recordedValue;
  int reveal = 0;  // a click on the shown page that shows the control (0: shown already)
};

void PrintTo(const SharedBitsCase& c, std::ostream* os) {
  *os << c.model << " page " << static_cast<int>(c.shown) << " control " << c.shownControl;
}

class SharedReaderBits : public ::testing::TestWithParam<SharedBitsCase> {
 protected:
  CPrjTarnelDlg& Start() {
    EXPECT_FALSE(rig.Start(GetParam().model).has_value()) << ::testing::PrintToString(rig.Texts());
    CPrjTarnelDlg& w = *rig.window;
    w.show();
    QApplication::setActiveWindow(&w);
    sample_->Release();
    return w;
  }
  static QWidget* Show(CPrjTarnelDlg& w, PageId page, int control) {
    QTreeWidgetItem* item = ItemOf(w, w.Pages().Number(page));
    if (!item) return nullptr;
    w.Tree()->setCurrentItem(item);
    return w.CurrentPage()->Control(control);
  }
  void ExpectShown(CPrjTarnelDlg& w, const std::string& when) {
    QWidget* control = Show(w, GetParam().shown, GetParam().shownControl);
    ASSERT_NE(control, nullptr) << when;
    if (GetParam().reveal) w.CurrentPage()->Button(GetParam().reveal)->click();
    EXPECT_TRUE(control->isVisible()) << when;
    EXPECT_FALSE(control->isEnabled()) << when;
    EXPECT_EQ(ValueOf(control), GetParam().expected) << when;
    if (const char* folder = std::getenv("QUORELL_TEST_ARTIFACTS"))
      w.CurrentPage()->grab().save(QString("%1/shared_bits_%2_page_%3_%4.png")
                                       .arg(folder, GetParam().model)
                                       .arg(static_cast<int>(GetParam().shown))
                                       .arg(qgetenv("LANG").left(2)));
  }
  void SetUp() override { sample_.emplace(rig, SampleCase{GetParam().model, "en_US.UTF-8"}); }
  testing::WindowRig rig;
  std::optional<testing::SampleWindow> sample_;
};

TEST_P(SharedReaderBits, TheDecidingPageIsShownOnTheOther) {
  const SharedBitsCase& c = GetParam();
  CPrjTarnelDlg& w = Start();
  QWidget* control = Show(w, c.set, c.control);
  ASSERT_NE(control, nullptr);
  if (auto* box = qobject_cast<QLineEdit*>(control)) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, c.typed);
    w.Tree()->setFocus();
  } else {
    qobject_cast<QAbstractButton*>(control)->click();
  }
  // Stored on leaving, without opening the following page: the record,
  // which the settings report reads, already holds what it follows.
  QTreeWidgetItem* first = ItemOf(w, PagesOf(w).front());
  ASSERT_NE(first, nullptr);
  w.Tree()->setCurrentItem(first);
  EXPECT_EQ(c.recorded(w.CurrentSettings()), c.recordedValue) << "before the page is opened";
  ExpectShown(w, "after the change");
  const std::string file = rig.folder.DataFolder() + "/shared.dat";
  rig.chosenFiles = {file};
  w.RunCommand(32772);
  CPrjTarnelDlg& opened = Start();
  rig.chosenFiles = {file};
  opened.RunCommand(32773);
  ExpectShown(opened, "opened from the file");
}

int ScanModeTime(const SETTINGS& s) { return s.ReadMode.secondScanPrevention; }
int SensorMode(const SETTINGS& s) { return s.ExpsrCtrlA.sensor; }
int BinaryThreshold(const SETTINGS& s) { return s.Binary.threshold; }
int BrightnessMode(const SETTINGS& s) { return s.Expctrl.mode; }

const SharedBitsCase kSharedBits[] = {
    // The double-read prevention time is the scan mode's prevention time.
    {"WP53R10", PageId::Read2prevent, 1015, "25", PageId::ReadMode, 1015, "\"25\"", ScanModeTime,
     25},
    {"SQB12U07", PageId::Read2prevent, 1015, "25", PageId::ReadMode, 1015, "\"25\"", ScanModeTime,
     25},
    // The sensor mode is the subject's "Displayed on a LCD" bit (clear for paper).
    {"WP53R10", PageId::ReadTarget, 1046, "", PageId::ExpsrCtrl, 1061, "on", SensorMode, 0},
    // A manual DPM read mode puts its condition in the binary threshold's
    // bits and sets the brightness mode's bit.
    // The threshold shows with the binary conversion's manual mode.
    {"WP53R10", PageId::DpmRdMd, 1310, "", PageId::Binary, 1307, "6", BinaryThreshold, 6, 1310},
    {"WP53R10", PageId::DpmRdMd, 1310, "", PageId::Expctrl, 1007, "on", BrightnessMode, 1},
};

INSTANTIATE_TEST_SUITE_P(Models, SharedReaderBits, ::testing::ValuesIn(kSharedBits),
                         [](const ::testing::TestParamInfo<SharedBitsCase>& info) {
                           return std::string(info.param.model) + "_" + std::to_string(info.index);
                         });

// The guard runs over the model list: a list that gives a family no model
// must not leave it passing with nothing run.
TEST(KeptSettingsGuardModels, TheModelListGivesEveryFamilyModels) {
  for (char family : {'D', 'A', 'B'})
    EXPECT_FALSE(testing::SampleModels(family).empty()) << "no model of family " << family;
}

}  // namespace
}  // namespace tarnel
