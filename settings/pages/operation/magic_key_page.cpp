// Magic key page: the one function of the reader's magic key, and the
// interface switching, key reset and Bluetooth choices that go with it.
// The model decides which functions exist; the trigger mode which of them
// may be chosen; the chosen function which of its options are shown.
#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "settings/core/checks/code_reading_switch.h"
#include "settings/core/checks/mode_combination.h"
#include "settings/core/checks/symbology_use.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/ui/res_message.h"
#include "settings/core/vocab/symbology_list.h"
#include "settings/pages/framework/bindings/cells.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/picked_cells.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/operation/code_type_lists.h"
#include "settings/pages/operation/interface_switching_texts.h"
#include "settings/pages/operation/magic_key_checks.h"
#include "settings/pages/operation/switch_code_lists.h"
#include "settings/pages/symbology/symbology_page_of.h"

namespace tarnel {
namespace {

// Declares the magic key page as a table of controls and bindings, and adds MagicKeyRules for what
// the table cannot express: the function radios, the two code lists and the visibility that
// depends on them. Load sets these controls from the record, Enable lays them out from the model's
// flags and the checked radio, Changed reacts to a choice, and Store writes the function and codes
// back. The other fields have bindings of their own. Validate and SampleFunction stand in
// magic_key, outside the class, and take the UPC/EAN grouping and the sample functions as
// parameters.
constexpr auto kFunction = Field<&SETTINGS::Magickey, &MagickeyValues::mode>();
// This field lies in the Triger block, not in Magickey, so this page also changes a trigger
// setting.
constexpr auto kLevel = Field<&SETTINGS::Triger, &TrigerValues::sensitivity>();
constexpr auto kIfSwitch = Field<&SETTINGS::Magickey, &MagickeyValues::ifSwitchAtPowerOn>();
constexpr auto kKeyReset = Field<&SETTINGS::Magickey, &MagickeyValues::keyReset>();
constexpr auto kAfterCut = Field<&SETTINGS::Magickey, &MagickeyValues::btAfterDisconnect>();
constexpr auto kAfterSlave = Field<&SETTINGS::Magickey, &MagickeyValues::btAfterDisconnect2>();

// The function radios in value order.
enum Function : int {
  // Each value is both the number stored in the mode field and the index into kFunctionRadios, the
  // flags in Offered and the texts in FunctionNote. Adding or moving an entry means changing all
  // of them together.
  kNoFunction,
  kRetransfer,
  kReadyStandby,
  kCodeSwitching,
  kMarkerSwitching,
  kReaderModeSwitching,
  kAutoSenseSwitching,
  kCharTransfer,
  kFunctions
};
// The ids do not ascend with the values: value 4 is 1091 and value 5 is 1090. Find a function by
// its position here, not by arithmetic on the id.
constexpr int kFunctionRadios[kFunctions] = {1187, 1188, 1072, 1089, 1091, 1090, 1092, 1093};
constexpr int kFunctionGroup = 1139;
constexpr int kFirstCode = 1230, kArrow = 1214, kSecondCode = 1232;
constexpr int kCodeLists[] = {kFirstCode, kSecondCode};
constexpr int kLevelControls[] = {1129, 1021, 1022, 1023};
// The first id stands for the whole row: PickedCells is bound to it, and HasChars reads the
// characters kept under it. The ten boxes match the capacity of 10 given to that binding.
constexpr int kCharBoxes[] = {1184, 1186, 1189, 1191, 1192, 1193, 1194, 1195, 1196, 1197};
constexpr int kSelect = 1185, kMagicKeyClear = 1044;
constexpr int kSwitchEnabled = 1024, kSwitchDisabled = 1010;
constexpr int kMagicKeySwitchControls[] = {1288, kSwitchEnabled, kSwitchDisabled};
constexpr int kKeyResetControls[] = {1289, 1011, 1025};
constexpr int kAfterCutControls[] = {1290, 1028, 1029};
constexpr int kSlaveControls[] = {1291, 1026, 1012};

// The index must lie between 0 and 7, as it is not checked. "No function" has the fixed flag 1 and
// so counts as offered on every model.
bool Offered(const SETTINGS& s, int function) {
  const auto& m = s.Magickey;
  const uint8_t flags[kFunctions] = {1,
                                     m.availMagicDataretransmode,
                                     m.availMagicReadonoffmode,
                                     m.availMagicReadcodechmode,
                                     m.availMagicMarkerswmode,
                                     m.availMagicBarreaderchmode,
                                     m.availMagicAutosensechmode,
                                     m.availMagicSelchtransmode};
  return flags[function] != 0;
}

// Returns -1 when no radio is checked. Store then leaves the stored function alone, and Enable
// hides the options of every function.
int CheckedFunction(const PageControls& c) {
  for (int f = 0; f < kFunctions; ++f)
    if (c.Checked(kFunctionRadios[f])) return f;
  return -1;
}

// An index outside 0 to 7 gives an empty note instead of reading past the array. The flag that
// picks between the two ready/standby texts also picks that radio's caption in Texts, so note and
// caption agree.
std::string FunctionNote(const SETTINGS& s, int function) {
  const int readyStandby = s.Magickey.availMagicReadonoffContonly ? 10568 : 11779;
  const int texts[kFunctions] = {10661, 10293, readyStandby, 10570, 10569, 10593, 10756, 10292};
  return function >= 0 && function < kFunctions ? LoadResString(texts[function]) : std::string();
}

void SetNote(PageControls& c, const std::string& text) { c.SetText(ctl::kNoteBox, text); }

// Whether the characters to transfer hold at least one.
bool HasChars(PageControls& c) {
  // The pointer form of any_cast gives null instead of throwing when the kept value has another
  // type or is empty. A row whose first cell is the end mark holds no characters, so looking at
  // that one cell is enough.
  const auto* cells = std::any_cast<std::vector<CHAR_CELL>>(&c.Kept(kCharBoxes[0]));
  return cells && !cells->empty() && (*cells)[0].code != kCellEnd;
}

// The code a list shows: 7 for the UPC/EAN entry, -1 without a choice.
int ListCode(PageContext& ctx, int listId) {
  return switch_codes::ListedCode(ctx, listId, kFirstCode);
}

// Family D always lists UPC/EAN as one entry.
void SelectCode(PageContext& ctx, int listId, int code) {
  switch_codes::SelectCode(ctx, listId, kFirstCode, code, true);
}

// The one id serves both as the message's number and as the source of its text.
void MagicKeyRefuse(PageContext& ctx, int textId) {
  ShowResMessage(ctx.Ui(), plat::MsgKind::Error, textId, LoadResString(textId));
}

// Which functions the model and the trigger mode allow, the options of the
// chosen function, the switching codes and the page's checks.
class MagicKeyRules : public Binding {
 public:
  std::vector<int> Controls() const override {
    std::vector<int> ids(std::begin(kFunctionRadios), std::end(kFunctionRadios));
    ids.insert(ids.end(), {kFunctionGroup, kFirstCode, kArrow, kSecondCode});
    return ids;
  }
  // The first nine ids are the notes of FunctionNote, including both ready/standby variants;
  // 11777, 10524 and 10591 make up the radio caption in Texts; 10528 and 10550 are the refusals in
  // Validate. Keep the list in step with the texts the code loads by number.
  std::vector<int> TextIds() const override {
    return {10661, 10293, 10568, 11779, 10570, 10569, 10593, 10756, 10292, 11777, 10524,
            10591, 11735, 11439, 11487, 11855, 11736, 11440, 10120, 10528, 10550};
  }
  // CheckedFunction returns the first checked radio it meets, so it relies on these eight
  // excluding one another.
  std::vector<std::vector<int>> ExclusiveGroups() const override {
    return {std::vector<int>(std::begin(kFunctionRadios), std::end(kFunctionRadios))};
  }
  void Build(PageControls& c) const override { c.SetText(kArrow, "<->"); }

