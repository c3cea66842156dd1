// Family A's data output: one formatter for the eight categories of what the
// reader sends (output timing, prefix/suffix, header/terminator, code ID,
// scanner ID, multi-line format, GTIN, code information), each gated by the
// model. Each heading is closed by its "Not Changed." check before the next
// is written.
#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "settings/core/record/char_cell_text.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/report/category_formatters.h"
#include "settings/report/family_a/family_a_formatters.h"
#include "settings/report/heading_groups.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

#define FIELD TARNEL_REPORT_FIELD

// Specific characters take their current names in the current record only,
// so a name changed since the reference was taken shows as a change.
std::string UnscannedText(Scope s, const SETTINGS& r, bool rename) {
  std::array<CHAR_CELL, kUnscannedChars> cells;
  std::copy(std::begin(r.OutData.unscanned), std::end(r.OutData.unscanned), cells.begin());
  if (rename) UpdateSpecificCharCellTexts(s.family, r, cells.data(), kUnscannedChars);
  return FormatCharCells(s.family, r, cells.data(), kUnscannedChars);
}

constexpr TextRef kTimings[] = {Id(11369), Id(11370)};
constexpr TextRef kOffOn[] = {Id(10221), Id(10222)};

const ReportRow kOutputRows[] = {
    {Id(11368), R::List, FIELD(OutData, timing), {}, kTimings},
    {Id(11372), R::OnOff, FIELD(OutData, unscannedOn)},
    {.label = Id(11371),
     .rendering = R::Hook,
     .hook = [](Scope s, int) { return UnscannedText(s, s.cur, true); },
     .markHook =
         [](Scope s) {
           return MarkIfTextChanged(UnscannedText(s, s.cur, true), UnscannedText(s, s.ref, false));
         }},
};

const ReportRow kCodeInformationRows[] = {
    {.rendering = R::List,
     .field = FIELD(CodeInfo, rotationAngles),
     .list = kOffOn,
     .shown = [](Scope s) { return On(s.cur.CodeInfo.availCodeskew); },
     .labelHook = [](Scope s) { return LoadResString(s.variant.codeInformationIds[1]); }},
    {.rendering = R::List,
     .field = FIELD(DebuginfOut, codePosition),
     .list = kOffOn,
     .shown = [](Scope s) { return On(s.cur.CodeInfo.availCodepos); },
     .labelHook = [](Scope s) { return LoadResString(s.variant.codeInformationIds[2]); }},
};

// The keyboard side's header reads nothing for 10 and runs to 14; its
// terminator runs without a gap to 13.
constexpr TextRef kKeyboardHeaders[] = {Id(10145), Id(10186), Id(10187), Id(10188), Id(10189),
                                        Id(10190), Id(10191), Id(10192), Id(10193), Id(10194),
                                        Lit(""),   Id(10195), Id(10196), Id(10197), Id(10198)};
constexpr TextRef kKeyboardTerminators[] = {Id(10145), Id(10186), Id(10187), Id(10188), Id(10189),
                                            Id(10190), Id(10191), Id(10192), Id(10193), Id(10194),
                                            Id(10195), Id(10196), Id(10197), Id(10198)};

// The name of a side as its labels start (the name and a blank), "" for a
// side without a name, or none when the side is not listed.
struct Sides {
  std::optional<std::string> serial;
  std::optional<std::string> keyboard;
};

std::string Named(int id) { return LoadResString(id) + " "; }

Sides SidesOf(const SETTINGS& s, const ReportVariant& v) {
  const int type = s.Head.interfaceType;
  const bool usbKeyboard = type == 0 && On(s.Head.availKey);
  const bool sspHid = On(s.Serial.availBluetoothSspHid);
  Sides sides;
  if (v.dataOutputBothSides) {
    sides.serial = type == 2     ? Named(v.dataOutputSerialBluetoothName)
                   : usbKeyboard ? Named(10111)
                                 : std::string();
    if (type == 2) sides.keyboard = Named(v.dataOutputKeyboardBluetoothName);
    if (usbKeyboard) sides.keyboard = Named(10112);
    return sides;
  }
  const bool hid = type == 2 && sspHid && roles::InterfaceKind(s) != 0;
  if (!hid)
    sides.serial = usbKeyboard ? Named(10111)
                   : sspHid    ? Named(v.dataOutputSerialBluetoothName)
                               : std::string();
  if (usbKeyboard) sides.keyboard = Named(10112);
  if (hid) sides.keyboard = Named(v.dataOutputKeyboardBluetoothName);
  return sides;
}

using Run = HeadingGroups;

void HeaderTerminator(Run& run) {
  const Sides sides = SidesOf(run.cur, run.report.Variant());
  auto side = [&](const std::optional<std::string>& name, bool keyboard) {
    if (!name) return;
    for (bool terminator : {false, true})
      run.y = ReportFramingItem(run.report, run.cur, run.ref, run.context, run.x, run.y, keyboard,
                                terminator, *name,
                                terminator ? std::span<const TextRef>(kKeyboardTerminators)
                                           : std::span<const TextRef>(kKeyboardHeaders));
  };
  side(sides.serial, false);
  side(sides.keyboard, true);
}

}  // namespace

int ReportDataOutput(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                     ReportContext& context, int x, int y) {
  Run run{report, cur, ref, context, x, y};
  if (On(cur.OutData.availRead)) {
    run.Heading(LoadResString(11326));
    run.Rows(kOutputRows);
  }
  if (On(cur.Psfix.availPrefix) || On(cur.Psfix.availSuffix)) run.Headed(ReportPrefixSuffix);
  run.Check();
  if (On(cur.Markdig.availHeader) || On(cur.Markdig.availTerminator))
    run.Heading(LoadResString(11035));
  HeaderTerminator(run);
  run.Check();
  run.Headed(ReportCodeIdA);
  if (On(cur.ScannerId.availScanMode)) {
    run.Headed(ReportScannerId);
    run.Check();
  }
  if (On(cur.Fmtstacked.availStformat)) run.Heading(LoadResString(10757));
  run.Rows(MultiLineOutputRows());
  run.Check();
  if (On(cur.Gtin.availRead)) run.Heading(LoadResString(11087));
  run.Rows(GtinRows());
  run.Check();
  if (On(cur.CodeInfo.availMode) && report.Flags().additionalPages) {
    run.Heading(LoadResString(report.Variant().codeInformationIds[0]));
    run.Rows(kCodeInformationRows);
    run.Check();
  }
  return run.y;
}

}  // namespace tarnel
