// ISBT 128 page: reading, readable digits, FNC1 transmission, the read-ID
// selection with its ID table and, where the model offers it, concatenated
// reading of two labels with its output tables.
#include <algorithm>
#include <array>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/bindings/cells.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/digit_pair.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/picked_cells.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/reading.h"
#include "settings/pages/framework/bindings/service_gate.h"
#include "settings/pages/framework/bindings/spin.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/symbology/group_refs.h"
#include "settings/pages/symbology/isbt128_dialogs.h"
#include "settings/pages/symbology/length_group.h"

namespace tarnel {
namespace {

// The family refusal names the Code 128 code type: ISBT 128 is read as
// Code 128 by another setting.
constexpr int kIsbt128CodeType = 10;
constexpr int kIsbt128Fnc1Group = 1148, kIsbt128Fnc1Off = 1109, kIsbt128Fnc1Gs = 1114,
              kIsbt128Fnc1User = 1115;
// The character box and its two buttons act as one: PickedCells takes their ids together, and the
// gates list them together.
constexpr int kIsbt128CharFrame = 1434, kIsbt128CharBox = 1426, kIsbt128Select = 1427,
              kIsbt128Clear = 1428;
// The table button belongs to the second choice and is usable only while kIdChoose is selected.
constexpr int kIdGroup = 1140, kIdAll = 1047, kIdChoose = 1048, kIdTable = 1026;
constexpr int kConcat = 1495, kConcatRead = 1486, kConcatOff = 1006, kConcatOn = 1007;
// Numbered in screen order, but the radio binding lists kAsRead, kBoth, kAsSpecified. That order
// belongs to the stored field and must not be rearranged to match the layout.
constexpr int kOutputGroup = 1492, kAsRead = 1010, kAsSpecified = 1011, kBoth = 1012;
// The range 1 to 10 is stated twice, for the number and for its arrows, and both must agree. The
// same holds for the count below, with 2 to 10.
constexpr int kTimeoutGroup = 1488, kTimeout = 1015, kTimeoutSpin = 1469, kSeconds = 1489;
constexpr int kCountGroup = 1487, kCount = 1016, kCountSpin = 1496;
constexpr int kStoredGroup = 1490, kDiscard = 1013, kOutputStored = 1014;
constexpr int kRemoveGroup = 1491, kRemoveOff = 1018, kRemoveOn = 1019;
constexpr int kSeparatorGroup = 1494, kUseSeparator = 1017, kSeparatorBox = 1025,
              kSeparatorSelect = 1029;
constexpr int kOutputTable = 1027;
// Text id of the warning that no output table is enabled.
constexpr int kNoTable = 12151;

using I = GroupRefs<&SETTINGS::ISBT128>;

// Turns the record's flag into a yes or no. The functions take the whole record so that they can
// be handed to StoreIf, LoadIf and ValidateIf as conditions.
bool Merge(const SETTINGS& s) { return s.ISBT128.availMergeread != 0; }
// Advanced settings count only on top of basic concatenation. A record with availMergeadvanced set
// but availMergeread at 0 gives false.
bool Advanced(const SETTINGS& s) { return Merge(s) && s.ISBT128.availMergeadvanced != 0; }
// Where concatenation is offered, exactly one of Advanced and MergeBasic is true; where it is not,
// both are false. The page relies on this to store the label count once, either from the box or as
// the constant 2.
bool MergeBasic(const SETTINGS& s) { return Merge(s) && !Advanced(s); }

using Tables = IsbtOutputTables;

// The ten output tables: the page's copy between a load and a store. Every
// store keeps them, so tables edited while "As read" is chosen are not lost.
class OutputTables : public Binding {
 public:
  // The button's id doubles as the key under which the tables are kept, so Load, Changed, Store
  // and Validate must all use it.
  std::vector<int> Controls() const override { return {kOutputTable}; }
  std::vector<int> TextIds() const override { return {kNoTable}; }
  // Puts the record's entries into the page's kept value, where the dialog changes them until
  // Store copies them back.
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    // Without concatenation nothing is kept, and the later methods have to cope with an empty
    // value.
    if (!Merge(s)) return;
    Tables t;
    // Copies as many entries as the record holds, so the record's array must not be longer than
    // Tables.
    std::copy(std::begin(s.ISBT128.concatEntries), std::end(s.ISBT128.concatEntries), t.begin());
    // The value must be stored as exactly this type, because the casts in the other methods match
    // on the type and give null for anything else.
    ctx.controls.Kept(kOutputTable) = t;
  }
  // The dialog edits a copy of the page's tables; Cancel leaves them.
  void Changed(int id, PageContext& ctx) const override {
    // The pointer form of any_cast returns null instead of throwing when nothing was loaded or the
    // type differs. The pointer refers to the kept value itself, so writing through it changes the
    // page's copy.
    Tables* t = std::any_cast<Tables>(&ctx.controls.Kept(kOutputTable));
    if (id != kOutputTable || !t) return;
    // Takes a copy of the tables together with whether the model offers the advanced settings,
    // read from the host's current record.
    IsbtOutputTablesEdit edit{*t, Advanced(ctx.host.CurrentSettings())};
    // A changed table reaches only the page's copy here; the record gets it in Store.
    if (RunPageDialog(ctx.host, kIsbtOutputTablesDialog, edit)) *t = edit.tables;
  }
  // Writes the tables whichever output choice is selected, and does nothing if none were loaded.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    // Leaves the record's entries alone on a model without concatenation.
    if (!Merge(s)) return;
    if (const Tables* t = std::any_cast<Tables>(&ctx.controls.Kept(kOutputTable)))
      std::copy(t->begin(), t->end(), s.ISBT128.concatEntries);
  }
  // Asks for at least one enabled table, but only where tables are going to be used. The result
  // depends on the kept copy, so edits confirmed in the dialog count before they are stored.
  bool Validate(PageContext& ctx) const override {
    auto& c = ctx.controls;
    // Passes at once when concatenation is off or "As read" is chosen, since neither uses the
    // tables. With concatenation on, "As specified" and "Both" go on to the check.
    if (!c.Checked(kConcatOn) || !(c.Checked(kAsSpecified) || c.Checked(kBoth))) return true;
    const Tables* t = std::any_cast<Tables>(&c.Kept(kOutputTable));
    // One enabled entry is enough. If all ten are disabled, or no tables were loaded, the warning
    // follows.
    if (t && std::any_of(t->begin(), t->end(), [](const auto& e) { return e.enabled != 0; }))
      return true;
    ctx.host.Messages().Show(plat::MsgKind::Warning, LoadResString(kNoTable), plat::MsgButtons::Ok,
                             kNoTable);
    // Refuses the page although the message is only a warning.
    return false;
  }
};