  // Radio 1072 and group box 1288 have text id 0 in the page table because their captions depend
  // on the model; they get them here.
  void Texts(int link, PageContext& ctx) const override {
    const SETTINGS& s = ctx.host.CurrentSettings();
    const auto& m = s.Magickey;
    PageControls& c = ctx.controls;
    c.SetText(kFunctionRadios[kReadyStandby], m.availMagicReadonoffContonly
                                                  ? LoadResString(10524) + LoadResString(10591)
                                                  : LoadResString(11777));
    c.SetText(1288,
              interface_switching::Title(link, m.availBluetoothDiscon, m.availNodriver, 11487));
  }

  void Load(const SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    // A function the trigger mode cannot serve loads as no function.
    const int stored = kFunction.get(s);
    // If, for example, 6 is stored and the trigger mode refuses it, the radio for 0 is checked
    // instead, and the next Store writes 0 over the 6.
    const int function = ModeCombinationAllowed(s, s.Triger.mode, stored) ? stored : kNoFunction;
    for (int f = 0; f < kFunctions; ++f) {
      c.SetChecked(kFunctionRadios[f], f == function);
      // The trigger mode greys a radio here, while the model's flags hide it in Enable. A function
      // can therefore be visible and still not be open to choice.
      c.SetEnabled(kFunctionRadios[f], ModeCombinationAllowed(s, s.Triger.mode, f));
    }
    SelectCode(ctx, kFirstCode, s.Magickey.readCode1);
    SelectCode(ctx, kSecondCode, s.Magickey.readCode2);
    SetNote(c, FunctionNote(s, function));
  }

