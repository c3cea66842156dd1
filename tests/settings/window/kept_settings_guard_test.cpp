// What a user changes is what comes back. Every sample model of the shipped
// model list, in English and in Japanese, on a fresh window with its
// maintenance and hidden pages released: every enabled, shown control of
// every page is changed as a user would change it (a check box toggled, the
// other radio of a group, the next entry of a list, a value from the middle
// of a number box's range), the settings are saved with Save As and opened
// in a new window, and every control of every page must show what the first
// window showed. The same through "Update set data" and "Load set data"
// against the simulated reader of the model. A control may differ only where
// the exception table below names it with what the user is told on screen.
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
#include "settings/link/protocol/dialogs/dlg_refrect.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/pages/framework/flex_grid_ctrl.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_set.h"
#include "settings/window/library_globals.h"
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

// Changes that are still lost: open faults, each named where it is known.
// A row here is a fault to mend, never a setting that may be lost; the run
// prints every change it lets through.
struct KnownFault {
  std::vector<std::string> models;
  int page;  // the page's number in the model's tree
  std::vector<int> controls;
  const char* fault;
};

const std::vector<KnownFault> kKnownFaults = {};

const KnownFault* KnownFaultFor(const std::string& model, int page, int control) {
  for (const KnownFault& f : kKnownFaults)
    if (f.page == page && std::find(f.models.begin(), f.models.end(), model) != f.models.end() &&
        std::find(f.controls.begin(), f.controls.end(), control) != f.controls.end())
      return &f;
  return nullptr;
}

const KeptException* ExceptionFor(PageId page, int control) {
  for (const KeptException& e : kExceptions)
    if (e.control == control && std::find(e.pages.begin(), e.pages.end(), page) != e.pages.end())
      return &e;
  return nullptr;
}

// What a control shows, as the comparison reads it.
struct Shown {
  std::string kind;  // the widget class
  bool visible = false;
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

// Closes what a control opens modally (a page's own dialog), so that the
// change goes on; the window's send and connection dialogs are the rig's.
class DialogCloser {
 public:
  DialogCloser() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || qobject_cast<CDlgRefrect*>(dialog) || qobject_cast<CDlgBtConnect*>(dialog))
        return;
      closed.push_back(dialog->metaObject()->className());
      dialog->reject();
    });
    timer_.start();
  }
  std::vector<std::string> closed;

 private:
  QTimer timer_;
};

class KeptSettingsGuard : public ::testing::TestWithParam<SampleCase> {
 protected:
  void SetUp() override {
    sample_.emplace(rig, GetParam());
    rig.env.clock = &clock;
    rig.choice = SendChoice{true, false};  // the settings without the script
    file_ = rig.folder.DataFolder() + "/guard.dat";
  }
  void TearDown() override {
    sample_.reset();
    reader.StopDevice();
  }

  std::string Case() const {
    return GetParam().model + " (" + testing::LanguageName(GetParam()) + ")";
  }
  std::string Where(CPrjTarnelDlg& w, int page) const {
    QTreeWidgetItem* item = ItemOf(w, page);
    return Case() + ", page " + std::to_string(page) + " \"" +
           (item ? item->text(0).toStdString() : std::string("?")) + "\"";
  }
  std::string Texts() const { return ::testing::PrintToString(rig.Texts()); }

  // A started window with its pages released; nullptr (with a failure)
  // when it did not start.
  CPrjTarnelDlg* Start(const std::string& port = {}) {
    const std::optional<int> end = rig.Start(GetParam().model, port);
    EXPECT_FALSE(end.has_value()) << Case() << " ended with " << end.value_or(0) << " " << Texts();
    if (end) return nullptr;
    CPrjTarnelDlg& w = *rig.window;
    w.show();
    QApplication::setActiveWindow(&w);
    sample_->Release();
    rig.messages.shown.clear();
    return &w;
  }

  // Shows page `page`: false (with a failure) when the window stays on
  // another.
  bool Visit(CPrjTarnelDlg& w, int page) {
    QTreeWidgetItem* item = ItemOf(w, page);
    if (!item) {
      ADD_FAILURE() << Case() << ": page " << page << " has no item in the tree";
      return false;
    }
    rig.messages.shown.clear();
    w.Tree()->setCurrentItem(item);
    if (w.CurrentPageIndex() == page) return true;
    ADD_FAILURE() << Where(w, w.CurrentPageIndex()) << " is not left for page " << page << ": "
                  << Texts();
    return false;
  }

