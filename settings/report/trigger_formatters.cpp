// Trigger, code response level and magic key categories: how reading starts
// and what the extra key does.
#include <algorithm>

#include "settings/core/record/char_cell_text.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/vocab/symbology_list.h"
#include "settings/report/category_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

#define FIELD TARNEL_REPORT_FIELD

constexpr TextRef kLevels[] = {Id(10280), Id(10281), Id(10282)};
// The first three entries match kLevels, and values 3 to 5 have texts only here: a stored 4 gives
// 11398. Keep the shared part the same in both lists.
constexpr TextRef kDarkLevels[] = {Id(10280), Id(10281), Id(10282),
                                   Id(11397), Id(11398), Id(11399)};
// Entry 1 is the choice that brings up the time row 11652 below it.
constexpr TextRef kAutoOffModes[] = {Id(11640), Id(11641)};
// Likewise, entry 1 brings up the time row 11653.
constexpr TextRef kAutoSenseSwitch[] = {Id(11813), Id(11814)};
constexpr TextRef kErrorIssue[] = {Id(10277), Id(10279)};
// Entry 1 reuses the text of trigger mode 5, and a standOperation of 1 opens the sensitivity row
// just as that mode does.
constexpr TextRef kStandOperations[] = {Id(11272), Id(10490)};
// Stored as "switching disabled": 0 switches.
constexpr TextRef kInterfaceSwitching[] = {Id(10222), Id(10221)};
// The ids are not in numeric order: value 2 gives 11574 and value 3 gives 11571. The position is
// what counts.
constexpr TextRef kPowerSaveLevels[] = {Id(10393), Id(11570), Id(11574), Id(11571)};
constexpr TextRef kOnOff393[] = {Id(10393), Id(10394)};
// The reverse order of kInterfaceSwitching: here 0 gives 10221, there 0 gives 10222. The two lists
// cannot stand in for each other.
constexpr TextRef kOnOff221[] = {Id(10221), Id(10222)};

// Turns the stored mode into text, with the wording of modes 1, 2, 6 and 7 depending on flags of
// cur. Mode 2 gives 11910 with availExternal set and 10487 without. A mode outside 0 to 7 gives an
// empty text.
std::string TriggerMode(Scope s, int mode) {
  const bool external = NonZero(s.cur.Triger.availExternal);
  switch (mode) {
    case 0:
      return TextOf(Id(10485));
    case 1:
      return TextOf(Id(external ? 11908 : 10486));
    case 2:
      return TextOf(Id(external ? 11910 : 10487));
    case 3:
      return TextOf(Id(10488));
    case 4:
      return TextOf(Id(10489));
    case 5:
      return TextOf(Id(10490));
    case 6:
      return TextOf(Id(NonZero(s.cur.Triger.availIndirect) ? 11343 : 11639));
    case 7:
      return TextOf(Id(external ? 11909 : 11677));
    default:
      return {};
  }
}

// The stored time is one less than the seconds shown.
std::string PlusOne(Scope, int value) { return std::to_string(value + 1); }

bool OnBluetooth(Scope s) { return s.cur.Head.interfaceType == 2; }

// Bluetooth names the switching after the link; otherwise the keyboard
// auto-switching where the model has no driver.
std::string InterfaceSwitchingLabel(Scope s, uint8_t noDriver) {
  // Tested first, so noDriver has no say on Bluetooth. The caller passes that flag because Triger
  // and Magickey each hold their own.
  if (OnBluetooth(s)) return TextOf(Id(11487));
  return TextOf(Id(NonZero(noDriver) ? 11735 : 11439));
}

