// Multiple-code reading page: up to eight codes read in one attempt and sent
// together. Each code is described on its own tab; switching the function on
// switches multi-line reading off.
#include "settings/pages/framework/bindings/cells.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/cross_page.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/spin.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/reading/multiple_code_tabs.h"

namespace tarnel {

namespace {

using K = ControlKind;

// Lets the bindings below name just the member: M_<&MltCodeReadValues::timer>() stands for the
// timer field inside the record's MltCodeRead block.
template <auto M>
constexpr FieldRef M_() {
  return Field<&SETTINGS::MltCodeRead, M>();
}

// A set enabled flag counts as a conflict only where the model offers multi-line reading; with
// availRead at zero the answer is no, whatever enabled holds.
bool MultiLineOn(const SETTINGS& s) { return s.Stacked.availRead && s.Stacked.enabled != 0; }
// Clears the switch alone, so the line count and the line descriptions stay in the record.
void MultiLineOff(SETTINGS& s) { s.Stacked.enabled = 0; }

std::vector<ControlDecl> MultipleCodeControls() {
  // The range group and the timer unit have caption 0 because CodeTabs sets their text: the
  // group's caption depends on the chosen symbology, and the unit is a fixed string.
  std::vector<ControlDecl> c = {
      {multi_code::kReadingGroup, K::GroupBox, 10216, 0, 0, 175, 26},
      {multi_code::kDisabled, K::Radio, 10221, 5, 11, 80, 10},
      {multi_code::kEnabled, K::Radio, 10222, 90, 11, 80, 10},
      {multi_code::kIndividualGroup, K::GroupBox, 11930, 0, 28, 175, 26},
      {multi_code::kIndividualOff, K::Radio, 10221, 5, 39, 80, 10},
      {multi_code::kIndividualOn, K::Radio, 10222, 90, 39, 80, 10},
      {multi_code::kFormatGroup, K::GroupBox, 10441, 0, 56, 175, 74},
      {multi_code::kComma, K::Radio, 10443, 5, 67, 165, 10},
      {multi_code::kHeadTerm, K::Radio, 10442, 5, 79, 165, 10},
      {multi_code::kUserDefined, K::Radio, 11036, 5, 91, 165, 10},
      {multi_code::kSeparatorGroup, K::GroupBox, 0, 5, 102, 165, 24},
      {multi_code::kSeparator1, K::CellsBox, 0, 10, 108, 18, 12},
      {multi_code::kSeparator2, K::CellsBox, 0, 30, 108, 18, 12},
      {multi_code::kSeparatorSelect, K::Button, 10290, 53, 107, 55, 14},
      {multi_code::kSeparatorClear, K::Button, 10291, 111, 107, 55, 14},
      {multi_code::kTimerGroup, K::GroupBox, 11940, 0, 132, 175, 26},
      {multi_code::kTimer, K::NumberBox, 0, 5, 142, 24, 12, 2},
      {multi_code::kTimerSpin, K::Spin, 0, 29, 142, 10, 12},
      {multi_code::kTimerUnit, K::Static, 0, 43, 144, 60, 10},
      {multi_code::kCountGroup, K::GroupBox, 11928, 180, 0, 180, 158},
      {multi_code::kCount, K::Combo, 0, 185, 11, 40, 12},
      {multi_code::kTabs, K::Tabs, 0, 0, 162, 360, 15},
      {multi_code::kCodeGroup, K::GroupBox, 10637, 0, 178, 360, 68},
      {multi_code::kTypeGroup, K::GroupBox, 10444, 5, 189, 200, 52},
      {multi_code::kSymbology, K::Combo, 0, 10, 200, 190, 12},
      {multi_code::kHeading1, K::CellsBox, 0, 10, 222, 18, 12},
      {multi_code::kHeading2, K::CellsBox, 0, 30, 222, 18, 12},
      {multi_code::kHeadingSelect, K::Button, 10290, 53, 221, 70, 14},
      {multi_code::kHeadingClear, K::Button, 10291, 127, 221, 70, 14},
      {multi_code::kRangeGroup, K::GroupBox, 0, 210, 189, 145, 52},
      {multi_code::kMinLabel, K::Static, 11938, 215, 207, 30, 10},
      {multi_code::kMin, K::NumberBox, 0, 246, 205, 24, 12, 2},
      {multi_code::kMaxLabel, K::Static, 11939, 282, 207, 30, 10},
      {multi_code::kMax, K::NumberBox, 0, 313, 205, 24, 12, 2},
      {multi_code::kNote, K::NoteBox, 0, 0, 252, 360, 50},
  };
  // One row per code inside the count group, 16 units apart: code 1 lies at y = 28 and code 8 at
  // 28 + 16 * 7 = 140, so its box ends at 152, within the group's height of 158. More codes or a
  // larger step would run into the tabs at 162.
  for (int i = 0; i < multi_code::kCodes; ++i) {
    const int y = 28 + 16 * i;
    // The number sits two units lower than its box so that the text lines up with the box's
    // content.
    c.push_back({multi_code::kNumbers[i], K::Static, 0, 185, y + 2, 14, 10});
    c.push_back({multi_code::kCodeNames[i], K::CellsBox, 0, 202, y, 152, 12});
  }
  return c;
}

}  // namespace

// The declaration is built on the first call and then shared, so callers hold a reference to one
// object that lives until the program ends.
const PageDeclaration& MultipleCodePage() {
  // The count list must start at "2" and rise by one, because CodeTabs gets the number of codes by
  // adding 2 to the list's index. The timer's limits of 0 and 99 appear twice, for the box and for
  // its spin control, and have to stay alike. CodeTabs also checks the page as a whole and commits
  // it from its own Validate.
  static const PageDeclaration page{
      .id = PageId::MltCodeRead,
      .className = "CFrameMltCodeRead",
      .dialogId = 302,
      .treeTextId = 11942,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 360,
      .heightDu = 310,
      .controls = MultipleCodeControls(),
      .bindings = {Radios({multi_code::kDisabled, multi_code::kEnabled},
                          M_<&MltCodeReadValues::read>()),
                   Radios({multi_code::kIndividualOff, multi_code::kIndividualOn},
                          M_<&MltCodeReadValues::individual>()),
                   Radios({multi_code::kComma, multi_code::kHeadTerm, multi_code::kUserDefined},
                          M_<&MltCodeReadValues::outputFormat>()),
                   Combo(multi_code::kCount, M_<&MltCodeReadValues::codeCount>(), {},
                         {.fixedItems = {"2", "3", "4", "5", "6", "7", "8"}}),
                   ValidateWhileShown(
                       multi_code::kTimer,
                       Number(multi_code::kTimer, M_<&MltCodeReadValues::timer>(), 0, 99, false)),
                   Spin(multi_code::kTimerSpin, multi_code::kTimer, 0, 99),
                   OnChosen(multi_code::kEnabled, {{MultiLineOn, 11931, MultiLineOff}}),
                   Note(multi_code::kDisabled, 0), Note(multi_code::kEnabled, 11935),
                   multi_code::CodeTabs()},
  };
  return page;
}

}  // namespace tarnel
