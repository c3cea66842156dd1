// Family A's magic key page: the landed page with a ninth function
// (pre-processing switching with its filter), dark response levels behind
// the service options, switching codes from family A's list, and functions
// greyed rather than hidden. Family A has no interface-switching, key-reset
// or Bluetooth groups here.
#include <algorithm>
#include <string>
#include <vector>

#include "settings/core/checks/symbology_use.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/vocab/symbology_list.h"
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/family_a/switch_code_names.h"
#include "settings/pages/framework/bindings/cells.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/cross_page.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/operation/magic_key_checks.h"
#include "settings/pages/operation/switch_code_lists.h"

namespace tarnel {

const PageDeclaration& MagicKeyPage();

namespace {

using K = ControlKind;

constexpr auto kFunction = Field<&SETTINGS::Magickey, &MagickeyValues::mode>();
constexpr auto kLevel = Field<&SETTINGS::Triger, &TrigerValues::sensitivity>();

enum Function : int {
  kNoFunction,
  kRetransfer,
  kReadyStandby,
  kCodeSwitching,
  kMarkerSwitching,
  kReaderModeSwitching,
  kAutoSenseSwitching,
  kCharTransfer,
  kPreProcessSwitching,
  kFunctions
};
constexpr int kFunctionRadios[kFunctions] = {1187, 1188, 1072, 1089, 1091, 1090, 1092, 1093, 1094};
constexpr int kNotes[kFunctions] = {10661, 10293, 10568, 10570, 10569, 10593, 10756, 10292, 11255};
constexpr int kFunctionGroup = 1139;
constexpr int kFirstCode = 1230, kArrow = 1214, kSecondCode = 1232;
constexpr int kLevelGroup = 1129;
constexpr int kLevels[] = {1021, 1022, 1023};
constexpr int kDarkLevels[] = {1488, 1489, 1490};
constexpr int kCharBoxes[] = {1184, 1186, 1189, 1191, 1192, 1193, 1194, 1195, 1196, 1197};
constexpr int kSelect = 1185, kClear = 1044;
constexpr int kKindLabel = 1277, kKind = 1002, kSizeLabel = 1278, kSize = 1003;

// The trigger modes the functions depend on.
constexpr int kContinuous1 = 3, kContinuous2 = 4, kAutoSense = 5;

// The landed page's groups family A has not.
const std::vector<int> kDropped = {1288, 1024, 1010, 1289, 1011, 1025,
                                   1290, 1028, 1029, 1291, 1026, 1012};

int CheckedFunction(const PageControls& c) {
  for (int f = 0; f < kFunctions; ++f)
    if (c.Checked(kFunctionRadios[f])) return f;
  return -1;
}

std::string FunctionNote(int function) {
  return function >= 0 && function < kFunctions ? LoadResString(kNotes[function]) : std::string();
}

bool Grouped(const SETTINGS& s) { return s.FamilyA.availMagicReadcodeupcean != 0; }
bool HasFilter(const SETTINGS& s) { return s.ImageProcess.select == 1; }

// Whether the model and the other pages let a function be chosen.
bool Allowed(const SETTINGS& s, int function) {
  const auto& m = s.Magickey;
  const bool control = m.availMagicKeycontorl != 0;
  const int trigger = s.Triger.mode;
  switch (function) {
    case kReadyStandby:
      return control && (trigger == kContinuous1 || trigger == kContinuous2);
    case kReaderModeSwitching:
      return control && m.availMagicBarreaderchmode;
    case kAutoSenseSwitching:
      return control && m.availMagicAutosensechmode && trigger != kAutoSense;
    case kPreProcessSwitching:
      // Not a key function: the pre-processing page must leave it free.
      return s.ImageProcess.availRead == 1 && s.PreProcess.use == 0;
    default:
      return control;
  }
}

int ListCode(PageContext& ctx, int listId) {
  return switch_codes::ListedCode(ctx, listId, kFirstCode);
}

// The code whose reading a switching code stands for.
int ReadingCode(const SETTINGS& s, int code) {
  return code == kUpcaEan13 && Grouped(s) ? kCodeTypeAnyUpcEan : code;
}

void SwitchReadingOn(PageContext& ctx, int code) {
  magic_key::SwitchReadingOn(ctx, code, Grouped(ctx.host.CurrentSettings()));
}

class MagicKeyRulesA : public Binding {
 public:
  std::vector<int> Controls() const override {
    std::vector<int> ids(std::begin(kFunctionRadios), std::end(kFunctionRadios));
    ids.insert(ids.end(), {kFunctionGroup, kFirstCode, kArrow, kSecondCode, kLevelGroup, kKindLabel,
                           kKind, kSizeLabel, kSize});
    ids.insert(ids.end(), std::begin(kDarkLevels), std::end(kDarkLevels));
    return ids;
  }
  std::vector<int> TextIds() const override {
    std::vector<int> ids(std::begin(kNotes), std::end(kNotes));
    ids.insert(ids.end(), {10524, 10591, 10528, 10550, 11339, 11434, 11435});
    return ids;
  }
  std::vector<std::vector<int>> ExclusiveGroups() const override {
    return {std::vector<int>(std::begin(kFunctionRadios), std::end(kFunctionRadios))};
  }
  void Build(PageControls& c) const override {
    c.SetText(kArrow, "<->");
    c.SetItems(kSize, {"3x3", "5x5", "7x7"});
    c.SetIndex(kSize, -1);
  }
  void Texts(int, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    c.SetText(kFunctionRadios[kReadyStandby], LoadResString(10524) + LoadResString(10591));
    const int kind = c.Index(kKind);
    c.SetItems(kKind, {LoadResString(11339), LoadResString(11434), LoadResString(11435)});
    c.SetIndex(kKind, kind);
  }