// The reference in the return type matters: with plain auto every call would copy the whole
// record.
const auto& T(Scope s) { return s.cur.Triger; }
int Mode(Scope s) { return T(s).mode; }
bool StandHandsFree(Scope s) { return Mode(s) == 6 && NonZero(T(s).availStandMode); }
// Covers mode 0, or mode 6 with availStandMode set; both need availOneshot. It gates the auto-off
// row and, together with oneShot being 1, its time row.
bool AutoOffReading(Scope s) {
  return NonZero(T(s).availOneshot) && (Mode(s) == 0 || StandHandsFree(s));
}
// Mode 6 again, but without asking for availStandMode, which StandHandsFree does need.
bool IndirectExposure(Scope s) {
  return NonZero(T(s).availIndirect) && Mode(s) == 6 && NonZero(T(s).availExposure);
}
bool IndirectTiming(Scope s) {
  return NonZero(T(s).availIndirect) && Mode(s) == 6 && NonZero(T(s).availTiming);
}
// Requires availIndirect to be off, so these rows never appear together with the exposure and
// timing rows, which require it to be on.
bool AutoSenseSwitching(Scope s) {
  return !NonZero(T(s).availIndirect) && StandHandsFree(s) && NonZero(T(s).availChangeStand);
}

// Kept apart from kTriggerRows because ReportTrigger lists it only where availMode is set.
const ReportRow kTriggerModeRows[] = {
    {.label = Id(10256), .rendering = R::Hook, .field = FIELD(Triger, mode), .hook = TriggerMode},
};

// Listed even where availMode is off, so rows that look at the mode also test an avail flag. Rows
// without a fixed label take theirs from labelHook, since the wording depends on the record.
const ReportRow kTriggerRows[] = {
    {.label = Id(10259),
     .rendering = R::List,
     .field = FIELD(Triger, sensitivity),
     .list = kDarkLevels,
     .shown =
         [](Scope s) {
           // This local holds the availMode flag, not the trigger mode. The row appears for mode
           // 5, for stand hands-free, or for availHandsFree with standOperation at 1; the last way
           // works without availMode. All three need availBarcodeReactLevel.
           const bool mode = NonZero(T(s).availMode);
           return NonZero(T(s).availBarcodeReactLevel) &&
                  ((mode && Mode(s) == 5) || (mode && StandHandsFree(s)) ||
                   (NonZero(T(s).availHandsFree) && T(s).standOperation == 1));
         }},
    {.label = Id(11642),
     .rendering = R::List,
     .field = FIELD(Triger, oneShot),
     .list = kAutoOffModes,
     .shown = AutoOffReading},
    {.label = Id(11652),
     .rendering = R::Hook,
     .field = FIELD(Triger, oneShotTime),
     .hook = PlusOne,
     .shown = [](Scope s) { return AutoOffReading(s) && T(s).oneShot == 1; }},
    {.label = Id(11963), .field = FIELD(Triger, shutterTime), .shown = IndirectExposure},
    {.label = Id(11959), .field = FIELD(Triger, analogGain), .shown = IndirectExposure},
    {.label = Id(11960), .field = FIELD(Triger, digitalGain), .shown = IndirectExposure},
    {.label = Id(11961), .field = FIELD(Triger, timingControl), .shown = IndirectTiming},
    {.label = Id(11964), .field = FIELD(Triger, oneShotTime10ms), .shown = IndirectTiming},
    {.label = Id(11815),
     .rendering = R::List,
     .field = FIELD(Triger, autoSenseSwitch),
     .list = kAutoSenseSwitch,
     .shown = AutoSenseSwitching},
    {.label = Id(11653),
     .rendering = R::Hook,
     .field = FIELD(Triger, autoSenseTime),
     .hook = PlusOne,
     .shown = [](Scope s) { return AutoSenseSwitching(s) && T(s).autoSenseSwitch == 1; }},
    {.label = Id(10594),
     .rendering = R::List,
     .field = FIELD(Triger, errorOnFail),
     .list = kErrorIssue,
     .shown =
         [](Scope s) { return NonZero(T(s).availNgErrsend) && (Mode(s) == 3 || Mode(s) == 4); }},
    {.label = Id(11271),
     .rendering = R::List,
     .field = FIELD(Triger, standOperation),
     .list = kStandOperations,
     .shown = [](Scope s) { return NonZero(T(s).availHandsFree); }},
    {.rendering = R::List,
     .field = FIELD(Triger, ifSwitchAtPowerOn),
     .list = kInterfaceSwitching,
     .shown =
         [](Scope s) {
           // On Bluetooth availIfchanged is not enough: with interfaceType 2 and
           // availBluetoothDiscon at 0 the row is left out.
           return NonZero(T(s).availIfchanged) &&
                  (!OnBluetooth(s) || NonZero(T(s).availBluetoothDiscon));
         },
     .labelHook = [](Scope s) { return InterfaceSwitchingLabel(s, T(s).availNodriver); }},
    {.label = Id(11569),
     .rendering = R::List,
     .field = FIELD(Triger, autoSensePowerSave),
     .list = kPowerSaveLevels,
     .shown = [](Scope s) { return NonZero(T(s).availAutopowlevel); }},
    {.label = Id(11822),
     .rendering = R::List,
     .field = FIELD(Triger, presentation),
     .list = kOnOff393,
     .shown = [](Scope s) { return NonZero(T(s).availPrsntmode) && s.flags.additionalPages; }},
    {.rendering = R::List,
     .field = FIELD(Triger, switchSensitivity),
     .list = kLevels,
     .shown =
         [](Scope s) {
           // Modes 3 and 4 are the ones that can list errorOnFail, so that row and this one never
           // appear together. Either level flag is enough here; when both are set, the label
           // follows availHtlevel.
           return Mode(s) != 3 && Mode(s) != 4 && Mode(s) != 5 &&
                  (NonZero(T(s).availTslevel) || NonZero(T(s).availHtlevel));
         },
     .labelHook = [](Scope s) { return TextOf(Id(NonZero(T(s).availHtlevel) ? 12144 : 11970)); }},
    {.label = Id(11988),
     .rendering = R::List,
     .field = FIELD(Triger, touchSwitch),
     .list = kOnOff221,
     .shown = [](Scope s) { return NonZero(T(s).availTsmode); }},
};