  // Leaves the changed page for `page`. A page that refuses its changes
  // with a word to the user (a setting that needs another first) takes its
  // defaults back, as the user would; that is noted, not failed.
  bool Leave(CPrjTarnelDlg& w, int page) {
    QTreeWidgetItem* item = ItemOf(w, page);
    if (!item) {
      ADD_FAILURE() << Case() << ": page " << page << " has no item in the tree";
      return false;
    }
    const int left = w.CurrentPageIndex();
    rig.messages.shown.clear();
    w.Tree()->setCurrentItem(item);
    if (w.CurrentPageIndex() == page) return true;
    std::cout << "note: " << Where(w, left) << " refuses the changes: " << Texts()
              << "; its defaults are put back\n";
    w.RunCommand(32782);
    return Visit(w, page);
  }

  // --- the changes ------------------------------------------------------------

  static std::set<QWidget*> Usable(FramePage& page) {
    std::set<QWidget*> out;
    for (const ControlDecl& c : page.Declaration().controls)
      if (QWidget* w = page.Control(c.id); w && w->isVisible() && w->isEnabled()) out.insert(w);
    return out;
  }

  // The other shown, enabled radio of the group after the chosen one.
  static QAbstractButton* OtherRadio(QAbstractButton* radio) {
    QButtonGroup* group = radio->group();
    if (!group) return nullptr;
    const QList<QAbstractButton*> buttons = group->buttons();
    const qsizetype chosen = buttons.indexOf(group->checkedButton());
    for (qsizetype step = 1; step <= buttons.size(); ++step) {
      QAbstractButton* b = buttons[(std::max<qsizetype>(chosen, 0) + step) % buttons.size()];
      if (b != group->checkedButton() && b->isVisible() && b->isEnabled()) return b;
    }
    return nullptr;
  }

