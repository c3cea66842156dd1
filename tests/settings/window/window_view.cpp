/*
 * Reads a settings window through its widgets and turns what it finds into text that tests can
 * compare. ViewOf records the state of one page and WithoutAChoice lists its unusable values; both
 * first tick the showing switches and then go through the tabs with ForEachTab. The functions that
 * take the whole window get page numbers from the tree items' user data, and PagesWithoutAChoice
 * selects those pages one after another. Looking is not neutral: ticked switches stay ticked, and
 * selecting some pages chooses an interface.
 */
#include "tests/settings/window/window_view.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <functional>
#include <optional>

#include "settings/pages/adapter/adapter_host_pages.h"
#include "settings/pages/family_a/bluetooth_link_block.h"
#include "settings/pages/framework/flex_grid_ctrl.h"
#include "settings/pages/page_set.h"

namespace tarnel::testing {

// Tabs count as kept here, yet ViewOf leaves them out itself because it looks at each tab in turn.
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

// The first matching cast decides the form: a check box gives on or off, a list gives its index
// and text, such as 2 "Even". A null or unknown widget fails each cast and gives an empty string.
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
    // Starts after the fixed rows and columns, so the grid's headings are not part of the value.
    for (int r = g->FixedRows(); r < g->GetRows(); ++r)
      for (int c = g->FixedCols(); c < g->GetCols(); ++c)
        out += "[" + g->TextMatrix(r, c).toStdString() + "]";
    return out;
  }
  return "";
}

std::string Shortened(const std::string& value) {
  constexpr size_t kLong = 240;
  if (value.size() <= kLong) return value;
  // A text of 300 characters keeps its first 120 and last 60; the hash makes a change in the
  // middle show as well. std::hash is only sure to repeat within one run of the program, so these
  // texts should not be stored as expected values.
  return value.substr(0, 120) + "...(" + std::to_string(value.size()) + " characters, hash " +
         std::to_string(std::hash<std::string>{}(value) % 1000000007) + ")..." +
         value.substr(value.size() - 60);
}

std::string Describe(const Shown& s) {
  // The value of a hidden control is left out, so two hidden controls with different values read
  // the same.
  if (!s.visible) return "(hidden)";
  return Shortened(s.value) + (s.enabled ? "" : " (greyed)");
}