// Shows the same Triger field as row 10259, under another label and with no condition.
const ReportRow kCodeResponseRows[] = {
    {.label = Id(11793),
     .rendering = R::List,
     .field = FIELD(Triger, sensitivity),
     .list = kLevels},
};

std::string MagicKeyControl(Scope s, int value) {
  // The empty third entry holds the place of value 2, which is worded below. Without it the later
  // texts would shift and value 3 would no longer give 10492.
  static constexpr TextRef kControls[] = {Id(10285), Id(10287), {},        Id(10492),
                                          Id(10491), Id(10592), Id(10755), Id(10286)};
  if (value != 2) return ListText(kControls, value);
  // Value 2 has two wordings: 10524 and 10591 joined when this flag is set, otherwise 11777.
  if (NonZero(s.cur.Magickey.availMagicReadonoffContonly))
    return TextOf(Id(10524)) + TextOf(Id(10591));
  return TextOf(Id(11777));
}

// Code 7 names the whole UPC/EAN group.
std::string SwitchingCode(Scope s, int codeType) {
  if (codeType == kUpcaEan13) return "UPC/EAN";
  // Both ends of the range, 0 and kOcr, are accepted. Anything outside gives an empty text and
  // never reaches CodeTypeName.
  if (codeType < 0 || codeType > kOcr) return {};
  return std::string(CodeTypeName(s.family, codeType));
}

const auto& M(Scope s) { return s.cur.Magickey; }
constexpr TextRef kAfterDisconnect[] = {Id(11851), Id(11852)};
constexpr TextRef kAfterSlaveTransition[] = {Id(11890), Id(11891)};

// The mode decides what follows it: 3 adds the two codes, whose shared label gets "1" or "2"
// appended, and 6 adds the sensitivity, which is stored in Triger. Mode 7 has its item written by
// ReportMagicKey instead.
const ReportRow kMagicKeyRows[] = {
    {.label = Id(10284),
     .rendering = R::Hook,
     .field = FIELD(Magickey, mode),
     .hook = MagicKeyControl},
    {.rendering = R::Hook,
     .field = FIELD(Magickey, readCode1),
     .hook = SwitchingCode,
     .shown = [](Scope s) { return M(s).mode == 3; },
     .labelHook = [](Scope) { return TextOf(Id(10536)) + "1"; }},
    {.rendering = R::Hook,
     .field = FIELD(Magickey, readCode2),
     .hook = SwitchingCode,
     .shown = [](Scope s) { return M(s).mode == 3; },
     .labelHook = [](Scope) { return TextOf(Id(10536)) + "2"; }},
    {.label = Id(10259),
     .rendering = R::List,
     .field = FIELD(Triger, sensitivity),
     .list = kLevels,
     .shown = [](Scope s) { return M(s).mode == 6; }},
};