// The ID table edits a copy of the record's structure flags; only its OK
// writes them.
class IdTable : public Binding {
 public:
  std::vector<int> Controls() const override { return {kIdTable}; }
  // Unlike the output tables, the flags have no copy on the page: they are read from the host's
  // current record when the button is pressed and written straight back, so this class needs
  // neither Load nor Store.
  void Changed(int id, PageContext& ctx) const override {
    if (id != kIdTable) return;
    // A reference, not a copy. The write after OK goes through it into the host's record.
    SETTINGS& s = ctx.host.CurrentSettings();
    IsbtIdTableEdit edit;
    // The source decides the length, so the record must not hold more than kIsbtStructureFlags
    // flags. The copy back has the reverse requirement, and together they call for equal sizes.
    std::copy(std::begin(s.ISBT128.structureFlags), std::end(s.ISBT128.structureFlags),
              edit.flags.begin());
    if (RunPageDialog(ctx.host, kIsbtIdTableDialog, edit))
      std::copy(edit.flags.begin(), edit.flags.end(), s.ISBT128.structureFlags);
  }
};

// "Concatenation", with "(Two labels concatenation)" where the model has
// only the basic concatenation settings.
class ConcatCaption : public Binding {
 public:
  // The same two ids that Enable loads; they have to be kept equal by hand.
  std::vector<int> TextIds() const override { return {12008, 12084}; }
  // Works from the first record it is given, as do the merge and advanced gates. The second one is
  // not needed.
  void Enable(const SETTINGS& passed, const SETTINGS&, PageContext& ctx) const override {
    std::string text = LoadResString(12008);
    // Appended without a separator, so any space between the two parts has to come from the text
    // itself. A model without concatenation gets the suffix too, but there the frame is hidden.
    if (!Advanced(passed)) text += LoadResString(12084);
    // The frame is declared with text id 0 and gets its caption here.
    ctx.controls.SetText(kConcat, text);
  }
};

}  // namespace