namespace {

// Switches that only show more of a page, never stored: a view ticks them
// first, as a user who looks at everything does.
struct ShowingSwitch {
  PageId page;
  int control;
};

const ShowingSwitch kShowingSwitches[] = {
    {PageId::Serial, bt_link::kSpecific},  // family A's "Specific Settings"
    {PageId::Keyboard, bt_link::kSpecific},
};

// The showing switches ticked, as a user who looks at everything does.
void TickShowingSwitches(FramePage& p) {
  // Uses click() and not setChecked(), because only a click emits clicked(), on which a page may
  // rely to show the rest. A switch already on is passed over, since a click would turn it off.
  for (const ShowingSwitch& s : kShowingSwitches)
    if (QAbstractButton* b = s.page == p.Id() ? p.Button(s.control) : nullptr;
        b && b->isCheckable() && !b->isChecked() && b->isVisibleTo(&p) && b->isEnabledTo(&p))
      b->click();
}

// `look` run once per tab of a tabbed page (with that tab shown), else once
// with tab 0; the tab shown before is shown again.
void ForEachTab(FramePage& p, const std::function<void(int tab)>& look) {
  QTabBar* tabs = nullptr;
  for (const ControlDecl& c : p.Declaration().controls)
    if (c.kind == ControlKind::Tabs) tabs = qobject_cast<QTabBar*>(p.Control(c.id));
  // isVisible() also asks whether the page itself is on screen; a page that is not gets a single
  // look, with tab 0 and its current tab left alone.
  const bool tabbed = tabs && tabs->isVisible();
  const int shown = tabs ? tabs->currentIndex() : 0;
  for (int tab = 0; tab < (tabbed ? tabs->count() : 1); ++tab) {
    if (tabbed) tabs->setCurrentIndex(tab);
    look(tab);
  }
  if (tabbed) tabs->setCurrentIndex(shown);
}

// What is wrong with the value a shown control holds; empty when it holds
// one it offers.
std::string ChoiceProblem(FramePage& p, const ControlDecl& c, QWidget* control) {
  // Returns the problem as the end of a sentence, which WithoutAChoice puts after the control's
  // number. With a range of 10 to 100 and a step of 5, 105 is outside, 57 is no multiple and 55
  // passes.
  switch (c.kind) {
    case ControlKind::Combo: {
      auto* box = qobject_cast<QComboBox*>(control);
      if (!box) return {};
      if (box->count() == 0) return "a list that offers nothing";
      if (box->currentIndex() < 0) return "a list with none of its entries chosen";
      return {};
    }
    case ControlKind::Tabs: {
      auto* tabs = qobject_cast<QTabBar*>(control);
      return tabs && tabs->count() > 0 && tabs->currentIndex() < 0 ? "no tab chosen" : "";
    }
    case ControlKind::NumberBox: {
      auto* box = qobject_cast<QLineEdit*>(control);
      if (!box) return {};
      const QString text = box->text();
      // Checked before the range, so an empty box is reported even where the page gives no range
      // for it.
      if (text.isEmpty()) return "an empty number box";
      const std::optional<NumberRange> range = p.RangeOf(c.id);
      if (!range) return {};
      bool number = false;
      const int value = text.toInt(&number);
      // A text that is no whole number is reported as outside the range too.
      if (!number || value < range->low || value > range->high)
        return "\"" + text.toStdString() + "\" outside " + std::to_string(range->low) + " to " +
               std::to_string(range->high);
      // Multiples count from zero, not from the low end: with a low end of 1 and a step of 5, 5
      // passes and 6 does not.
      if (range->step > 0 && value % range->step != 0)
        return "\"" + text.toStdString() + "\" not a multiple of " + std::to_string(range->step);
      return {};
    }
    case ControlKind::LineBox: {
      auto* box = qobject_cast<QLineEdit*>(control);
      return box && box->validator() && !box->hasAcceptableInput()
                 ? "\"" + box->text().toStdString() + "\", a text the box does not take"
                 : "";
    }
    default:
      return {};
  }
}

// The kinds of control ChoiceProblem looks into.
bool HoldsAChoice(ControlKind kind) {
  // Keep this in step with the cases of ChoiceProblem: a kind missing here would still be reported
  // but not counted in looked.
  return kind == ControlKind::Combo || kind == ControlKind::Tabs ||
         kind == ControlKind::NumberBox || kind == ControlKind::LineBox;
}

}  // namespace

PageView ViewOf(FramePage& p, const std::string& name) {
  TickShowingSwitches(p);
  PageView v;
  v.id = p.Id();
  v.name = name;
  ForEachTab(p, [&](int tab) {
    for (const ControlDecl& c : p.Declaration().controls) {
      QWidget* control = p.Control(c.id);
      if (!Kept(c.kind) || c.kind == ControlKind::Tabs || !control) continue;
      // A push button that cannot be checked starts an action and holds no state to compare.
      if (auto* b = qobject_cast<QPushButton*>(control); b && !b->isCheckable()) continue;
      // Control 1017 on tab 2 gets the key 201017, which keeps tabs apart as long as control ids
      // stay below kTabKey. Visibility is asked relative to the page, so the answer does not
      // depend on the page being on screen.
      v.controls[c.id + tab * kTabKey] = {control->metaObject()->className(),
                                          control->isVisibleTo(&p), control->isEnabledTo(&p),
                                          ValueOf(control)};
    }
  });
  return v;
}

