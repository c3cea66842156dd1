// Family A's scan-mode category: up to seven groups (scan mode, trigger
// switch, magic key, beeper and LEDs, illumination, LED lighting, output
// terminals). Each heading, the dome and ring sub-headings too, is closed by
// its not-changed check before the next; a group without its heading lists
// its rows under the one before.
#include <algorithm>
#include <array>
#include <cstdio>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/record/char_cell_text.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/strings/family_a_ids.h"
#include "settings/core/vocab/symbology_list.h"
#include "settings/report/family_a/family_a_formatters.h"
#include "settings/report/heading_groups.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

#define FIELD TARNEL_REPORT_FIELD

constexpr TextRef kOffOn34[] = {Id(10034), Id(10033)};

// Scan mode.
int ScanMode(Scope s) { return s.cur.ReadMode.mode; }
// Decides the heading in ReportScanModeWith as well as every row of the group, so neither appears
// without the other.
bool ReadModeOn(Scope s) { return On(s.cur.ReadMode.availRead); }
constexpr TextRef kScanModes[] = {Id(11340), Id(11341), Id(11342), Id(11343), Id(11344), Id(11345)};
// The time rows follow the mode: 0 and 1 list the second-scan prevention, 2 the trigger delay, 3
// both the delay and the one-shot time, 5 the one-shot time, and 4 none.
const ReportRow kScanModeRows[] = {
    {.label = Id(10256),
     .rendering = R::List,
     .field = FIELD(ReadMode, mode),
     .list = kScanModes,
     .shown = ReadModeOn},
    {.label = Id(11348),
     .field = FIELD(ReadMode, secondScanPrevention),
     .shown = [](Scope s) { return ReadModeOn(s) && (ScanMode(s) == 0 || ScanMode(s) == 1); }},
    {.label = Id(11349),
     .field = FIELD(ReadMode, triggerDelay),
     .shown = [](Scope s) { return ReadModeOn(s) && (ScanMode(s) == 2 || ScanMode(s) == 3); }},
    {.label = Id(11350),
     .field = FIELD(ReadMode, oneShotTime),
     .shown = [](Scope s) { return ReadModeOn(s) && (ScanMode(s) == 3 || ScanMode(s) == 5); }},
};

// Trigger switch.
const auto& Tr(Scope s) { return s.cur.Triger; }
int TrMode(Scope s) { return Tr(s).mode; }
constexpr TextRef kTriggerModes[] = {
    Id(10485), Id(10486), Id(10487), Id(10488), Id(10489), Id(10490), Id(ids::a::kAutoStandMode),
    Id(11677)};
// Shared by the trigger table and the magic key table, which both show Triger.sensitivity, so a
// change here reaches both groups.
constexpr TextRef kSensitivity[] = {Id(10280), Id(10281), Id(10282),
                                    Id(11397), Id(11398), Id(11399)};
constexpr TextRef kAutoOffModes[] = {Id(11640), Id(11641)};
constexpr TextRef kSwitchingModes[] = {Id(ids::a::kAutoSenseManual), Id(ids::a::kAutoSenseAuto)};
constexpr TextRef kErrorSend[] = {Id(10277), Id(10279)};
// Values 0 and 1 are the other way round in kHalfPress: 0 is text 10118 for the full press and
// 10493 for the half press.
constexpr TextRef kFullPress[] = {Id(10118), Id(10493), Id(10285)};
constexpr TextRef kHalfPress[] = {Id(10493), Id(10118), Id(10285)};
constexpr TextRef kStand[] = {Id(11272), Id(10490)};
constexpr TextRef kIfSwitch[] = {Id(10222), Id(10221)};
constexpr TextRef kPowerSave[] = {Id(10393), Id(11570), Id(11574), Id(11571)};
constexpr TextRef kPresentation[] = {Id(10393), Id(10394)};