// Builds the page once. Fields that exist only with concatenation are wrapped so that loading,
// storing and, for the number boxes, checking follow the same condition; otherwise a box that was
// never loaded could be refused or could overwrite the record.
const PageDeclaration& Isbt128Page() {
  using V = ISBT128Values;
  using Av = ISBT128Avail;
  // Covers the choice made on the page, while the next two conditions cover what the model offers.
  // They are kept apart because a missing feature is hidden, whereas concatenation being off takes
  // the default gate mode.
  const GateCondition concatOn = WhenChecked(kConcatOn);
  // Looks at the record given to the gates on each evaluation, so the result can change with the
  // model although the page is built only once.
  const GateCondition merge = [](const GateScope& g) { return Merge(g.passed); };
  const GateCondition advanced = [](const GateScope& g) { return Advanced(g.passed); };
  // The concatenation controls pass through up to three gates. With concatenation on, "As read"
  // makes the count, separator and removal settings usable and leaves out the table button; "As
  // specified" does the opposite, and "Both" allows all of them. On a basic model "Both" is hidden
  // along with those advanced settings, and StoreConstant writes a count of 2, since no count was
  // entered.
  static const PageDeclaration page{
      .id = PageId::ISBT128,
      .className = "CFrameISBT128",
      .dialogId = 5076,
      .treeTextId = 12006,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::Own,
      .icon = {{I::Field<&V::read>()}},
      .widthDu = 365,
      .heightDu = 366,
      .controls =
          Joined<ControlDecl>({{{ctl::kReadingGroup, ControlKind::GroupBox, 10216, 0, 0, 120, 34},
                                {ctl::kDisabled, ControlKind::Radio, 10221, 9, 10, 100, 10},
                                {ctl::kEnabled, ControlKind::Radio, 10222, 9, 21, 100, 10},
                                {kIsbt128Fnc1Group, ControlKind::GroupBox, 10231, 0, 38, 170, 90},
                                {kIsbt128Fnc1Off, ControlKind::Radio, 10233, 9, 48, 100, 10},
                                {kIsbt128Fnc1Gs, ControlKind::Radio, 10234, 9, 59, 100, 10},
                                {kIsbt128Fnc1User, ControlKind::Radio, 11036, 9, 70, 100, 10},
                                {kIsbt128CharFrame, ControlKind::GroupBox, 0, 6, 82, 158, 42},
                                {kIsbt128CharBox, ControlKind::CellsBox, 0, 12, 90, 146, 12},
                                {kIsbt128Select, ControlKind::Button, 10290, 12, 106, 52, 14},
                                {kIsbt128Clear, ControlKind::Button, 10291, 70, 106, 52, 14},
                                {kIdGroup, ControlKind::GroupBox, 12081, 0, 132, 170, 36},
                                {kIdAll, ControlKind::Radio, 12082, 9, 142, 70, 10},
                                {kIdChoose, ControlKind::Radio, 12083, 9, 153, 70, 10},
                                {kIdTable, ControlKind::Button, 12089, 90, 146, 70, 14}},
                               LengthGroupControls({.group = {176, 0, 184, 70},
                                                    .minLabel = {182, 14, 140, 8},
                                                    .minBox = {330, 12, 24, 12},
                                                    .maxLabel = {182, 30, 140, 8},
                                                    .maxBox = {330, 28, 24, 12},
                                                    .note = {182, 44, 172, 22},
                                                    .noteTextId = 10232}),
                               {{kConcat, ControlKind::GroupBox, 0, 176, 74, 184, 244},
                                {kConcatRead, ControlKind::GroupBox, 12009, 182, 86, 172, 34},
                                {kConcatOff, ControlKind::Radio, 10221, 188, 96, 100, 10},
                                {kConcatOn, ControlKind::Radio, 10222, 188, 107, 100, 10},
                                {kOutputGroup, ControlKind::GroupBox, 12014, 182, 124, 172, 45},
                                {kAsRead, ControlKind::Radio, 12015, 188, 134, 150, 10},
                                {kAsSpecified, ControlKind::Radio, 12016, 188, 145, 150, 10},
                                {kBoth, ControlKind::Radio, 12017, 188, 156, 150, 10},
                                {kTimeoutGroup, ControlKind::GroupBox, 12011, 182, 173, 84, 30},
                                {kTimeout, ControlKind::CellsBox, 0, 188, 185, 24, 12},
                                {kTimeoutSpin, ControlKind::Spin, 0, 212, 185, 10, 12},
                                {kSeconds, ControlKind::Static, 12021, 226, 187, 36, 8},
                                {kCountGroup, ControlKind::GroupBox, 12010, 270, 173, 84, 30},
                                {kCount, ControlKind::CellsBox, 0, 276, 185, 24, 12},
                                {kCountSpin, ControlKind::Spin, 0, 300, 185, 10, 12},
                                {kStoredGroup, ControlKind::GroupBox, 12012, 182, 207, 172, 28},
                                {kDiscard, ControlKind::Radio, 12085, 188, 219, 70, 10},
                                {kOutputStored, ControlKind::Radio, 12086, 262, 219, 70, 10},
                                {kRemoveGroup, ControlKind::GroupBox, 12013, 182, 239, 172, 28},
                                {kRemoveOff, ControlKind::Radio, 10221, 188, 251, 70, 10},
                                {kRemoveOn, ControlKind::Radio, 10222, 262, 251, 70, 10},
                                {kSeparatorGroup, ControlKind::GroupBox, 12019, 182, 271, 172, 28},
                                {kUseSeparator, ControlKind::CheckBox, 12022, 188, 283, 80, 10},
                                {kSeparatorBox, ControlKind::CellsBox, 0, 270, 282, 26, 12},
                                {kSeparatorSelect, ControlKind::Button, 10290, 300, 281, 50, 14},
                                {kOutputTable, ControlKind::Button, 12018, 182, 301, 80, 14},
                                {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 322, 360, 40}}}),
      .bindings = Joined<BindingPtr>(
          {{Radios({ctl::kDisabled, ctl::kEnabled}, I::Field<&V::read>()),
            Radios({kIsbt128Fnc1Off, kIsbt128Fnc1Gs, kIsbt128Fnc1User}, I::Field<&V::fnc1>()),
            DigitPair(LengthPair(I::Field<&V::minDigits>(), I::Field<&V::maxDigits>(), 1, 99)),
            PickedCells({.boxId = kIsbt128CharBox,
                         .selectId = kIsbt128Select,
                         .clearId = kIsbt128Clear,
                         .cells = I::Cells<&V::fnc1Char>(),
                         .options = {.capacity = 1, .tableSwitch = true},
                         .shownWhileChecked = kIsbt128Fnc1User,
                         .emptyWarningId = 11684}),
            Radios({kIdAll, kIdChoose}, I::Field<&V::idSelect>(), {0, 1}),
            std::make_shared<IdTable>(),
            StoreIf(Merge,
                    LoadIf(Merge, Radios({kConcatOff, kConcatOn}, I::Field<&V::concatRead>()))),
            StoreIf(Merge, LoadIf(Merge, Radios({kAsRead, kBoth, kAsSpecified},
                                                I::Field<&V::concatOutput>()))),
            // Read-only boxes set by their arrows, checked only where the model
            // offers them (and so loaded them).
            StoreIf(Merge,
                    LoadIf(Merge, ValidateIf(Merge, Number(kTimeout, I::Field<&V::concatTimeout>(),
                                                           1, 10)))),
            StoreIf(Merge, LoadIf(Merge, Spin(kTimeoutSpin, kTimeout, 1, 10))),
            StoreIf(Merge, LoadIf(Merge, Radios({kDiscard, kOutputStored},
                                                I::Field<&V::timeoutOutput>(), {0, 1}))),
            StoreIf(
                Advanced,
                LoadIf(Advanced,
                       ValidateIf(Advanced, Number(kCount, I::Field<&V::concatCount>(), 2, 10)))),
            StoreIf(Advanced, LoadIf(Advanced, Spin(kCountSpin, kCount, 2, 10))),
            StoreIf(Advanced, LoadIf(Advanced, Radios({kRemoveOff, kRemoveOn},
                                                      I::Field<&V::removeId>(), {0, 1}))),
            StoreIf(MergeBasic, StoreConstant(I::Field<&V::concatCount>(), 2)),
            std::make_shared<OutputTables>(), std::make_shared<ConcatCaption>(),
            Readings({{ctl::kDisabled, ctl::kEnabled, kIsbt128CodeType, I::Field<&V::read>()}},
                     true),
            Note(ctl::kDisabled, 0), Note(ctl::kEnabled, 0), Note(kIdAll, 12157),
            Note(kIdChoose, 12158), Note(kConcatOff, 12159), Note(kConcatOn, 12160),
            Note(kAsRead, 12161), Note(kAsSpecified, 12162), Note(kDiscard, 12164),
            Note(kOutputStored, 12165), FocusNote(kTimeout, 12163),
            Gate({ctl::kReadingGroup, ctl::kDisabled, ctl::kEnabled},
                 WhenAvail({I::Avail<&Av::availRead>()}), GateMode::Hide),
            Gate({kIsbt128Fnc1Group, kIsbt128Fnc1Off, kIsbt128Fnc1Gs},
                 WhenAvail({I::Avail<&Av::availFnc1>()}), GateMode::Hide),
            Gate({kIsbt128Fnc1User, kIsbt128CharFrame, kIsbt128CharBox, kIsbt128Select,
                  kIsbt128Clear},
                 WhenAvail({I::Avail<&Av::availUserfnc1>()}), GateMode::Hide)},
           LengthGroupGates({.min = I::Avail<&Av::availReadDigitMin>(),
                             .max = I::Avail<&Av::availReadDigitMax>(),
                             .mode = GateMode::Hide}),
           {Gate({kIsbt128CharBox, kIsbt128Select, kIsbt128Clear}, WhenChecked(kIsbt128Fnc1User)),
            Gate({kIdTable}, WhenChecked(kIdChoose)),
            Gate({kConcat, kConcatRead, kConcatOff, kConcatOn, kOutputGroup, kAsRead, kAsSpecified,
                  kTimeoutGroup, kTimeout, kTimeoutSpin, kSeconds, kStoredGroup, kDiscard,
                  kOutputStored, kOutputTable},
                 merge, GateMode::Hide),
            Gate({kCountGroup, kCount, kCountSpin, kRemoveGroup, kRemoveOff, kRemoveOn,
                  kSeparatorGroup, kUseSeparator, kSeparatorBox, kSeparatorSelect, kBoth},
                 advanced, GateMode::Hide),
            Gate({kOutputGroup, kAsRead, kAsSpecified, kBoth, kTimeoutGroup, kTimeout, kTimeoutSpin,
                  kSeconds, kStoredGroup, kDiscard, kOutputStored},
                 concatOn),
            Gate({kCountGroup, kCount, kCountSpin, kSeparatorGroup, kUseSeparator, kSeparatorBox,
                  kSeparatorSelect, kRemoveGroup, kRemoveOff, kRemoveOn},
                 AllOf({concatOn, AnyOf({WhenChecked(kAsRead), WhenChecked(kBoth)})})),
            Gate({kOutputTable},
                 AllOf({concatOn, AnyOf({WhenChecked(kAsSpecified), WhenChecked(kBoth)})}))}}),
  };
  // Returns the shared object, which lives until the program ends.
  return page;
}

}  // namespace tarnel
