#pragma once
// Everything about one setting page: its place among the window's pages,
// its checks, its tree icon, its controls and the bindings that run them.
// Declarations hold no window types; the window and the headless tools
// read the same declarations.
//
// A new page is one declaration file (settings/pages/<area>/<name>_page.cpp
// returning a static PageDeclaration) listed in its family's page set, its
// entry dropped from the pending pages; where no binding kind covers a
// behaviour, a hooks class derived from FramePage is listed with the
// declaration in its family's page classes. The window needs no edit.
#include <optional>
#include <string>
#include <vector>

#include "settings/core/record/field_ref.h"
#include "settings/pages/framework/binding.h"
#include "settings/pages/framework/bindings/digit_pair.h"
#include "settings/pages/framework/page_id.h"

namespace tarnel {

struct PageModel;

// Control ids shared by the symbology pages.
namespace ctl {
inline constexpr int kReadingGroup = 1139;
inline constexpr int kDisabled = 1045;
inline constexpr int kEnabled = 1046;
inline constexpr int kNoteBox = 1190;
inline constexpr int kMinDigits = 1070;
inline constexpr int kMaxDigits = 1071;
inline constexpr int kLengthGroup = 1144;
inline constexpr int kMinLabel = 1145;
inline constexpr int kMaxLabel = 1146;
inline constexpr int kNoteStatic = 1147;
}  // namespace ctl

enum class ControlKind {
  GroupBox,
  Radio,
  CheckBox,
  Combo,
  NumberBox,
  CellsBox,
  Static,
  NoteBox,
  Slider,
  Spin,       // up/down arrows beside an edit box
  Grid,       // a text grid (CFlexGridCtrl)
  Button,     // a push button
  Cell,       // a framed read-only cell in a small font (the message-layout strip)
  LineBox,    // a one-line text box; every edit is a change
  TextBox,    // a multi-line text box; every edit is a change
  Tabs,       // a row of tabs (the items); choosing another tab is a change
  PushCheck,  // a check box drawn as a push button that stays pressed
  Picture,    // a picture of the system's own (ControlDecl::picture)
};

// A control of the page's layout; place and size in dialog units.
struct ControlDecl {
  int id;
  ControlKind kind;
  int textId;  // fixed caption; 0: none or set by a binding
  int x, y, w, h;
  int maxChars = 0;  // edit boxes: text limit
  int picture = 0;   // pictures: the bitmap number
};

// Whether the window calls the page's check: not at all (the answer is
// true), a check that always passes, or the page's own; a default check may
// also be the page's validation.
enum class CheckKind { NotCalled, AlwaysTrue, Own, Validation };

// The tree icon of a page from a record: on when the sum of the fields is
// not 0 (or, with onWhenZero, when it is 0); a rule function for pages whose
// icon follows other values. Nothing for pages without a rule.
struct IconRule {
  std::vector<FieldRef> sumOf;
  bool onWhenZero = false;
  bool (*rule)(const SETTINGS&) = nullptr;
  std::optional<bool> IsOn(const SETTINGS& s) const {
    if (rule) return rule(s);
    if (sumOf.empty()) return std::nullopt;
    int sum = 0;
    for (const auto& f : sumOf) sum += f.get(s);
    return onWhenZero ? sum == 0 : sum != 0;
  }
};

// The minimum-digit re-check that runs whenever the set of read symbologies
// may have changed: the lower limit depends on how many are read.
struct DigitRecheck {
  int lowWhenMany = 0, lowWhenOne = 0;
  int warningTextId = 0;
  DigitPairDecl pair{};
  bool (*applies)(const SETTINGS&) = nullptr;  // null: always
  explicit operator bool() const { return warningTextId != 0; }
};

struct PageDeclaration {
  PageId id = PageId::None;
  const char* className = nullptr;
  int dialogId = 0;
  int treeTextId = 0;
  // Tree text that depends on the link type or the model (overrides the id).
  std::string (*treeText)(const SETTINGS&, const std::string& soundWord) = nullptr;
  // Appended to the tree text in the caption above the page.
  std::string (*captionSuffix)(const SETTINGS&) = nullptr;
  CheckKind validate = CheckKind::AlwaysTrue;
  CheckKind checkDefault = CheckKind::AlwaysTrue;
  IconRule icon;
  // The page shown in its place for a Bluetooth reader attached through its
  // charger.
  PageId cradleAlternate = PageId::None;
  // One page object serves this index and that one.
  PageId sameObjectAs = PageId::None;
  bool storeSkipped = false;   // its store does nothing
  bool storeReloads = false;   // a store is followed by a load from the same record
  bool ownLoad = false;        // loaded through its own road, not the dispatch
  bool commitOnClose = false;  // a close that saves commits the page first
  // A click on one of these controls stores the page into the current record
  // at once.
  std::vector<int> storeOnClick;
  DigitRecheck recheck;
  // The text id of the reason the page gives for its greyed not-held
  // settings, by model; null or 0: the general one.
  int (*heldNote)(const PageModel&) = nullptr;
  // Controls that change only what the page shows (which item a tab row
  // shows, a preview, which pages open), never a setting; between two
  // radios of a group listed here, only the way a setting is entered.
  std::vector<int> viewOnly;
  // The serial line combos (speed, data bits, parity, stop bits) that a found
  // line preselects.
  std::vector<int> lineCombos;

  int widthDu = 0, heightDu = 0;
  std::vector<ControlDecl> controls;
  std::vector<BindingPtr> bindings;
  bool keyboardFilter = true;  // Enter and Esc do nothing on the page
  bool placeholder = false;    // a page without controls, built all the same

  bool Built() const { return placeholder || !controls.empty(); }
};

}  // namespace tarnel