bool SensitivityShown(Scope s) {
  // Two ways lead to the row once the level key is on: trigger mode 5 or 6, where the model has a
  // mode, or stand operation 1, where it has hands-free. The second ignores the trigger mode, and
  // the first ignores a mode stored without its key.
  return On(Tr(s).availBarcodeReactLevel) &&
         ((On(Tr(s).availMode) && (TrMode(s) == 5 || TrMode(s) == 6)) ||
          (On(Tr(s).availHandsFree) && Tr(s).standOperation == 1));
}
// Gates both the auto-off row and its time row; the time row asks for oneShot 1 in addition.
bool AutoOffShown(Scope s) { return On(Tr(s).availOneshot) && (TrMode(s) == 0 || TrMode(s) == 6); }
bool StandShown(Scope s) { return On(Tr(s).availStandMode) && TrMode(s) == 6; }
// The interface-switching row by the link: Bluetooth has its own label and
// key (the trigger's cut of the link).
std::string IfSwitchLabel(Scope s) {
  // The link is tested first, so on Bluetooth availNodriver has no say in the label.
  if (s.cur.Head.interfaceType == 2) return TextOf(Id(ids::a::kBluetoothCut));
  return TextOf(Id(On(Tr(s).availNodriver) ? 11735 : 11439));
}
bool IfSwitchShown(Scope s) {
  // Bluetooth needs both keys, the general one and availBluetoothcut; the other links need the
  // general one alone.
  return On(Tr(s).availIfchanged) &&
         (s.cur.Head.interfaceType != 2 || On(s.cur.TrigerA.availBluetoothcut));
}

// ReportScanMode passes this table to ReportScanModeWith, and TriggerRowsA hands it out, so a
// change to a row shows in every report built from it. The last row needs the additionalPages flag
// besides the model's key.
const ReportRow kTriggerRows[] = {
    {.label = Id(10256),
     .rendering = R::List,
     .field = FIELD(Triger, mode),
     .list = kTriggerModes,
     .shown = [](Scope s) { return On(Tr(s).availMode); }},
    {.label = Id(10259),
     .rendering = R::List,
     .field = FIELD(Triger, sensitivity),
     .list = kSensitivity,
     .shown = SensitivityShown},
    {.label = Id(11642),
     .rendering = R::List,
     .field = FIELD(Triger, oneShot),
     .list = kAutoOffModes,
     .shown = AutoOffShown},
    {.label = Id(11652),
     .field = FIELD(Triger, oneShotTime),
     .shown = [](Scope s) { return AutoOffShown(s) && Tr(s).oneShot == 1; }},
    {.label = Id(ids::a::kSwitchingAutoSense),
     .rendering = R::List,
     .field = FIELD(Triger, autoSenseSwitch),
     .list = kSwitchingModes,
     .shown = [](Scope s) { return StandShown(s) && On(Tr(s).availChangeStand); }},
    {.label = Id(11653),
     .field = FIELD(Triger, autoSenseTime),
     .shown =
         [](Scope s) {
           // Where the model can choose the switching, the time counts only for choice 1. Where it
           // can't, no switching row is listed and the time is shown whenever the stand rows are.
           return StandShown(s) && (!On(Tr(s).availChangeStand) || Tr(s).autoSenseSwitch == 1);
         }},
    {.label = Id(10594),
     .rendering = R::List,
     .field = FIELD(Triger, errorOnFail),
     .list = kErrorSend,
     .shown =
         [](Scope s) { return On(Tr(s).availNgErrsend) && (TrMode(s) == 3 || TrMode(s) == 4); }},
    {.label = Id(10759),
     .rendering = R::List,
     .field = FIELD(TrigerA, fullPress),
     .list = kFullPress,
     .shown = [](Scope s) { return On(s.cur.TrigerA.availFullpress); }},
    {.label = Id(10760),
     .rendering = R::List,
     .field = FIELD(TrigerA, halfPress),
     .list = kHalfPress,
     .shown = [](Scope s) { return On(s.cur.TrigerA.availHalfpress); }},
    {.label = Id(11271),
     .rendering = R::List,
     .field = FIELD(Triger, standOperation),
     .list = kStand,
     .shown = [](Scope s) { return On(Tr(s).availHandsFree); }},
    {.rendering = R::List,
     .field = FIELD(Triger, ifSwitchAtPowerOn),
     .list = kIfSwitch,
     .shown = IfSwitchShown,
     .labelHook = IfSwitchLabel},
    {.label = Id(11569),
     .rendering = R::List,
     .field = FIELD(Triger, autoSensePowerSave),
     .list = kPowerSave,
     .shown = [](Scope s) { return On(Tr(s).availAutopowlevel); }},
    {.label = Id(ids::a::kPresentationMode),
     .rendering = R::List,
     .field = FIELD(Triger, presentation),
     .list = kPresentation,
     .shown = [](Scope s) { return On(Tr(s).availPrsntmode) && s.flags.additionalPages; }},
};