// A separate table so that the transfer characters can come between it and the rows above. Its
// first row is also listed off Bluetooth.
const ReportRow kMagicKeyBluetoothRows[] = {
    {.rendering = R::List,
     .field = FIELD(Magickey, ifSwitchAtPowerOn),
     .list = kInterfaceSwitching,
     .shown = [](Scope s) { return !OnBluetooth(s) || NonZero(M(s).availBluetoothDiscon); },
     .labelHook = [](Scope s) { return InterfaceSwitchingLabel(s, M(s).availNodriver); }},
    {.label = Id(11850),
     .rendering = R::List,
     .field = FIELD(Magickey, btAfterDisconnect),
     .list = kAfterDisconnect,
     .shown =
         [](Scope s) {
           // A stored 1 means switching is disabled, and then there is no behaviour after a
           // disconnect to report.
           return NonZero(M(s).availBluetoothAfteroperation) && M(s).ifSwitchAtPowerOn != 1;
         }},
    {.label = Id(11887),
     .rendering = R::List,
     .field = FIELD(Magickey, btAfterDisconnect2),
     .list = kAfterSlaveTransition,
     .shown =
         [](Scope s) {
           // Needs the Bluetooth interface as well as both flags, but unlike the row above does
           // not look at ifSwitchAtPowerOn.
           return OnBluetooth(s) && NonZero(M(s).availBluetoothDiscon) &&
                  NonZero(M(s).availBluetoothSlavemodetransition);
         }},
};

#undef FIELD

// The first flag that is set wins, so the order is a ranking: with availExternal and
// availTsdispchange both set the heading is 11907.
std::string TriggerHeading(const SETTINGS& s) {
  if (NonZero(s.Head.availNoTrigger)) return TextOf(Id(11564));
  if (NonZero(s.Triger.availExternal)) return TextOf(Id(11907));
  if (NonZero(s.Triger.availTsdispchange)) return TextOf(Id(11990));
  return TextOf(Id(10255));
}

// The specific-transfer characters under their current names.
std::string TransferCharacters(const FamilyProfile& family, const SETTINGS& s) {
  // Taken from the member itself, so the buffer follows if the record's array changes size.
  constexpr int kCount = sizeof(MagickeyValues::chars) / sizeof(CHAR_CELL);
  CHAR_CELL cells[kCount];
  // The update below works on this copy, because the record is const and must keep its stored
  // names.
  std::copy(std::begin(s.Magickey.chars), std::end(s.Magickey.chars), cells);
  // Has to run before the formatting, or the text would be built from the names as stored.
  UpdateSpecificCharCellTexts(family, s, cells, kCount);
  return FormatCharCells(family, s, cells, kCount);
}

}  // namespace

int ReportTrigger(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                  ReportContext& context, int x, int y) {
  if (NonZero(cur.Triger.availMode)) {
    y = report.ReportLine(TriggerHeading(cur), x, y, context);
    y = report.ReportRows(kTriggerModeRows, cur, ref, context, x, y);
  }
  // Outside the condition: a record without availMode gets no heading and no mode item, but its
  // other trigger rows are still listed.
  return report.ReportRows(kTriggerRows, cur, ref, context, x, y);
}

int ReportCodeResponseLevel(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                            ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(11794)), x, y, context);
  return report.ReportRows(kCodeResponseRows, cur, ref, context, x, y);
}

int ReportMagicKey(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(10283)), x, y, context);
  y = report.ReportRows(kMagicKeyRows, cur, ref, context, x, y);
  // Only cur decides. The characters of ref are formatted for comparison even if its own mode is
  // not 7.
  if (cur.Magickey.mode == 7) {
    const std::string now = TransferCharacters(report.Family(), cur);
    // The change is judged on the finished texts, so cells that differ in storage but read the
    // same count as unchanged. The mark goes in front of the label, where the targets expect it.
    y = report.ReportItem(
        MarkIfTextChanged(now, TransferCharacters(report.Family(), ref)) + TextOf(Id(10054)), now,
        x, y, context);
  }
  return report.ReportRows(kMagicKeyBluetoothRows, cur, ref, context, x, y);
}

}  // namespace tarnel
