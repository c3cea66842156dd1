#pragma once
// What a settings window shows, page by page, as a user sees it: each kept
// control's value, and whether it is shown and greyed. Window tests compare
// such views taken before and after a road (a file, the reader).
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "settings/pages/framework/frame_page.h"
#include "settings/window/main_window.h"

class QTreeWidgetItem;

namespace tarnel::testing {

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
  // What the dialogs its buttons open show, by button and dialog control.
  std::map<std::string, Shown> behind;
};

using WindowView = std::map<int, PageView>;  // by page number

// Whether a control of this kind holds a setting.
bool Kept(ControlKind kind);
std::string ValueOf(QWidget* w);
// A long value cut to its ends, its length and a hash of the whole.
std::string Shortened(const std::string& value);
std::string Describe(const Shown& s);

// A page with tabs shows one item's settings at a time: each tab is looked
// at in turn (its controls keyed by tab), and the tab shown is no setting.
constexpr int kTabKey = 100000;

PageView ViewOf(FramePage& p, const std::string& name);

// Each list, number box or text box the page shows enabled that holds no
// value it offers (no entry chosen, an empty number, a number outside the
// box's range, a text its box would not take), one line each; every tab of
// a tabbed page looked at in turn. `looked` (optional) is raised by the
// controls of those kinds looked at.
std::vector<std::string> WithoutAChoice(FramePage& p, const std::string& name,
                                        int* looked = nullptr);

// The pages of the tree by number, in tree order.
std::vector<int> PagesOf(CPrjTarnelDlg& w);
// The tree item of a page; a category's own sheet is a top-level item.
QTreeWidgetItem* ItemOf(CPrjTarnelDlg& w, int page);

// Whether showing the page chooses what its tree item stands for (the
// interface the reader, its charger or its adapter uses).
bool Chooses(CPrjTarnelDlg& w, int page);
// The first page of the tree, other than `page`, whose showing chooses nothing.
int NeutralPage(CPrjTarnelDlg& w, int page);
// The pages whose showing chooses an interface, in tree order; a tree without
// one gives its first neutral page, so a walk over them has one round.
std::vector<int> InterfaceItems(CPrjTarnelDlg& w);
// The interface items shown to make `start` the chosen one: the first of
// `items` of the other kind (the reader's or the adapter's) first, so that
// both choices are made again when they are chosen again.
std::vector<int> ItemsChoosing(CPrjTarnelDlg& w, const std::vector<int>& items, int start);

// Every page of the tree shown in turn, as a user walks it, with what
// WithoutAChoice finds on each (and, in `looked`, how many controls it
// looked at).
std::vector<std::string> PagesWithoutAChoice(CPrjTarnelDlg& w, int* looked = nullptr);

}  // namespace tarnel::testing