// Magic key: its function and the two codes it switches between.
constexpr TextRef kMagicModes[] = {Id(10285), Id(10287), Id(10524), Id(10492), Id(10491),
                                   Id(10592), Id(10755), Id(10286), Id(11254)};
bool MagicOn(Scope s) { return On(s.cur.Magickey.availMagicKeycontorl); }
std::string ReadCode(Scope s, int value) {
  // One code type stands for the whole UPC/EAN group on models with this key. Every other value,
  // and this one without the key, takes the family's own name.
  if (value == kUpcaEan13 && On(s.cur.FamilyA.availMagicReadcodeupcean)) return "UPC/EAN";
  return std::string(CodeTypeName(s.family, value));
}
// The filter the key switches to: size, a blank and kind; an unknown kind
// leaves the value empty, an unknown size reads as the smallest.
std::string MagicPreProcessing(Scope s, int) {
  static constexpr TextRef kKinds[] = {Id(11339), Id(11434), Id(11435)};
  static constexpr TextRef kSizes[] = {Id(11378), Id(11379), Id(11380)};
  // The kind is looked up first because it alone decides whether there is a value. Kind 0 with
  // size 2 gives text 11380, a blank and 11339; kind 0 with size 9 gives 11378 and 11339.
  const std::string kind = ListText(kKinds, s.cur.PreProcess.filterType);
  if (kind.empty()) return kind;
  const std::string size = ListText(kSizes, s.cur.PreProcess.size);
  return (size.empty() ? TextOf(kSizes[0]) : size) + " " + kind;
}
// The characters the key sends; specific characters by their current names
// in the current record only.
std::string MagicChars(Scope s, const SETTINGS& r, bool rename) {
  // A local copy: the renaming below writes into the cells, and the record is const. The length
  // comes from the record's own array, so the copy stays in bounds if that array is resized.
  std::array<CHAR_CELL, std::size(MagickeyValues{}.chars)> cells;
  std::copy(std::begin(r.Magickey.chars), std::end(r.Magickey.chars), cells.begin());
  // The mark hook formats the reference with rename off, so its characters keep the names stored
  // there. A name that differs between the two texts therefore marks the row.
  if (rename) UpdateSpecificCharCellTexts(s.family, r, cells.data(), cells.size());
  return FormatCharCells(s.family, r, cells.data(), cells.size());
}

// The mode selects what follows it: 3 lists the two codes, 6 the sensitivity, 7 the characters and
// 8 the filter. The code rows and the filter row test the mode without MagicOn, so the stored mode
// alone can bring them up.
const ReportRow kMagicRows[] = {
    {.label = Id(10284),
     .rendering = R::List,
     .field = FIELD(Magickey, mode),
     .list = kMagicModes,
     .shown = MagicOn},
    {.rendering = R::Hook,
     .field = FIELD(Magickey, readCode1),
     .hook = ReadCode,
     .shown = [](Scope s) { return s.cur.Magickey.mode == 3; },
     .labelHook = [](Scope) { return TextOf(Id(10536)) + "1"; }},
    {.rendering = R::Hook,
     .field = FIELD(Magickey, readCode2),
     .hook = ReadCode,
     .shown = [](Scope s) { return s.cur.Magickey.mode == 3; },
     .labelHook = [](Scope) { return TextOf(Id(10536)) + "2"; }},
    {.label = Id(11256),
     .rendering = R::Hook,
     .hook = MagicPreProcessing,
     .shown = [](Scope s) { return s.cur.ImageProcess.select == 1 && s.cur.Magickey.mode == 8; },
     .markHook =
         [](Scope s) {
           // The value is made of two fields, so the row names no field and compares for itself.
           // The kind goes first and the size counts only if the kinds agree: kind 0 on both sides
           // with sizes 1 and 2 is marked through the size.
           const auto& c = s.cur.PreProcess;
           const auto& r = s.ref.PreProcess;
           return c.filterType != r.filterType ? MarkIfChanged(c.filterType, r.filterType)
                                               : MarkIfChanged(c.size, r.size);
         }},
    {.label = Id(10054),
     .rendering = R::Hook,
     .hook = [](Scope s, int) { return MagicChars(s, s.cur, true); },
     .shown = [](Scope s) { return MagicOn(s) && s.cur.Magickey.mode == 7; },
     .markHook =
         [](Scope s) {
           // Compares the formatted texts rather than the cells, because the text is what the
           // reader of the report sees change.
           return MarkIfTextChanged(MagicChars(s, s.cur, true), MagicChars(s, s.ref, false));
         }},
    {.label = Id(10259),
     .rendering = R::List,
     .field = FIELD(Triger, sensitivity),
     .list = kSensitivity,
     .shown =
         [](Scope s) {
           // Shows the same field as the trigger group's sensitivity row, under different
           // conditions, so one report can list it twice.
           return MagicOn(s) && On(s.cur.Magickey.availMagicAutosensechmode) &&
                  s.cur.Magickey.mode == 6;
         }},
};