  // Without a checked radio the stored function stays as it was. Both codes are written whichever
  // function is chosen, so they are taken from the lists even while these are hidden.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    const int function = CheckedFunction(ctx.controls);
    if (function >= 0) kFunction.set(s, function);
    s.Magickey.readCode1 = ListCode(ctx, kFirstCode);
    s.Magickey.readCode2 = ListCode(ctx, kSecondCode);
  }

  // Goes by the radios as they stand on the page, not by the stored function, so the visible
  // options match a choice that has not been stored yet. The model's flags come from the record
  // passed in.
  void Enable(const SETTINGS& passed, const SETTINGS&, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const auto& m = passed.Magickey;
    c.SetEnabled(kFunctionGroup, m.availMagicKeycontorl != 0);
    // The offered functions one below the other; "No function" always
    // keeps its row.
    int placed = 0;
    // Rows are counted over offered functions, which closes the gaps. If a model offers just 1 and
    // 3 besides "No function", they stand at 10, 21 and 32, although the table puts function 3 at
    // 43. "No function" takes the first row even when it is hidden.
    for (int f = 0; f < kFunctions; ++f) {
      const int id = kFunctionRadios[f];
      c.SetVisible(id, f == kNoFunction ? m.availMagicKeycontorl != 0 : Offered(passed, f));
      if (Offered(passed, f)) c.Place(id, -1, 10 + 11 * placed++);
    }
    // The entries depend on the record passed in, so the lists are filled again on each run.
    FillCodeLists(passed, ctx);

    // The code lists, level radios and character boxes overlap on the page. Each set is tied to a
    // different value of this one variable, so at most one is visible, and -1 shows none.
    const int function = CheckedFunction(c);
    for (int id : {kFirstCode, kArrow, kSecondCode}) c.SetVisible(id, function == kCodeSwitching);
    ShowControls(c, kLevelControls, function == kAutoSenseSwitching);
    ShowControls(c, kCharBoxes, function == kCharTransfer);
    for (int id : {kSelect, kMagicKeyClear}) c.SetVisible(id, function == kCharTransfer);

    // From here on the model's flags and the interface switching radio decide; the chosen function
    // plays no part.
    ShowControls(c, kMagicKeySwitchControls, m.availIfchanged != 0);
    ShowControls(c, kKeyResetControls, m.availKeyreset != 0);
    ShowControls(c, kSlaveControls, m.availBluetoothSlavemodetransition != 0);
    // This group disappears while switching is not enabled. The slave-mode group stays visible in
    // that case and has its two radios greyed below.
    ShowControls(c, kAfterCutControls,
                 m.availBluetoothAfteroperation != 0 && c.Checked(kSwitchEnabled));
    // The slave-mode choice means something only while switching is enabled.
    for (int id : {1026, 1012}) c.SetEnabled(id, c.Checked(kSwitchEnabled));
  }

