// Family A's data comparison page: the landed page with mode captions and
// notes by series, family A's preset code types, the range derived from the
// preset only where the series asks for it, the range hidden (not greyed)
// while a preset decides it, and the preset tied to the keyboard interface
// on the keyboard-preset series.
#include "settings/core/checks/keyboard_output.h"
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/family_a/switch_code_names.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/rule_caption.h"
#include "settings/pages/operation/data_compare_rules.h"

namespace tarnel {

const PageDeclaration& DataComparePage();
// Family A's hooks of the landed rules; family B lists its code types otherwise.
const DataCompareForm& FamilyADataCompareForm();

namespace {

using K = ControlKind;

constexpr int kDataCompareNPoint = 1112, kDataCompareTwoPoint = 1113, kDataComparePresetOn = 1014;
constexpr int kDataComparePresetSwitch[] = {1154, kDataComparePresetOn};
constexpr int kDataComparePresetControls[] = {1155, 1116, 1015, 1220, 1186, 1044};
constexpr int kDataCompareRetryControls[] = {1292, 1283, 1284};
constexpr int kDataCompareRangeControls[] = {1293, 1285, 1286};

bool DataCompareHolds(PageContext& ctx, std::string_view rule) { return ctx.host.Model().In(rule); }

// The reader sends as a keyboard, where the preset works differently: as
// the family's window decides it.
bool KeyboardUse(PageContext& ctx, const SETTINGS& s) {
  return KeyboardOutput(ctx.host.Profile(), s);
}

bool KeyboardPresetUse(PageContext& ctx) {
  return DataCompareHolds(ctx, a_rule::kKeyboardPreset) &&
         KeyboardUse(ctx, ctx.host.CurrentSettings());
}

int ModeNote(PageContext& ctx, int mode) {
  if (DataCompareHolds(ctx, a_rule::kVerificationMode)) return mode == 1 ? 11391 : 11392;
  return mode == 1 ? 10349 : 10350;
}

bool RangeRule(PageContext& ctx) { return DataCompareHolds(ctx, a_rule::kRangeRule); }

// Outside the verification-mode series both modes compare with a preset.
bool PresetInTwoPoint(PageContext& ctx) {
  return !DataCompareHolds(ctx, a_rule::kVerificationMode);
}

bool NeedsPresetData(PageContext& ctx, bool nPoint) {
  if (!DataCompareHolds(ctx, a_rule::kKeyboardPreset)) return true;
  return nPoint && KeyboardUse(ctx, ctx.host.CurrentSettings());
}

// Which of the preset, retry and range groups show, after the landed rules.
class PresetGroupsA : public Binding {
 public:
  std::vector<int> Controls() const override {
    std::vector<int> ids(std::begin(kDataComparePresetControls),
                         std::end(kDataComparePresetControls));
    ids.insert(ids.end(), {1154, kDataComparePresetOn, 1292, 1283, 1284, 1293, 1285, 1286});
    return ids;
  }
  std::vector<int> TextIds() const override { return {10349, 10350}; }
  void Enable(const SETTINGS& passed, const SETTINGS& current, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const bool state = c.Checked(kDataCompareNPoint) || c.Checked(kDataCompareTwoPoint);
    const bool twoPoint = c.Checked(kDataCompareTwoPoint);
    const bool preset = c.Checked(kDataComparePresetOn);
    // Only the verification-mode series trade the preset for the retry in
    // 2-point mode; the others never show the retry.
    if (PresetInTwoPoint(ctx)) {
      ShowControls(c, kDataComparePresetSwitch, state);
      ShowControls(c, kDataComparePresetControls, state && preset);
      ShowControls(c, kDataCompareRetryControls, false);
    }
    ShowControls(c, kDataCompareRangeControls, state && !(preset && !twoPoint));
    for (int id : kDataCompareRangeControls) c.SetEnabled(id, passed.Datacmp.availTarget != 0);
    if (DataCompareHolds(ctx, a_rule::kKeyboardPreset))
      c.SetEnabled(kDataComparePresetOn,
                   passed.Datacmp.availPresetRegi && !KeyboardUse(ctx, current));
  }
};

family_a::PageDelta DataCompareDelta() {
  family_a::PageDelta d;
  // The landed rules binding drives these; family A's is the same with hooks.
  d.bindings = {{{1130, kDataComparePresetOn, 1116, 1015, 1220, 1186, 1044},
                 DataCompareRules(FamilyADataCompareForm())}};
  d.captions = {{kDataCompareNPoint, 10346}, {kDataCompareTwoPoint, 10347}};
  // The wider mode captions; the scan lock at the right end of the top row,
  // the right column below it.
  d.controls = {{1153, K::GroupBox, 10256, 0, 0, 175, 46},
                {kDataCompareNPoint, K::Radio, 11280, 8, 21, 165, 10},
                {kDataCompareTwoPoint, K::Radio, 11281, 8, 32, 165, 10},
                {1321, K::GroupBox, 11512, 180, 0, 152, 34},
                {1006, K::Radio, 11513, 188, 10, 140, 10},
                {1007, K::Radio, 11514, 188, 21, 140, 10},
                {1154, K::GroupBox, 10497, 180, 38, 152, 24},
                {kDataComparePresetOn, K::CheckBox, 10498, 188, 48, 140, 10},
                {1292, K::GroupBox, 11285, 180, 38, 152, 34},
                {1283, K::Radio, 10034, 188, 48, 140, 10},
                {1284, K::Radio, 10033, 188, 59, 140, 10},
                {1155, K::GroupBox, 10499, 180, 76, 152, 78},
                {1116, K::Combo, 0, 188, 88, 140, 12},
                {1015, K::LineBox, 0, 188, 104, 140, 12},
                {1220, K::Static, 0, 188, 120, 140, 9},
                {1186, K::Button, 10545, 188, 133, 60, 14},
                {1044, K::Button, 10291, 252, 133, 60, 14},
                {1293, K::GroupBox, 11436, 180, 158, 152, 34},
                {1285, K::Radio, 11437, 188, 168, 140, 10},
                {1286, K::Radio, 11438, 188, 179, 140, 10}};
  d.added = {RuleCaption(kDataCompareNPoint, {{a_rule::kVerificationMode, 11280}}),
             RuleCaption(kDataCompareTwoPoint, {{a_rule::kVerificationMode, 11281}}),
             std::make_shared<PresetGroupsA>()};
  return d;
}

}  // namespace

const DataCompareForm& FamilyADataCompareForm() {
  static const DataCompareForm form = {.codeNames = &family_a::VerificationCodeNames,
                                       .modeNote = &ModeNote,
                                       .rangeFromPreset = &RangeRule,
                                       .rangeFollowsChoice = false,
                                       .rangeOnClear = &RangeRule,
                                       .needsPresetData = &NeedsPresetData,
                                       .ticksPresetOnNPoint = &KeyboardPresetUse,
                                       .presetInTwoPoint = &PresetInTwoPoint};
  return form;
}

const PageDeclaration& FamilyADataComparePage() {
  static const PageDeclaration page = family_a::Form(DataComparePage(), DataCompareDelta());
  return page;
}

}  // namespace tarnel