// Beeper, LEDs, vibrator and marker, each by its own key.
const auto& Blv(Scope s) { return s.cur.Blv; }
std::string Tone(Scope s, int value) {
  // Under the rule value 0 is 11071 and 1 is 11069, and 11070 is not offered; otherwise 0, 1 and 2
  // are 11069, 11070 and 11071. The same stored 0 thus names opposite ends of the list.
  static constexpr TextRef kReversed[] = {Id(11071), Id(11069)};
  static constexpr TextRef kOthers[] = {Id(11069), Id(11070), Id(11071)};
  // The two arrays differ in length, so the conditional needs the explicit span to give both
  // branches one type.
  return ListText(
      s.flags.RuleIn(a_rule::kReportToneLowFirst) ? std::span<const TextRef>(kReversed) : kOthers,
      value);
}
std::string IndicatorLabel(Scope s) {
  // modelRules may be null. The default 10299 is given twice, once for a series without an entry
  // and once for no rules at all; change both together.
  const int id = s.flags.modelRules ? s.flags.modelRules->Number(a_rule::kReportIndicatorLabel,
                                                                 s.flags.seriesName, 10299)
                                    : 10299;
  return TextOf(Id(id));
}
constexpr TextRef kBeeper[] = {Id(10301), Id(10302)};
constexpr TextRef kVolume[] = {Id(10305), Id(10306), Id(10307)};
constexpr TextRef kBeepTime[] = {Id(11207), Id(11206), Id(11208)};
constexpr TextRef kPattern[] = {Id(11442), Id(11443)};
constexpr TextRef kSources[] = {
    Id(ids::a::kBuzzerSource), Id(11597), Id(11598), Id(11599), Id(11600), Id(11601)};
constexpr TextRef kLed[] = {Id(10308), Id(10309)};
constexpr TextRef kVibrator[] = {Id(10310), Id(10311), Id(10312)};
constexpr TextRef kMarker[] = {Id(10494), Id(10495), Id(10496)};

// A label hook receives only the scope, so the number is a template argument. AudioLabel<3> gives
// text 11596, "3" and text 11619 without blanks between them.
template <int N>
std::string AudioLabel(Scope) {
  return TextOf(Id(11596)) + std::to_string(N) + TextOf(Id(11619));
}
// The five rows built from this share one key and so appear together. N must match the
// soundSetting field passed in, as nothing ties the two.
template <int N>
constexpr ReportRow AudioRow(FieldRef field) {
  return ReportRow{.field = field,
                   .shown = [](Scope s) { return On(s.cur.Blv.availSoundVolume); },
                   .labelHook = AudioLabel<N>};
}