  void Changed(int id, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const SETTINGS& s = ctx.host.CurrentSettings();
    for (int f = 0; f < kFunctions; ++f) {
      // A radio that has just lost its check is skipped, so one choice is handled once, for the
      // newly checked radio.
      if (id != kFunctionRadios[f] || !c.Checked(id)) continue;
      // A switching code whose reading is off is dropped.
      if (f == kCodeSwitching)
        for (int list : kCodeLists) {
          // The combined UPC/EAN entry stands for several code types, so it is tested as a family
          // and not as the single type whose number it carries. A list without a choice gives -1,
          // and either outcome leaves it empty. After a code is dropped, Validate refuses the page
          // until a new one is chosen.
          const int code = ListCode(ctx, list);
          if (!IsCodeTypeReadingEnabled(ctx.host.Profile(), s,
                                        code == kUpcaEan13 ? kCodeTypeAnyUpcEan : code))
            c.SetIndex(list, -1);
        }
      SetNote(c, FunctionNote(s, f));
    }
    if (id == kSwitchEnabled && c.Checked(id))
      SetNote(c, interface_switching::EnabledNote(
                     s.Head.interfaceType, s.Magickey.availBluetoothDiscon,
                     s.Magickey.availNodriver, 11855, LoadResString(10120)));
    if (id == kSwitchDisabled && c.Checked(id)) SetNote(c, {});
  }

  // Reading is switched on when the list is left, so this affects the code finally chosen and not
  // the entries passed over on the way to it.
  void FocusLeft(int id, PageContext& ctx) const override {
    if (id == kFirstCode || id == kSecondCode)
      magic_key::SwitchReadingOn(ctx, ListCode(ctx, id), true);
  }

  // Family D's lists always group UPC/EAN.
  bool Validate(PageContext& ctx) const override { return magic_key::Validate(ctx, true); }

  void Sample(SETTINGS& s, int shift) const override {
    // Functions every trigger mode allows.
    constexpr int kShown[] = {kRetransfer, kCodeSwitching, kCharTransfer};
    magic_key::SampleFunction(s, shift, kShown);
  }

 private:
  // Both lists get the same names, built from the profile and the record passed in.
  static void FillCodeLists(const SETTINGS& passed, PageContext& ctx) {
    switch_codes::FillLists(ctx, SwitchCodeNames(ctx.host.Profile(), passed),
                            {kFirstCode, kSecondCode}, kFirstCode);
  }
};

}  // namespace

namespace magic_key {

// One code can concern several symbology pages, so the icon is set for each code returned. With
// grouped set, UPC/EAN is treated as one family. The code can be -1, because Validate calls this
// before it tests for an empty list.
void SwitchReadingOn(PageContext& ctx, int code, bool grouped) {
  ReadingSwitchOptions options = MagicKeyReadingSwitch();
  options.upcEanFamily = grouped;
  for (int pageCode : SwitchCodeReadingOn(ctx.host.CurrentSettings(), code, options))
    ctx.host.SetPageIcon(SymbologyPageOf(pageCode), 1);
}

// Checks just the options of the chosen function: an empty character row does not matter while
// another function is checked. A refusal shows its message and returns before the page is
// committed.
bool Validate(PageContext& ctx, bool grouped) {
  PageControls& c = ctx.controls;
  if (c.Checked(kFunctionRadios[kCodeSwitching])) {
    // Repeating this here covers codes whose list has not lost the focus, such as those that came
    // from the record.
    for (int list : kCodeLists) SwitchReadingOn(ctx, ListCode(ctx, list), grouped);
    if (c.Index(kFirstCode) < 0 || c.Index(kSecondCode) < 0) {
      MagicKeyRefuse(ctx, 10528);
      return false;
    }
  }
  if (c.Checked(kFunctionRadios[kCharTransfer]) && !HasChars(c)) {
    MagicKeyRefuse(ctx, 10550);
    return false;
  }
  // Committing comes last, and its result becomes the result of the whole check.
  return ctx.host.CommitCurrentPage();
}

// The shift wraps around the list: with three functions shown, shift 4 gives index 1, the second
// one. The list must not be empty and the shift must not be negative.
void SampleFunction(SETTINGS& s, int shift, std::span<const int> shown) {
  // Lists without entries show no code.
  kFunction.set(s, shown[shift % static_cast<int>(shown.size())]);
  s.Magickey.readCode1 = s.Magickey.readCode2 = kCodeTypeNone;
}

}  // namespace magic_key

