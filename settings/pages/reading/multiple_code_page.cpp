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

using namespace multi_code;
using K = ControlKind;
using V = MltCodeReadValues;

template <auto M>
constexpr FieldRef M_() {
  return Field<&SETTINGS::MltCodeRead, M>();
}

bool MultiLineOn(const SETTINGS& s) { return s.Stacked.availRead && s.Stacked.enabled != 0; }
void MultiLineOff(SETTINGS& s) { s.Stacked.enabled = 0; }

std::vector<ControlDecl> Controls() {
  std::vector<ControlDecl> c = {
      {kReadingGroup, K::GroupBox, 10216, 0, 0, 175, 26},
      {kDisabled, K::Radio, 10221, 5, 11, 80, 10},
      {kEnabled, K::Radio, 10222, 90, 11, 80, 10},
      {kIndividualGroup, K::GroupBox, 11930, 0, 28, 175, 26},
      {kIndividualOff, K::Radio, 10221, 5, 39, 80, 10},
      {kIndividualOn, K::Radio, 10222, 90, 39, 80, 10},
      {kFormatGroup, K::GroupBox, 10441, 0, 56, 175, 74},
      {kComma, K::Radio, 10443, 5, 67, 165, 10},
      {kHeadTerm, K::Radio, 10442, 5, 79, 165, 10},
      {kUserDefined, K::Radio, 11036, 5, 91, 165, 10},
      {kSeparatorGroup, K::GroupBox, 0, 5, 102, 165, 24},
      {kSeparator1, K::CellsBox, 0, 10, 108, 18, 12},
      {kSeparator2, K::CellsBox, 0, 30, 108, 18, 12},
      {kSeparatorSelect, K::Button, 10290, 53, 107, 55, 14},
      {kSeparatorClear, K::Button, 10291, 111, 107, 55, 14},
      {kTimerGroup, K::GroupBox, 11940, 0, 132, 175, 26},
      {kTimer, K::NumberBox, 0, 5, 142, 24, 12, 2},
      {kTimerSpin, K::Spin, 0, 29, 142, 10, 12},
      {kTimerUnit, K::Static, 0, 43, 144, 60, 10},
      {kCountGroup, K::GroupBox, 11928, 180, 0, 180, 158},
      {kCount, K::Combo, 0, 185, 11, 40, 12},
      {kTabs, K::Tabs, 0, 0, 162, 360, 15},
      {kCodeGroup, K::GroupBox, 10637, 0, 178, 360, 68},
      {kTypeGroup, K::GroupBox, 10444, 5, 189, 200, 52},
      {kSymbology, K::Combo, 0, 10, 200, 190, 12},
      {kHeading1, K::CellsBox, 0, 10, 222, 18, 12},
      {kHeading2, K::CellsBox, 0, 30, 222, 18, 12},
      {kHeadingSelect, K::Button, 10290, 53, 221, 70, 14},
      {kHeadingClear, K::Button, 10291, 127, 221, 70, 14},
      {kRangeGroup, K::GroupBox, 0, 210, 189, 145, 52},
      {kMinLabel, K::Static, 11938, 215, 207, 30, 10},
      {kMin, K::NumberBox, 0, 246, 205, 24, 12, 2},
      {kMaxLabel, K::Static, 11939, 282, 207, 30, 10},
      {kMax, K::NumberBox, 0, 313, 205, 24, 12, 2},
      {kNote, K::NoteBox, 0, 0, 252, 360, 50},
  };
  for (int i = 0; i < kCodes; ++i) {
    const int y = 28 + 16 * i;
    c.push_back({kNumbers[i], K::Static, 0, 185, y + 2, 14, 10});
    c.push_back({kCodeNames[i], K::CellsBox, 0, 202, y, 152, 12});
  }
  return c;
}

}  // namespace

const PageDeclaration& MultipleCodePage() {
  static const PageDeclaration page{
      .id = PageId::MltCodeRead,
      .className = "CFrameMltCodeRead",
      .dialogId = 302,
      .treeTextId = 11942,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 360,
      .heightDu = 310,
      .controls = Controls(),
      .bindings = {Radios({kDisabled, kEnabled}, M_<&V::read>()),
                   Radios({kIndividualOff, kIndividualOn}, M_<&V::individual>()),
                   Radios({kComma, kHeadTerm, kUserDefined}, M_<&V::outputFormat>()),
                   Combo(kCount, M_<&V::codeCount>(), {},
                         {.fixedItems = {"2", "3", "4", "5", "6", "7", "8"}}),
                   ValidateWhileShown(kTimer, Number(kTimer, M_<&V::timer>(), 0, 99, false)),
                   Spin(kTimerSpin, kTimer, 0, 99),
                   OnChosen(kEnabled, {{MultiLineOn, 11931, MultiLineOff}}), Note(kDisabled, 0),
                   Note(kEnabled, 11935), CodeTabs()},
  };
  return page;
}

}  // namespace tarnel
