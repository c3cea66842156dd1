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

constexpr auto kMagicKeyFunction = Field<&SETTINGS::Magickey, &MagickeyValues::mode>();
constexpr auto kMagicKeyLevel = Field<&SETTINGS::Triger, &TrigerValues::sensitivity>();

// The values are what Magickey.mode stores and also the index into kMagicKeyFunctionRadios and
// kMagicKeyNotes, so the enum and both arrays must keep the same order. Mode 3, for example, is
// radio 1089 with note 10570.
enum MagicKeyFunction : int {
  kMagicKeyNoFunction,
  kMagicKeyRetransfer,
  kMagicKeyReadyStandby,
  kMagicKeyCodeSwitching,
  kMagicKeyMarkerSwitching,
  kMagicKeyReaderModeSwitching,
  kMagicKeyAutoSenseSwitching,
  kMagicKeyCharTransfer,
  kPreProcessSwitching,
  kMagicKeyFunctions
};
// Ordered by function, not by id: function 4 is radio 1091 and function 5 is radio 1090. Sorting
// the ids would store the wrong mode.
constexpr int kMagicKeyFunctionRadios[kMagicKeyFunctions] = {1187, 1188, 1072, 1089, 1091,
                                                             1090, 1092, 1093, 1094};
constexpr int kMagicKeyNotes[kMagicKeyFunctions] = {10661, 10293, 10568, 10570, 10569,
                                                    10593, 10756, 10292, 11255};
constexpr int kMagicKeyFunctionGroup = 1139;
constexpr int kMagicKeyFirstCode = 1230, kMagicKeyArrow = 1214, kMagicKeySecondCode = 1232;
constexpr int kMagicKeyLevelGroup = 1129;
constexpr int kLevels[] = {1021, 1022, 1023};
constexpr int kDarkLevels[] = {1488, 1489, 1490};
constexpr int kMagicKeyCharBoxes[] = {1184, 1186, 1189, 1191, 1192, 1193, 1194, 1195, 1196, 1197};
constexpr int kMagicKeySelect = 1185, kMagicKeyFormClear = 1044;
constexpr int kKindLabel = 1277, kKind = 1002, kSizeLabel = 1278, kSize = 1003;

// The trigger modes the functions depend on.
constexpr int kContinuous1 = 3, kContinuous2 = 4, kMagicKeyAutoSense = 5;

// The landed page's groups family A has not.
const std::vector<int> kDropped = {1288, 1024, 1010, 1289, 1011, 1025,
                                   1290, 1028, 1029, 1291, 1026, 1012};

// Returns -1 when no function radio is checked. Store then leaves the mode alone, and Enable hides
// the options of every function.
int MagicKeyCheckedFunction(const PageControls& c) {
  for (int f = 0; f < kMagicKeyFunctions; ++f)
    if (c.Checked(kMagicKeyFunctionRadios[f])) return f;
  return -1;
}

// The range test keeps a stored mode outside 0 to 8 from indexing past the notes; such a mode gets
// an empty note.
std::string FunctionNote(int function) {
  return function >= 0 && function < kMagicKeyFunctions ? LoadResString(kMagicKeyNotes[function])
                                                        : std::string();
}

// Load, Changed and Validate all take the grouping from here, so that selecting, switching on and
// checking a code agree on what the UPC-A/EAN-13 entry covers.
bool MagicKeyGrouped(const SETTINGS& s) { return s.FamilyA.availMagicReadcodeupcean != 0; }
// Filter kind and size count only while select is 1. Otherwise Enable hides their lists and Store
// writes 0 for both.
bool HasFilter(const SETTINGS& s) { return s.ImageProcess.select == 1; }

// Whether the model and the other pages let a function be chosen.
bool Allowed(const SETTINGS& s, int function) {
  const auto& m = s.Magickey;
  const bool control = m.availMagicKeycontorl != 0;
  const int trigger = s.Triger.mode;
  // Without the key control flag, pre-processing switching is the one function that can still be
  // allowed, as its case does not look at that flag.
  switch (function) {
    case kMagicKeyReadyStandby:
      // Ready/standby needs one of the two continuous trigger modes, 3 or 4.
      return control && (trigger == kContinuous1 || trigger == kContinuous2);
    case kMagicKeyReaderModeSwitching:
      return control && m.availMagicBarreaderchmode;
    case kMagicKeyAutoSenseSwitching:
      // Switching to auto-sense is refused when the trigger mode is already auto-sense (5).
      return control && m.availMagicAutosensechmode && trigger != kMagicKeyAutoSense;
    case kPreProcessSwitching:
      // Not a key function: the pre-processing page must leave it free.
      return s.ImageProcess.availRead == 1 && s.PreProcess.use == 0;
    default:
      return control;
  }
}