const PageDeclaration& MagicKeyPage() {
  using K = ControlKind;
  // Built on the first call and shared by all later ones, so the table holds nothing that depends
  // on the model. Such captions, rows and visibility are set by MagicKeyRules when the page is in
  // use.
  static const PageDeclaration page{
      .id = PageId::Magickey,
      .className = "CFrameMagickey",
      .dialogId = 143,
      .treeTextId = 10121,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .commitOnClose = true,
      .widthDu = 335,
      .heightDu = 263,
      .controls = {{kFunctionGroup, K::GroupBox, 10284, 0, 0, 332, 100},
                   {1187, K::Radio, 10285, 8, 10, 318, 10},
                   {1188, K::Radio, 10287, 8, 21, 318, 10},
                   {1072, K::Radio, 0, 8, 32, 318, 10},
                   {1089, K::Radio, 10492, 8, 43, 318, 10},
                   {1091, K::Radio, 10491, 8, 54, 318, 10},
                   {1090, K::Radio, 10592, 8, 65, 318, 10},
                   {1092, K::Radio, 10755, 8, 76, 318, 10},
                   {1093, K::Radio, 10286, 8, 87, 318, 10},
                   // The options of the chosen function share one row.
                   {kFirstCode, K::Combo, 0, 0, 106, 110, 12},
                   {kArrow, K::Static, 0, 114, 108, 14, 9},
                   {kSecondCode, K::Combo, 0, 132, 106, 110, 12},
                   {1129, K::GroupBox, 11793, 0, 104, 200, 24},
                   {1021, K::Radio, 10280, 8, 114, 58, 10},
                   {1022, K::Radio, 10281, 70, 114, 58, 10},
                   {1023, K::Radio, 10282, 132, 114, 58, 10},
                   {1184, K::CellsBox, 0, 0, 106, 15, 12},
                   {1186, K::CellsBox, 0, 17, 106, 15, 12},
                   {1189, K::CellsBox, 0, 34, 106, 15, 12},
                   {1191, K::CellsBox, 0, 51, 106, 15, 12},
                   {1192, K::CellsBox, 0, 68, 106, 15, 12},
                   {1193, K::CellsBox, 0, 85, 106, 15, 12},
                   {1194, K::CellsBox, 0, 102, 106, 15, 12},
                   {1195, K::CellsBox, 0, 119, 106, 15, 12},
                   {1196, K::CellsBox, 0, 136, 106, 15, 12},
                   {1197, K::CellsBox, 0, 153, 106, 15, 12},
                   {kSelect, K::Button, 10290, 174, 105, 48, 14},
                   {kMagicKeyClear, K::Button, 10291, 226, 105, 48, 14},
                   {1288, K::GroupBox, 0, 0, 132, 190, 34},
                   {kSwitchEnabled, K::Radio, 10222, 8, 142, 170, 10},
                   {kSwitchDisabled, K::Radio, 10221, 8, 153, 170, 10},
                   {1289, K::GroupBox, 11780, 194, 132, 138, 34},
                   {1011, K::Radio, 10221, 202, 142, 124, 10},
                   {1025, K::Radio, 10222, 202, 153, 124, 10},
                   // The two after-disconnection groups never come together.
                   {1290, K::GroupBox, 11850, 0, 170, 332, 46},
                   {1028, K::Radio, 11851, 8, 180, 318, 20},
                   {1029, K::Radio, 11852, 8, 202, 318, 10},
                   {1291, K::GroupBox, 11887, 0, 170, 332, 34},
                   {1026, K::Radio, 11890, 8, 180, 318, 10},
                   {1012, K::Radio, 11891, 8, 191, 318, 10},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 222, 332, 40}},
      .bindings = {HiddenAtStart({kFirstCode, kArrow,  kSecondCode,    1129, 1021, 1022, 1023, 1184,
                                  1186,       1189,    1191,           1192, 1193, 1194, 1195, 1196,
                                  1197,       kSelect, kMagicKeyClear, 1290, 1028, 1029}),
                   Radios({1021, 1022, 1023}, kLevel),
                   Radios({kSwitchEnabled, kSwitchDisabled}, kIfSwitch),
                   Radios({1011, 1025}, kKeyReset), Radios({1028, 1029}, kAfterCut),
                   Radios({1026, 1012}, kAfterSlave),
                   PickedCells({.boxId = kCharBoxes[0],
                                .selectId = kSelect,
                                .clearId = kMagicKeyClear,
                                .cells = Cells<&SETTINGS::Magickey, &MagickeyValues::chars>(),
                                .options = {.capacity = 10},
                                .cellBoxIds = {std::begin(kCharBoxes), std::end(kCharBoxes)}}),
                   Note(1028, 11853), Note(1029, 11854), Note(1026, 11888), Note(1012, 11889),
                   std::make_shared<MagicKeyRules>()},
  };
  return page;
}

}  // namespace tarnel