  void Type(CPrjTarnelDlg& w, QLineEdit* box, const std::string& text) {
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, QString::fromStdString(text));
    w.Tree()->setFocus(Qt::MouseFocusReason);  // the box is left: its check runs
  }

  // A value from the middle of the box's range (another where it holds
  // that one); one more (or less) than it holds where no range is known.
  static std::optional<std::string> NewNumber(FramePage& page, const ControlDecl& c,
                                              QLineEdit* box) {
    bool number = false;
    const int now = box->text().toInt(&number);
    if (const std::optional<NumberRange> r = page.RangeOf(c.id)) {
      if (r->high <= r->low) return std::nullopt;
      int v = r->low + (r->high - r->low) / 2;
      if (number && v == now) v = v + 1 <= r->high ? v + 1 : r->low;
      return std::to_string(v);
    }
    if (!number) return std::nullopt;
    const std::string up = std::to_string(now + 1);
    if (c.maxChars <= 0 || static_cast<int>(up.size()) <= c.maxChars) return up;
    return now > 0 ? std::optional(std::to_string(now - 1)) : std::nullopt;
  }

  // Changes the control; what puts it back where its change greys other
  // controls (nullopt when nothing was changed).
  std::optional<std::function<void()>> Change(CPrjTarnelDlg& w, FramePage& page,
                                              const ControlDecl& c) {
    QWidget* control = page.Control(c.id);
    switch (c.kind) {
      case ControlKind::CheckBox:
      case ControlKind::PushCheck: {
        auto* b = qobject_cast<QAbstractButton*>(control);
        if (!b || !b->isCheckable()) return std::nullopt;
        b->click();
        return [b] { b->click(); };
      }
      case ControlKind::Radio: {
        auto* radio = qobject_cast<QAbstractButton*>(control);
        QAbstractButton* before = radio->group() ? radio->group()->checkedButton() : nullptr;
        QAbstractButton* other = OtherRadio(radio);
        if (!other) return std::nullopt;
        other->click();
        return [before] {
          if (before) before->click();
        };
      }
      case ControlKind::Combo: {
        auto* box = qobject_cast<QComboBox*>(control);
        if (box->count() < 2) return std::nullopt;
        const int next = (box->currentIndex() + 1) % box->count();
        box->setFocus(Qt::TabFocusReason);
        box->setCurrentIndex(next);
        emit box->activated(next);
        w.Tree()->setFocus(Qt::MouseFocusReason);
        return [] {};
      }
      case ControlKind::NumberBox: {
        auto* box = qobject_cast<QLineEdit*>(control);
        if (!box || box->isReadOnly()) return std::nullopt;
        const std::optional<std::string> text = NewNumber(page, c, box);
        if (!text) return std::nullopt;
        Type(w, box, *text);
        return [] {};
      }
      case ControlKind::Slider: {
        auto* s = qobject_cast<QSlider*>(control);
        if (s->maximum() <= s->minimum()) return std::nullopt;
        int v = s->minimum() + (s->maximum() - s->minimum()) / 2;
        if (v == s->value()) v = std::min(s->maximum(), v + std::max(1, s->singleStep()));
        s->setValue(v);
        return [] {};
      }
      default:
        return std::nullopt;
    }
  }

  // Every enabled, shown control of the page once, in the page's order. A
  // check box or radio whose change greys controls is put back and changed
  // at the end (the last of them first), so that what it greys is changed
  // too.
  void ChangeEveryControl(CPrjTarnelDlg& w, FramePage& page) {
    std::set<int> done;
    std::vector<const ControlDecl*> later;
    for (bool progress = true; progress;) {
      progress = false;
      for (const ControlDecl& c : page.Declaration().controls) {
        QWidget* control = page.Control(c.id);
        if (done.count(c.id) || !control || !control->isVisible() || !control->isEnabled())
          continue;
        done.insert(c.id);
        if (auto* radio = qobject_cast<QAbstractButton*>(control); radio && radio->group())
          for (QAbstractButton* b : radio->group()->buttons()) done.insert(b->objectName().toInt());
        const std::set<QWidget*> before = Usable(page);
        const std::optional<std::function<void()>> undo = Change(w, page, c);
        if (!undo) continue;
        progress = true;
        const bool toggle = c.kind == ControlKind::CheckBox || c.kind == ControlKind::Radio ||
                            c.kind == ControlKind::PushCheck;
        const std::set<QWidget*> after = Usable(page);
        if (toggle && !std::includes(after.begin(), after.end(), before.begin(), before.end())) {
          (*undo)();
          later.push_back(&c);
        }
      }
    }
    for (auto it = later.rbegin(); it != later.rend(); ++it) {
      QWidget* control = page.Control((*it)->id);
      if (control->isVisible() && control->isEnabled()) Change(w, page, **it);
    }
  }

  // --- the comparison ---------------------------------------------------------

  // Every page as it shows when visited.
  WindowView View(CPrjTarnelDlg& w) {
    WindowView view;
    std::vector<int> pages = PagesOf(w);
    for (int page : pages) {
      if (!Visit(w, page)) continue;
      FramePage& p = *w.CurrentPage();
      PageView& v = view[page];
      v.id = p.Id();
      v.name = ItemOf(w, page)->text(0).toStdString();
      for (const ControlDecl& c : p.Declaration().controls) {
        QWidget* control = p.Control(c.id);
        if (!Kept(c.kind) || !control) continue;
        if (auto* b = qobject_cast<QPushButton*>(control); b && !b->isCheckable()) continue;
        v.controls[c.id] = {control->metaObject()->className(), control->isVisibleTo(&p),
                            ValueOf(control)};
      }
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
        ADD_FAILURE() << where << ": not in the new window";
        continue;
      }
      for (const auto& [id, shown] : page.controls) {
        const auto it = other->second.controls.find(id);
        const Shown& now = it == other->second.controls.end() ? Shown{} : it->second;
        if (!shown.visible && !now.visible) continue;
        const std::string was = shown.visible ? shown.value : "(hidden)";
        const std::string is = now.visible ? now.value : "(hidden)";
        if (was == is || ExceptionFor(page.id, id)) continue;
        if (const KnownFault* f = KnownFaultFor(GetParam().model, number, id)) {
          std::cout << "known fault: " << where << ", " << shown.kind << " " << id << ": set "
                    << was << ", back " << is << " (" << f->fault << ")\n";
          continue;
        }
        ADD_FAILURE() << where << ", " << shown.kind << " " << id << ": set " << was << ", back "
                      << is;
      }
    }
  }

  // --- the reader -------------------------------------------------------------

  bool StartReader() {
    sim::ModelReader model;
    std::string error;
    EXPECT_TRUE(sim::LoadModelReader(rig.folder.Path(), GetParam().model, model, error)) << error;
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
    return true;
  }

  int BlockRequests() {
    return reader.WithDevice([](sim::ReaderDevice& d) {
      return static_cast<int>(std::count(d.frames.begin(), d.frames.end(), "PARA"));
    });
  }

  bool OpenFile(CPrjTarnelDlg& w) {
    rig.messages.shown.clear();
    rig.chosenFiles = {file_};
    w.RunCommand(32773);
    EXPECT_EQ(rig.Texts(), std::vector<std::string>{LoadResString(ids::kCompleted)})
        << Case() << ": open";
    return rig.Texts() == std::vector<std::string>{LoadResString(ids::kCompleted)};
  }

  void Run() {
    const auto begin = std::chrono::steady_clock::now();
    // Every page changed in a fresh offline window.
    CPrjTarnelDlg* w = Start();
    ASSERT_NE(w, nullptr);
    const std::vector<int> pages = PagesOf(*w);
    ASSERT_FALSE(pages.empty()) << Case();
    DialogCloser closer;
    {
      // A change may add pages to the tree or take some away: the next
      // page is the first of the tree not yet changed.
      ASSERT_TRUE(Visit(*w, pages.front()));
      std::set<int> changed;
      for (;;) {
        changed.insert(w->CurrentPageIndex());
        ChangeEveryControl(*w, *w->CurrentPage());
        const std::vector<int> now = PagesOf(*w);
        const auto next =
            std::find_if(now.begin(), now.end(), [&](int page) { return !changed.count(page); });
        ASSERT_TRUE(Leave(*w, next == now.end() ? now.front() : *next)) << Case();
        if (next == now.end()) break;
      }
    }
    rig.messages.shown.clear();
    rig.chosenFiles = {file_};
    w->RunCommand(32772);
    // A question on the way (answered yes) is the user's to answer.
    ASSERT_FALSE(rig.Texts().empty()) << Case() << ": Save As";
    ASSERT_EQ(rig.Texts().back(), LoadResString(ids::kCompleted))
        << Case() << ": Save As " << Texts();
    const WindowView kept = View(*w);

    // The file opened in a new window.
    w = Start();
    ASSERT_NE(w, nullptr);
    if (OpenFile(*w)) Compare(kept, View(*w), "Save As and Open");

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
    // for its block: the read converts what the window holds.
    if (BlockRequests() > asked)
      Compare(kept, View(*w), "Update set data and Load set data");
    else
      std::cout << "note: " << Case() << ": Load set data does not ask this reader for its block\n";
    for (const std::string& dialog : closer.closed)
      std::cout << "note: " << Case() << ": " << dialog << " opened, closed\n";
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::cout << Case() << ": " << seconds << " s\n";
  }

  testing::WindowRig rig;
  std::optional<testing::SampleWindow> sample_;
  sim::PtyReader reader;
  sim::PacedClock clock{reader};
  QTimer bluetoothAnswer;
  std::string file_;
};

TEST_P(KeptSettingsGuard, EveryChangedSettingComesBackThroughTheFileAndTheReader) { Run(); }

INSTANTIATE_TEST_SUITE_P(FamilyD, KeptSettingsGuard,
                         ::testing::ValuesIn(testing::SampleCasesOf('D')), testing::SampleCaseName);
INSTANTIATE_TEST_SUITE_P(FamilyA, KeptSettingsGuard,
                         ::testing::ValuesIn(testing::SampleCasesOf('A')), testing::SampleCaseName);
INSTANTIATE_TEST_SUITE_P(FamilyB, KeptSettingsGuard,
                         ::testing::ValuesIn(testing::SampleCasesOf('B')), testing::SampleCaseName);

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
int ReadingSubject(const SETTINGS& s) { return s.ReadTarget.subject; }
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
    // The illumination LED always off reads codes displayed on a LCD.
    {"NVR41R08", PageId::Light, 1058, "", PageId::ReadTarget, 1072, "on", ReadingSubject, 2},
    // A manual DPM read mode puts its condition in the binary threshold's
    // bits and sets the brightness mode's bit.
    {"WP53R10", PageId::DpmRdMd, 1310, "", PageId::Binary, 1307, "6", BinaryThreshold, 6},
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