// The last argument is the first list's id for either list. FillLists and SelectCode are given the
// same id, so change all of these calls together.
int MagicKeyListCode(PageContext& ctx, int listId) {
  return switch_codes::ListedCode(ctx, listId, kMagicKeyFirstCode);
}

// The code whose reading a switching code stands for.
int ReadingCode(const SETTINGS& s, int code) {
  // With grouping, UPC-A/EAN-13 is tested as any UPC/EAN code; other codes stand for themselves.
  return code == kUpcaEan13 && MagicKeyGrouped(s) ? kCodeTypeAnyUpcEan : code;
}

void SwitchReadingOn(PageContext& ctx, int code) {
  magic_key::SwitchReadingOn(ctx, code, MagicKeyGrouped(ctx.host.CurrentSettings()));
}

// Holds no state of its own: what the user has chosen lives in the controls, the rest in the
// settings. Load fills the controls from a record and Store writes them back, Changed answers a
// single choice, and Enable works out from the checked radio what is greyed and which options are
// visible.
class MagicKeyRulesA : public Binding {
 public:
  // The plain levels, the character boxes and their two buttons are not listed, although Enable
  // shows and hides them too.
  std::vector<int> Controls() const override {
    std::vector<int> ids(std::begin(kMagicKeyFunctionRadios), std::end(kMagicKeyFunctionRadios));
    ids.insert(ids.end(),
               {kMagicKeyFunctionGroup, kMagicKeyFirstCode, kMagicKeyArrow, kMagicKeySecondCode,
                kMagicKeyLevelGroup, kKindLabel, kKind, kSizeLabel, kSize});
    ids.insert(ids.end(), std::begin(kDarkLevels), std::end(kDarkLevels));
    return ids;
  }
  // Covers the nine notes and the strings that Texts loads; a string newly loaded by this class
  // belongs here as well.
  std::vector<int> TextIds() const override {
    std::vector<int> ids(std::begin(kMagicKeyNotes), std::end(kMagicKeyNotes));
    ids.insert(ids.end(), {10524, 10591, 10528, 10550, 11339, 11434, 11435});
    return ids;
  }
  std::vector<std::vector<int>> ExclusiveGroups() const override {
    return {
        std::vector<int>(std::begin(kMagicKeyFunctionRadios), std::end(kMagicKeyFunctionRadios))};
  }
  void Build(PageControls& c) const override {
    c.SetText(kMagicKeyArrow, "<->");
    // The position in this list is the stored size: 0 is 3x3, 1 is 5x5 and 2 is 7x7. Reordering
    // the items would change the meaning of saved settings.
    c.SetItems(kSize, {"3x3", "5x5", "7x7"});
    c.SetIndex(kSize, -1);
  }
  void Texts(int, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    c.SetText(kMagicKeyFunctionRadios[kMagicKeyReadyStandby],
              LoadResString(10524) + LoadResString(10591));
    // The selection is read before the items are replaced and put back afterwards, so new captions
    // do not lose the chosen kind.
    const int kind = c.Index(kKind);
    c.SetItems(kKind, {LoadResString(11339), LoadResString(11434), LoadResString(11435)});
    c.SetIndex(kKind, kind);
  }

  void Load(const SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const int function = kMagicKeyFunction.get(s);
    // A stored mode outside 0 to 8 leaves all nine radios unchecked, and Store then keeps that
    // mode until a function is chosen.
    for (int f = 0; f < kMagicKeyFunctions; ++f)
      c.SetChecked(kMagicKeyFunctionRadios[f], f == function);
    // A kind or size outside 0 to 2 shows as no selection instead of as a wrong entry.
    c.SetIndex(kKind, InRange(s.PreProcess.filterType));
    c.SetIndex(kSize, InRange(s.PreProcess.size));
    switch_codes::SelectCode(ctx, kMagicKeyFirstCode, kMagicKeyFirstCode, s.Magickey.readCode1,
                             MagicKeyGrouped(s));
    switch_codes::SelectCode(ctx, kMagicKeySecondCode, kMagicKeyFirstCode, s.Magickey.readCode2,
                             MagicKeyGrouped(s));
    // Without key control the note box keeps the text it had.
    if (s.Magickey.availMagicKeycontorl) c.SetText(ctl::kNoteBox, FunctionNote(function));
  }