// Label 11441 stands on two rows, one for scanCompleteSound and one for audioData, each under its
// own key. The beep time row needs scanCompleteSound to be 0 and does not ask whether the pattern
// row is shown.
const ReportRow kBeeperRows[] = {
    {.label = Id(10296),
     .rendering = R::List,
     .field = FIELD(Blv, buzzer),
     .list = kBeeper,
     .shown = [](Scope s) { return On(Blv(s).availBeeper); }},
    {.label = Id(10298),
     .rendering = R::List,
     .field = FIELD(Blv, volume),
     .list = kVolume,
     .shown = [](Scope s) { return On(Blv(s).availVolume); }},
    {.label = Id(11068),
     .rendering = R::Hook,
     .field = FIELD(Blv, tone),
     .hook = Tone,
     .shown = [](Scope s) { return On(Blv(s).availFrequency); }},
    {.label = Id(11094),
     .rendering = R::List,
     .field = FIELD(Blv, beepTime),
     .list = kBeepTime,
     .shown = [](Scope s) { return On(Blv(s).availTime) && Blv(s).scanCompleteSound == 0; }},
    {.label = Id(11275),
     .rendering = R::List,
     .field = FIELD(Blv, powerOnSound),
     .list = kOffOn34,
     .shown = [](Scope s) { return On(Blv(s).availStartBl); }},
    {.label = Id(11441),
     .rendering = R::List,
     .field = FIELD(Blv, scanCompleteSound),
     .list = kPattern,
     .shown = [](Scope s) { return On(Blv(s).availPattern); }},
    {.label = Id(11441),
     .rendering = R::List,
     .field = FIELD(Blv, audioData),
     .list = kSources,
     .shown = [](Scope s) { return On(Blv(s).availSoundPattern); }},
    AudioRow<1>(FIELD(Blv, soundSetting1)),
    AudioRow<2>(FIELD(Blv, soundSetting2)),
    AudioRow<3>(FIELD(Blv, soundSetting3)),
    AudioRow<4>(FIELD(Blv, soundSetting4)),
    AudioRow<5>(FIELD(Blv, soundSetting5)),
    {.rendering = R::List,
     .field = FIELD(Blv, led),
     .list = kLed,
     .shown = [](Scope s) { return On(Blv(s).availLedDisp); },
     .labelHook = IndicatorLabel},
    {.label = Id(10300),
     .rendering = R::List,
     .field = FIELD(Blv, vibrator),
     .list = kVibrator,
     .shown = [](Scope s) { return On(Blv(s).availVibrator); }},
    {.label = Id(10493),
     .rendering = R::List,
     .field = FIELD(Blv, marker),
     .list = kMarker,
     .shown = [](Scope s) { return On(Blv(s).availMarker); }},
};

// Illumination: the LED, eco mode, then dome and ring lighting while lit.
std::string IlluminationLed(Scope s, int value) {
  // availType2 changes the wording of all three values, while the stored numbers stay the same.
  static constexpr TextRef kType2[] = {Id(11703), Id(11698), Id(11699)};
  static constexpr TextRef kOthers[] = {Id(11076), Id(11077), Id(11078)};
  return ListText(On(s.cur.Light.availType2) ? std::span<const TextRef>(kType2) : kOthers, value);
}
// 10 is the one value that gives text 10394; 0, 1 and everything else give 10393.
std::string EcoMode(Scope, int value) { return TextOf(Id(value == 10 ? 10394 : 10393)); }
bool LightOn(Scope s) { return On(s.cur.Light.availMode); }
// Any LED value but 0 counts. ReportScanModeWith uses this to drop the dome and ring sections,
// headings included, while the illumination is off.
bool Lit(Scope s) { return s.cur.ExpsrCtrlA.led != 0; }
const ReportRow kIlluminationRows[] = {
    {.label = Id(10630),
     .rendering = R::Hook,
     .field = FIELD(ExpsrCtrlA, led),
     .hook = IlluminationLed,
     .shown = LightOn},
    {.label = Id(11727),
     .rendering = R::Hook,
     .field = FIELD(Option, ecoMode),
     .hook = EcoMode,
     .shown = [](Scope s) { return LightOn(s) && On(s.cur.Light.availEcoMode); }},
};
const ReportRow kDomeRows[] = {
    {Id(11523), R::List, FIELD(ProLight, dome), {}, kOffOn34},
};
const ReportRow kRingRows[] = {
    {Id(11526), R::List, FIELD(ProLight, ringLow), {}, kOffOn34},
    {Id(11527), R::List, FIELD(ProLight, ringHigh), {}, kOffOn34},
    {Id(11528), R::List, FIELD(ProLight, ringRight), {}, kOffOn34},
    {Id(11529), R::List, FIELD(ProLight, ringLeft), {}, kOffOn34},
};

// LED lighting.
constexpr TextRef kLighting[] = {Id(11335), Id(11351), Id(11352), Id(11353), Id(11354)};
// Two is the least width, not a limit: 7 gives "07" and 123 gives "123". The buffer holds the
// longest 32-bit int, sign included.
std::string TwoDigits(Scope, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}
// These rows carry no condition on the model. ReportScanModeWith tests availRead before listing
// them.
const ReportRow kLightingRows[] = {
    {Id(11072), R::List, FIELD(LightLED, mode), {}, kLighting},
    {.label = Id(11355),
     .rendering = R::Hook,
     .field = FIELD(LightLED, lightingTime),
     .hook = TwoDigits},
};

