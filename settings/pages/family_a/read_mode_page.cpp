// Read mode page: how reading is triggered and its three times. Each time's
// row is greyed for the modes that do not use it; greyed rows keep and
// store their values. Only the box holding the focus is checked when the
// page is left; a refused or emptied time becomes 10, whatever was read.
#include "settings/core/strings/family_a_page_ids.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/service_gate.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

using K = ControlKind;

constexpr int kModes[] = {1111, 1112, 1113, 1171, 1172, 1019};

GateCondition ModeIn(std::vector<int> positions) {
  std::vector<GateCondition> any;
  for (int p : positions) any.push_back(WhenChecked(kModes[p]));
  return AnyOf(std::move(any));
}

constexpr int kTimeFallback = 10;
constexpr int kSharedNote = 1294;

// The double-read prevention section writes the same byte later: the
// reader keeps one prevention time, the one that page sets (0 while it
// allows reading a code twice).
bool DoubleReadDecides(const SETTINGS& s) { return s.FamilyA.availRssCmpsScrt != 0; }
int DoubleReadTime(const SETTINGS& s) {
  return s.Read2prevent.doubleReadEnabled != 0 ? 0 : s.Read2prevent.period;
}

BindingPtr Time(int id, FieldRef field, int high) {
  return ValidateWhileFocused(id, NumberOr(id, field, 1, high, kTimeFallback, false));
}

}  // namespace

const PageDeclaration& FamilyAReadModePage() {
  using V = ReadModeValues;
  static const PageDeclaration page{
      .id = PageId::ReadMode,
      .className = "CFrameReadMode",
      .dialogId = 226,
      .treeTextId = 11323,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 250,
      .controls = {{1289, K::GroupBox, 11346, 0, 0, 170, 78},
                   {1111, K::Radio, 11340, 9, 10, 155, 10},
                   {1112, K::Radio, 11341, 9, 21, 155, 10},
                   {1113, K::Radio, 11342, 9, 32, 155, 10},
                   {1171, K::Radio, 11343, 9, 43, 155, 10},
                   {1172, K::Radio, 11344, 9, 54, 155, 10},
                   {1019, K::Radio, 11345, 9, 65, 155, 10},
                   {1290, K::GroupBox, 11347, 0, 82, 324, 56},
                   {1291, K::Static, 11348, 9, 96, 150, 8},
                   {1015, K::NumberBox, 0, 162, 94, 30, 12, 2},
                   {1304, K::Static, ids::a::kTimesOf100Ms, 198, 96, 60, 8},
                   {1292, K::Static, 11349, 9, 110, 150, 8},
                   {1016, K::NumberBox, 0, 162, 108, 30, 12, 3},
                   {1305, K::Static, ids::a::kMilliseconds, 198, 110, 60, 8},
                   {1293, K::Static, 11350, 9, 124, 150, 8},
                   {1017, K::NumberBox, 0, 162, 122, 30, 12, 2},
                   {1306, K::Static, ids::a::kTimesOf100Ms, 198, 124, 60, 8},
                   {kSharedNote, K::Static, ids::a::kSetOnDoubleReadPage, 0, 142, 324, 18},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 200, 330, 40}},
      .bindings =
          {Radios({1111, 1112, 1113, 1171, 1172, 1019}, Field<&SETTINGS::ReadMode, &V::mode>()),
           Follows(DoubleReadDecides, Field<&SETTINGS::ReadMode, &V::secondScanPrevention>(),
                   DoubleReadTime,
                   Time(1015, Field<&SETTINGS::ReadMode, &V::secondScanPrevention>(), 99)),
           Time(1016, Field<&SETTINGS::ReadMode, &V::triggerDelay>(), 999),
           Time(1017, Field<&SETTINGS::ReadMode, &V::oneShotTime>(), 99),
           Gate({1291, 1015, 1304},
                AllOf({ModeIn({0, 1}), Not(WhenRecord(DoubleReadDecides, RecordChoice::Passed))})),
           Gate({kSharedNote}, WhenRecord(DoubleReadDecides, RecordChoice::Passed), GateMode::Hide),
           Gate({1292, 1016, 1305}, ModeIn({2, 3})), Gate({1293, 1017, 1306}, ModeIn({3, 5}))},
  };
  return page;
}

}  // namespace tarnel