  void Store(SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const int function = MagicKeyCheckedFunction(c);
    // The result -1, no radio checked, must not reach the record as a mode.
    if (function >= 0) kMagicKeyFunction.set(s, function);
    // Kind and size belong to the pre-processing settings, so they are written only when this
    // function is chosen; any other function leaves them as they were.
    if (function == kPreProcessSwitching) {
      const bool filter = HasFilter(s);
      // The max turns an empty selection (-1) into 0. With the filter present, kind -1 and size 2
      // are stored as 0 and 2; without it both become 0.
      s.PreProcess.filterType = filter ? std::max(c.Index(kKind), 0) : 0;
      s.PreProcess.size = filter ? std::max(c.Index(kSize), 0) : 0;
    }
    // Both codes are stored whatever function is chosen, so they are taken from the lists even
    // while these are hidden.
    s.Magickey.readCode1 = MagicKeyListCode(ctx, kMagicKeyFirstCode);
    s.Magickey.readCode2 = MagicKeyListCode(ctx, kMagicKeySecondCode);
  }

  // Model availability of the group, the code names and the dark levels comes from the passed
  // record. The rules that depend on trigger mode and pre-processing use the current settings.
  void Enable(const SETTINGS& passed, const SETTINGS& current, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    c.SetEnabled(kMagicKeyFunctionGroup, passed.Magickey.availMagicKeycontorl != 0);
    for (int f = 0; f < kMagicKeyFunctions; ++f)
      c.SetEnabled(kMagicKeyFunctionRadios[f], Allowed(current, f));
    switch_codes::FillLists(ctx, family_a::SwitchCodeNames(ctx.host.Profile(), passed),
                            {kMagicKeyFirstCode, kMagicKeySecondCode}, kMagicKeyFirstCode);

    // The option groups below overlap on the same row, so each is shown for exactly one function.
    // With -1 none of the comparisons holds and the row stays empty.
    const int function = MagicKeyCheckedFunction(c);
    for (int id : {kMagicKeyFirstCode, kMagicKeyArrow, kMagicKeySecondCode})
      c.SetVisible(id, function == kMagicKeyCodeSwitching);
    ShowControls(c, kMagicKeyCharBoxes, function == kMagicKeyCharTransfer);
    for (int id : {kMagicKeySelect, kMagicKeyFormClear})
      c.SetVisible(id, function == kMagicKeyCharTransfer);
    const bool level = function == kMagicKeyAutoSenseSwitching;
    c.SetVisible(kMagicKeyLevelGroup, level);
    ShowControls(c, kLevels, level);
    // Dark levels need three things at once: auto-sense switching chosen, the service options, and
    // the model's own flag for them.
    ShowControls(c, kDarkLevels,
                 level && ctx.host.Model().serviceOptions && passed.FamilyA.availMagicAutosensedpm);
    // Choosing pre-processing switching on a model without the filter leaves the row empty.
    const bool filter = function == kPreProcessSwitching && HasFilter(current);
    for (int id : {kKindLabel, kKind, kSizeLabel, kSize}) c.SetVisible(id, filter);
  }

  void Changed(int id, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const SETTINGS& s = ctx.host.CurrentSettings();
    // A code picked in either list is passed on to have its reading switched on. The early return
    // is enough because neither list is a function radio.
    if (id == kMagicKeyFirstCode || id == kMagicKeySecondCode) {
      SwitchReadingOn(ctx, MagicKeyListCode(ctx, id));
      return;
    }
    for (int f = 0; f < kMagicKeyFunctions; ++f) {
      // A radio that reports a change but is not checked is skipped, so only the newly chosen
      // function touches the lists and the note. Showing its options is left to Enable.
      if (id != kMagicKeyFunctionRadios[f] || !c.Checked(id)) continue;
      // A switching code whose reading is off is dropped.
      if (f == kMagicKeyCodeSwitching)
        for (int list : {kMagicKeyFirstCode, kMagicKeySecondCode})
          if (!IsCodeTypeReadingEnabled(ctx.host.Profile(), s,
                                        ReadingCode(s, MagicKeyListCode(ctx, list))))
            c.SetIndex(list, -1);
      c.SetText(ctl::kNoteBox, FunctionNote(f));
    }
  }

  // The grouping is read at the time of the check, from the current settings.
  bool Validate(PageContext& ctx) const override {
    return magic_key::Validate(ctx, MagicKeyGrouped(ctx.host.CurrentSettings()));
  }