  void Load(const SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const int function = kFunction.get(s);
    for (int f = 0; f < kFunctions; ++f) c.SetChecked(kFunctionRadios[f], f == function);
    c.SetIndex(kKind, InRange(s.PreProcess.filterType));
    c.SetIndex(kSize, InRange(s.PreProcess.size));
    switch_codes::SelectCode(ctx, kFirstCode, kFirstCode, s.Magickey.readCode1, Grouped(s));
    switch_codes::SelectCode(ctx, kSecondCode, kFirstCode, s.Magickey.readCode2, Grouped(s));
    if (s.Magickey.availMagicKeycontorl) c.SetText(ctl::kNoteBox, FunctionNote(function));
  }

  void Store(SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const int function = CheckedFunction(c);
    if (function >= 0) kFunction.set(s, function);
    if (function == kPreProcessSwitching) {
      const bool filter = HasFilter(s);
      s.PreProcess.filterType = filter ? std::max(c.Index(kKind), 0) : 0;
      s.PreProcess.size = filter ? std::max(c.Index(kSize), 0) : 0;
    }
    s.Magickey.readCode1 = ListCode(ctx, kFirstCode);
    s.Magickey.readCode2 = ListCode(ctx, kSecondCode);
  }

  void Enable(const SETTINGS& passed, const SETTINGS& current, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    c.SetEnabled(kFunctionGroup, passed.Magickey.availMagicKeycontorl != 0);
    for (int f = 0; f < kFunctions; ++f) c.SetEnabled(kFunctionRadios[f], Allowed(current, f));
    switch_codes::FillLists(ctx, family_a::SwitchCodeNames(ctx.host.Profile(), passed),
                            {kFirstCode, kSecondCode}, kFirstCode);

    const int function = CheckedFunction(c);
    for (int id : {kFirstCode, kArrow, kSecondCode}) c.SetVisible(id, function == kCodeSwitching);
    ShowControls(c, kCharBoxes, function == kCharTransfer);
    for (int id : {kSelect, kClear}) c.SetVisible(id, function == kCharTransfer);
    const bool level = function == kAutoSenseSwitching;
    c.SetVisible(kLevelGroup, level);
    ShowControls(c, kLevels, level);
    ShowControls(c, kDarkLevels,
                 level && ctx.host.Model().serviceOptions && passed.FamilyA.availMagicAutosensedpm);
    const bool filter = function == kPreProcessSwitching && HasFilter(current);
    for (int id : {kKindLabel, kKind, kSizeLabel, kSize}) c.SetVisible(id, filter);
  }

  void Changed(int id, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const SETTINGS& s = ctx.host.CurrentSettings();
    if (id == kFirstCode || id == kSecondCode) {
      SwitchReadingOn(ctx, ListCode(ctx, id));
      return;
    }
    for (int f = 0; f < kFunctions; ++f) {
      if (id != kFunctionRadios[f] || !c.Checked(id)) continue;
      // A switching code whose reading is off is dropped.
      if (f == kCodeSwitching)
        for (int list : {kFirstCode, kSecondCode})
          if (!IsCodeTypeReadingEnabled(ctx.host.Profile(), s, ReadingCode(s, ListCode(ctx, list))))
            c.SetIndex(list, -1);
      c.SetText(ctl::kNoteBox, FunctionNote(f));
    }
  }