std::vector<std::string> WithoutAChoice(FramePage& p, const std::string& name, int* looked) {
  TickShowingSwitches(p);
  std::vector<std::string> found;
  ForEachTab(p, [&](int tab) {
    for (const ControlDecl& c : p.Declaration().controls) {
      QWidget* control = p.Control(c.id);
      // Hidden and greyed controls are passed over, since the user cannot correct a value there.
      if (!control || !control->isVisibleTo(&p) || !control->isEnabledTo(&p)) continue;
      // Counted before the check and once per tab, so a caller can tell a page without problems
      // from one where nothing was looked at.
      if (looked && HoldsAChoice(c.kind)) ++*looked;
      if (const std::string problem = ChoiceProblem(p, c, control); !problem.empty())
        found.push_back(name + (tab ? ", tab " + std::to_string(tab) : "") + ": control " +
                        std::to_string(c.id) + " shows " + problem);
    }
  });
  return found;
}

std::vector<int> PagesOf(CPrjTarnelDlg& w) {
  std::vector<int> pages;
  for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it) {
    const int page = (*it)->data(0, Qt::UserRole).toInt();
    if (!w.HasPage(page)) continue;
    // Several items may lead to one page; it keeps the place of its first item, the same one
    // ItemOf returns.
    if (std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(page);
  }
  return pages;
}

QTreeWidgetItem* ItemOf(CPrjTarnelDlg& w, int page) {
  for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it)
    if ((*it)->data(0, Qt::UserRole).toInt() == page) return *it;
  return nullptr;
}

// The tree items whose showing chooses what they stand for: the interface
// the reader (or its charger, or its adapter) uses; the item's mark shows
// the choice. Every other page, shown and left as it is, changes nothing.
namespace {

const PageId kChoosingItems[] = {PageId::Serial,       PageId::Keyboard, PageId::BluetoothKeyboard,
                                 PageId::BluetoothSdk, PageId::UoSerial, PageId::UoUsbserial,
                                 PageId::UoUsbhid};

}  // namespace

bool Chooses(CPrjTarnelDlg& w, int page) {
  const PageId id = w.Pages().IdAt(page);
  return std::find(std::begin(kChoosingItems), std::end(kChoosingItems), id) !=
         std::end(kChoosingItems);
}

int NeutralPage(CPrjTarnelDlg& w, int page) {
  for (int p : PagesOf(w))
    if (p != page && !Chooses(w, p)) return p;
  // Where no other page is neutral the caller gets its own page back, so the result has to be
  // compared with the argument if a real change of page matters.
  return page;
}

std::vector<int> InterfaceItems(CPrjTarnelDlg& w) {
  std::vector<int> items;
  for (int page : PagesOf(w))
    if (Chooses(w, page)) items.push_back(page);
  if (items.empty()) items.push_back(NeutralPage(w, 0));
  return items;
}

// If items 3 and 4 are the reader's and 9 is the adapter's, start 3 gives 9, 3 and start 9 gives
// 3, 9. The start comes last because the item shown last stays chosen. With items of one kind the
// list is the start alone.
std::vector<int> ItemsChoosing(CPrjTarnelDlg& w, const std::vector<int>& items, int start) {
  const auto adapterItem = [&](int page) {
    return AdapterHostOfPage(w.Pages().IdAt(page)).has_value();
  };
  std::vector<int> choosing;
  for (int item : items)
    if (adapterItem(item) != adapterItem(start)) {
      choosing.push_back(item);
      break;
    }
  choosing.push_back(start);
  return choosing;
}

std::vector<std::string> PagesWithoutAChoice(CPrjTarnelDlg& w, int* looked) {
  std::vector<std::string> found;
  const std::vector<int> pages = PagesOf(w);
  // An empty tree is itself a finding; otherwise a walk over no pages would pass as one without
  // problems.
  if (pages.empty()) found.push_back("the tree offers no page");
  for (int page : pages) {
    QTreeWidgetItem* item = ItemOf(w, page);
    w.SelectTreeItem(item);
    const std::string name =
        "page " + std::to_string(page) + " \"" + item->text(0).toStdString() + "\"";
    // Without this check the previous page would be examined under the new page's name.
    if (w.CurrentPageIndex() != page || !w.CurrentPage()) {
      found.push_back(name + " is not shown");
      continue;
    }
    for (std::string& problem : WithoutAChoice(*w.CurrentPage(), name, looked))
      found.push_back(std::move(problem));
  }
  return found;
}

}  // namespace tarnel::testing