  void Sample(SETTINGS& s, int shift) const override {
    constexpr int kShown[] = {kMagicKeyRetransfer, kMagicKeyCodeSwitching, kMagicKeyCharTransfer,
                              kPreProcessSwitching};
    magic_key::SampleFunction(s, shift, kShown);
    // Without the model's filter, mode 8 stores kind and size 0.
    const bool filter = HasFilter(s);
    // For shifts from 0 up, kind and size always differ: shift 4 gives kind 1 and size 2, shift 2
    // gives kind 2 and size 0.
    s.PreProcess.filterType = filter ? shift % 3 : 0;
    s.PreProcess.size = filter ? (shift + 1) % 3 : 0;
  }

 private:
  // The value -1 is the list index for no selection; a stored 3, for instance, becomes -1.
  static int InRange(int v) { return v >= 0 && v <= 2 ? v : -1; }
};

// Interface type 2 is Bluetooth. An auto power-off of 0 means there is no conflict, which is also
// the value the rule's correction sets, so the condition no longer holds once it has run.
bool OnBluetoothWithPowerOff(const SETTINGS& s) {
  return s.Head.interfaceType == 2 && s.ConsCurrent.autoPowerOff != 0;
}

// Retransfer on a Bluetooth link keeps the reader from powering off.
const std::vector<CrossRule> kRetransferRules = {
    {OnBluetoothWithPowerOff, 10985, [](SETTINGS& s) { s.ConsCurrent.autoPowerOff = 0; }}};

// The eight function radios of the landed page. Radio 1094 is left out because MagicKeyDelta adds
// it, while MagicKeyRulesA::Controls lists all nine.
std::vector<int> LandedRulesControls() {
  std::vector<int> ids = {1187, 1188, 1072, 1089, 1091, 1090, 1092, 1093};
  ids.insert(ids.end(),
             {kMagicKeyFunctionGroup, kMagicKeyFirstCode, kMagicKeyArrow, kMagicKeySecondCode});
  return ids;
}

family_a::PageDelta MagicKeyDelta() {
  family_a::PageDelta d;
  d.dropControls = kDropped;
  // All six level radios work on the one sensitivity field, so the dark levels are further values
  // of the same setting, not a second setting.
  d.bindings = {{{1021, 1022, 1023}, Radios({1021, 1022, 1023, 1488, 1489, 1490}, kMagicKeyLevel)},
                {LandedRulesControls(), std::make_shared<MagicKeyRulesA>()}};
  // Nine functions; the options of the chosen one share the row below.
  d.controls = {{kMagicKeyFunctionGroup, K::GroupBox, 10284, 0, 0, 332, 111},
                {1094, K::Radio, 11254, 8, 98, 318, 10},
                {kMagicKeyFirstCode, K::Combo, 0, 0, 117, 110, 12},
                {kMagicKeyArrow, K::Static, 0, 114, 119, 14, 9},
                {kMagicKeySecondCode, K::Combo, 0, 132, 117, 110, 12},
                {kMagicKeyLevelGroup, K::GroupBox, 10259, 0, 115, 332, 36},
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
                {kMagicKeySelect, K::Button, 10290, 174, 116, 48, 14},
                {kMagicKeyFormClear, K::Button, 10291, 226, 116, 48, 14},
                {kKindLabel, K::Static, 11333, 0, 119, 60, 8},
                {kKind, K::Combo, 0, 64, 117, 100, 12},
                {kSizeLabel, K::Static, 11334, 172, 119, 40, 8},
                {kSize, K::Combo, 0, 216, 117, 60, 12}};
  // Everything Enable shows by function must be listed here. The options share one row, so any
  // left visible at the start would be drawn over each other; a new option control needs an entry
  // here and in Enable.
  d.added = {HiddenAtStart({kMagicKeyFirstCode,
                            kMagicKeyArrow,
                            kMagicKeySecondCode,
                            kMagicKeyLevelGroup,
                            1021,
                            1022,
                            1023,
                            1488,
                            1489,
                            1490,
                            1184,
                            1186,
                            1189,
                            1191,
                            1192,
                            1193,
                            1194,
                            1195,
                            1196,
                            1197,
                            kMagicKeySelect,
                            kMagicKeyFormClear,
                            kKindLabel,
                            kKind,
                            kSizeLabel,
                            kSize}),
             OnChosen(kMagicKeyFunctionRadios[kMagicKeyRetransfer], kRetransferRules)};
  return d;
}

}  // namespace

const PageDeclaration& FamilyAMagicKeyPage() {
  // Built once, on the first call; later calls return the same page, so the reference stays valid.
  static const PageDeclaration page = family_a::Form(MagicKeyPage(), MagicKeyDelta());
  return page;
}

}  // namespace tarnel