  bool Validate(PageContext& ctx) const override {
    return magic_key::Validate(ctx, Grouped(ctx.host.CurrentSettings()));
  }

  void Sample(SETTINGS& s, int shift) const override {
    constexpr int kShown[] = {kRetransfer, kCodeSwitching, kCharTransfer, kPreProcessSwitching};
    magic_key::SampleFunction(s, shift, kShown);
    // Without the model's filter, mode 8 stores kind and size 0.
    const bool filter = HasFilter(s);
    s.PreProcess.filterType = filter ? shift % 3 : 0;
    s.PreProcess.size = filter ? (shift + 1) % 3 : 0;
  }

 private:
  static int InRange(int v) { return v >= 0 && v <= 2 ? v : -1; }
};

bool OnBluetoothWithPowerOff(const SETTINGS& s) {
  return s.Head.interfaceType == 2 && s.ConsCurrent.autoPowerOff != 0;
}

// Retransfer on a Bluetooth link keeps the reader from powering off.
const std::vector<CrossRule> kRetransferRules = {
    {OnBluetoothWithPowerOff, 10985, [](SETTINGS& s) { s.ConsCurrent.autoPowerOff = 0; }}};

std::vector<int> LandedRulesControls() {
  std::vector<int> ids = {1187, 1188, 1072, 1089, 1091, 1090, 1092, 1093};
  ids.insert(ids.end(), {kFunctionGroup, kFirstCode, kArrow, kSecondCode});
  return ids;
}

family_a::PageDelta Delta() {
  family_a::PageDelta d;
  d.dropControls = kDropped;
  d.bindings = {{{1021, 1022, 1023}, Radios({1021, 1022, 1023, 1488, 1489, 1490}, kLevel)},
                {LandedRulesControls(), std::make_shared<MagicKeyRulesA>()}};
  // Nine functions; the options of the chosen one share the row below.
  d.controls = {{kFunctionGroup, K::GroupBox, 10284, 0, 0, 332, 111},
                {1094, K::Radio, 11254, 8, 98, 318, 10},
                {kFirstCode, K::Combo, 0, 0, 117, 110, 12},
                {kArrow, K::Static, 0, 114, 119, 14, 9},
                {kSecondCode, K::Combo, 0, 132, 117, 110, 12},
                {kLevelGroup, K::GroupBox, 10259, 0, 115, 332, 36},
                {1021, K::Radio, 10280, 8, 125, 100, 10},
                {1022, K::Radio, 10281, 112, 125, 100, 10},
                {1023, K::Radio, 10282, 216, 125, 100, 10},
                {1488, K::Radio, 11397, 8, 137, 100, 10},
                {1489, K::Radio, 11398, 112, 137, 100, 10},
                {1490, K::Radio, 11399, 216, 137, 100, 10},
                {1184, K::CellsBox, 0, 0, 117, 15, 12},
                {1186, K::CellsBox, 0, 17, 117, 15, 12},
                {1189, K::CellsBox, 0, 34, 117, 15, 12},
                {1191, K::CellsBox, 0, 51, 117, 15, 12},
                {1192, K::CellsBox, 0, 68, 117, 15, 12},
                {1193, K::CellsBox, 0, 85, 117, 15, 12},
                {1194, K::CellsBox, 0, 102, 117, 15, 12},
                {1195, K::CellsBox, 0, 119, 117, 15, 12},
                {1196, K::CellsBox, 0, 136, 117, 15, 12},
                {1197, K::CellsBox, 0, 153, 117, 15, 12},
                {kSelect, K::Button, 10290, 174, 116, 48, 14},
                {kClear, K::Button, 10291, 226, 116, 48, 14},
                {kKindLabel, K::Static, 11333, 0, 119, 60, 8},
                {kKind, K::Combo, 0, 64, 117, 100, 12},
                {kSizeLabel, K::Static, 11334, 172, 119, 40, 8},
                {kSize, K::Combo, 0, 216, 117, 60, 12}};
  d.added = {HiddenAtStart({kFirstCode, kArrow,     kSecondCode, kLevelGroup, 1021, 1022, 1023,
                            1488,       1489,       1490,        1184,        1186, 1189, 1191,
                            1192,       1193,       1194,        1195,        1196, 1197, kSelect,
                            kClear,     kKindLabel, kKind,       kSizeLabel,  kSize}),
             OnChosen(kFunctionRadios[kRetransfer], kRetransferRules)};
  return d;
}

}  // namespace

const PageDeclaration& FamilyAMagicKeyPage() {
  static const PageDeclaration page = family_a::Form(MagicKeyPage(), Delta());
  return page;
}

}  // namespace tarnel