// Output terminals.
constexpr TextRef kReady[] = {Id(11359), Id(11360), Id(11361)};
constexpr TextRef kSht[] = {Id(11363), Id(11364)};
// As with the lighting rows, the condition lies with the caller.
const ReportRow kTerminalRows[] = {
    {Id(11356), R::List, FIELD(OutTerminal, okSignal), {}, kOffOn34},
    {Id(11357), R::List, FIELD(OutTerminal, failSignal), {}, kOffOn34},
    {Id(11358), R::List, FIELD(OutTerminal, readyTerminal), {}, kReady},
    {Id(11362), R::List, FIELD(OutTerminal, shtTerminal), {}, kSht},
    {Id(11366), R::Number, FIELD(OutTerminal, outputTime)},
    {Id(11367), R::Number, FIELD(OutTerminal, outputDelay)},
};

// Each group heading closed by its check before the next.
struct Groups : HeadingGroups {
  // This overload hides the base's text version, so the call has to name the base to reach it.
  void Heading(int id) { HeadingGroups::Heading(TextOf(Id(id))); }
};

}  // namespace

// The span stays valid for the whole run, as the table has static storage.
std::span<const ReportRow> TriggerRowsA() { return kTriggerRows; }

int ReportScanMode(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y) {
  return ReportScanModeWith(kTriggerRows, report, cur, ref, context, x, y);
}

// Writes the seven groups in a fixed order with the trigger rows supplied by the caller. Early
// groups test only the heading here, since their rows carry their own conditions.
int ReportScanModeWith(std::span<const ReportRow> triggerRows, SettingsReport& report,
                       const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                       int y) {
  const ReportScope s = report.ScopeOf(cur, ref);
  // The inner braces fill the HeadingGroups base. From here the running position lives in g, and
  // the parameter y is no longer current.
  Groups g{{report, cur, ref, context, x, y}};
  if (ReadModeOn(s)) g.Heading(11323);
  g.Rows(kScanModeRows);
  g.Check();

  // The heading's text can be replaced by a model rule. 10255 serves both a series without an
  // entry and a missing rule set.
  if (On(cur.Triger.availMode))
    g.Heading(s.flags.modelRules
                  ? s.flags.modelRules->Number(a_rule::kTriggerHeading, s.flags.seriesName, 10255)
                  : 10255);
  // Outside the heading's condition on purpose of the table: rows with other keys than availMode,
  // such as the full press, can still be listed.
  g.Rows(triggerRows);
  g.Check();

  if (MagicOn(s)) g.Heading(10283);
  g.Rows(kMagicRows);
  g.Check();

  if (On(cur.Blv.availRead)) {
    // Here the default is 0, which means no heading: without rules or an entry for the series, the
    // beeper rows follow under whatever heading came before.
    const int heading = s.flags.modelRules ? s.flags.modelRules->Number(a_rule::kBeeperHeading,
                                                                        s.flags.seriesName, 0)
                                           : 0;
    // The shared table's text of the WP heading takes the sound word; family
    // A names it under its own id.
    if (heading != 0) g.Heading(heading == 11074 ? ids::a::kBeeperLed : heading);
  }
  g.Rows(kBeeperRows);
  g.Check();

  if (LightOn(s)) g.Heading(11072);
  g.Rows(kIlluminationRows);
  // Dome and ring depend on their own keys and the LED value, not on LightOn. A single Check
  // follows the illumination rows and both of these parts.
  if (On(cur.ProLight.availDoomlight) && Lit(s)) {
    g.Heading(11523);
    g.Rows(kDomeRows);
  }
  if (On(cur.ProLight.availRinglight) && Lit(s)) {
    g.Heading(11521);
    g.Rows(kRingRows);
  }
  g.Check();

  // The rows stand inside the condition, unlike those of the groups above, because kLightingRows
  // has no conditions of its own. Moved out, they would be listed for every model.
  if (On(cur.LightLED.availRead)) {
    g.Heading(11324);
    g.Rows(kLightingRows);
  }
  g.Check();

  // The key comes from the OutPut block while the rows read OutTerminal, so both blocks matter to
  // this group.
  if (On(cur.OutPut.availRead)) {
    g.Heading(11325);
    g.Rows(kTerminalRows);
  }
  g.Check();
  // The position after the last line written, from which the caller carries on.
  return g.y;
}

}  // namespace tarnel
