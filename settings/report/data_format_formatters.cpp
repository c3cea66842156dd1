// Data verification read and the data-format categories: code information,
// multi-line output format, GTIN and scanner ID.
#include "settings/core/record/char_cell_text.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/link_ids.h"
#include "settings/core/strings/report_format_ids.h"
#include "settings/core/strings/report_listing_ids.h"
#include "settings/core/vocab/symbology_list.h"
#include "settings/report/category_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

// On/off pairs with their own ids: same English, other Japanese texts.
constexpr TextRef kOffOnKb[] = {Id(ids::kRepDisabledKb), Id(ids::kRepEnabledKb)};
constexpr TextRef kOffOnBuf[] = {Id(ids::kRepDisabledBuf), Id(ids::kRepEnabledBuf)};

// The position in the list is the stored Datacmp.mode: 0 regular read, 1 N-point, 2 two-point. The
// conditions of the rows below test these same numbers, so the order must not change.
constexpr TextRef kVerificationModes[] = {Id(ids::kFmRegularRead), Id(ids::kFmNPointRead),
                                          Id(ids::kFmTwoPointRead)};
// Datacmp.target selects the entry: 0 is string verification, which brings in the starting
// position and character count, and 1 is block verification, which brings in the block position.
constexpr TextRef kVerifiedData[] = {Id(ids::kFmStringVerification), Id(ids::kFmBlockVerification)};
constexpr TextRef kWhenOk[] = {Id(ids::kFmDisabledResult), Id(ids::kFmCodeData), Id(ids::kOk)};
constexpr TextRef kWhenNg[] = {Id(ids::kFmDisabledResult), Id(ids::kFmCodeData), Id(ids::kFmNg)};
// The combined form of the result setting, used where availNewResultTrans is zero. Where it is
// non-zero, kWhenOk and kWhenNg take its place as two separate rows, so the two forms do not
// appear together.
constexpr TextRef kMatchReports[] = {Id(ids::kFmDisabledResult), Id(ids::kFmResultOkData),
                                     Id(ids::kFmResultOkDataNg), Id(ids::kFmResultOkNg)};
constexpr TextRef kRanges[] = {Id(ids::kFmTypeAndData), Id(ids::kFmDataOnly)};
constexpr TextRef kStackedFormats[] = {Id(ids::kFmHeadTermFormat), Id(ids::kFmCommaFormat),
                                       Id(ids::kFmCodeIdMark)};
constexpr TextRef kStackedMethods[] = {Id(ids::kFmAllLines), Id(ids::kFmOneLineRead)};
// toEanType 0 means 14 digits, 1 means 13 digits and 2 prohibits the conversion. kToGtinTypes has
// the same shape but starts at 16 digits, so the same stored number reads differently in the two
// rows.
constexpr TextRef kToEanTypes[] = {Id(ids::kFm14Digits), Id(ids::kFm13Digits),
                                   Id(ids::kFmProhibited)};
constexpr TextRef kToGtinTypes[] = {Id(ids::kFm16Digits), Id(ids::kFm14Digits),
                                    Id(ids::kFmProhibited)};

// Reads the current record, not the reference one, so every condition and text built on it follows
// the settings being reported. Returning a reference avoids copying the whole member.
const auto& Dc(Scope s) { return s.cur.Datacmp; }
// Mode 0 is a regular read with nothing to verify; modes 1 and 2 both pass.
bool Verifying(Scope s) { return Dc(s).mode > 0; }
// A preset counts in mode 1 only. A presetOn value still stored while mode is 2 has no effect on
// the rows.
bool PresetOn(Scope s) { return Dc(s).mode == 1 && Dc(s).presetOn >= 1; }

// A family that names the modes by model: outside its rule, the modes are
// the scan-lock forms.
bool ScanLockModes(Scope s) {
  // The emptiness test comes first because a family without a rule keeps the ordinary mode names.
  // With a rule, the scan-lock names apply when the report flags do not satisfy it.
  return !s.variant.verificationModesRule.empty() &&
         !s.flags.RuleIn(s.variant.verificationModesRule);
}

// Both lists have three entries and share the first, so the mode number indexes either one. For
// mode 1 the text is kFmNPointRead in the ordinary list and 10346 in the scan-lock list.
std::string VerificationMode(Scope s, int value) {
  static constexpr TextRef kScanLockModes[] = {Id(ids::kFmRegularRead), Id(10346), Id(10347)};
  return ListText(ScanLockModes(s) ? std::span<const TextRef>(kScanLockModes) : kVerificationModes,
                  value);
}

// The 22-entry list (with OCR); outside it: empty.
std::string PresetCode(Scope s, int value) { return std::string(CodeTypeName(s.family, value)); }

// Takes the record as a parameter so that the Preset row's markHook can render the current and the
// reference preset in the same way, with the current family, and compare the two texts.
std::string PresetCells(Scope s, const SETTINGS& r) {
  return FormatCharCells(s.family, r, r.Datacmp.presetData, 99);
}

// A preset loaded from a file shows its path; a typed one its characters plain.
std::string Preset(Scope s, int) {
  // The reference keeps the array type, so sizeof gives the full capacity; a plain auto would
  // decay to a pointer and shorten the limit. strnlen then stops at the end of the array even if a
  // path fills it without a terminator.
  const auto& file = Dc(s).presetFile;
  const std::string_view path(file, strnlen(file, sizeof(file)));
  // The file path wins over the cells: presetData is shown only when the path is empty.
  if (!path.empty()) return UserText(path);
  return UserText(CharCellsToRawText(Dc(s).presetData, 99));
}

#define FIELD TARNEL_REPORT_FIELD

// Rows are listed in print order, each with its own condition. With mode 1, presetOn 1 and target
// 0, the preset code, preset and starting position pass, while the character count is hidden
// because PresetOn is true, and the block position because target is not 1.
const ReportRow kVerificationRows[] = {
    {.label = Id(ids::kFmMode),
     .rendering = R::Hook,
     .field = FIELD(Datacmp, mode),
     .hook = VerificationMode},
    {.label = Id(ids::kFmScanLock),
     .rendering = R::List,
     .field = FIELD(Datacmp, scanLock),
     .list = kOffOnBuf,
     .shown =
         [](Scope s) {
           // Tests only whether the family has a rule, not whether the flags satisfy it. A family
           // with a rule expresses scan lock through its mode names, so it does not get this
           // separate row.
           return Verifying(s) && On(s.cur.Datacmp.availScanLock) &&
                  s.variant.verificationModesRule.empty();
         }},
    {.label = Id(ids::kFmVerifiedData),
     .rendering = R::List,
     .field = FIELD(Datacmp, target),
     .list = kVerifiedData,
     .shown = Verifying},
    {.label = Id(ids::kFmPresetRegistration),
     .rendering = R::OnOff,
     .field = FIELD(Datacmp, presetOn),
     .shown = [](Scope s) { return Dc(s).mode == 1; }},
    {.label = Id(ids::kFmPresetCode),
     .rendering = R::Hook,
     .field = FIELD(Datacmp, presetCode),
     .hook = PresetCode,
     .shown = PresetOn},
    {.label = Id(ids::kFmPreset),
     .rendering = R::Hook,
     .hook = Preset,
     .shown = PresetOn,
     .markHook =
         [](Scope s) { return MarkIfTextChanged(PresetCells(s, s.cur), PresetCells(s, s.ref)); }},
    {.label = Id(ids::kFmStartingPosition),
     .rendering = R::Number,
     .field = FIELD(Datacmp, startPosition),
     .shown = [](Scope s) { return Verifying(s) && Dc(s).target == 0; }},
    {.label = Id(ids::kFmVerificationChars),
     .rendering = R::Number,
     .field = FIELD(Datacmp, charCount),
     .shown = [](Scope s) { return Verifying(s) && Dc(s).target == 0 && !PresetOn(s); }},
    {.label = Id(ids::kFmVerificationBlock),
     .rendering = R::Number,
     .field = FIELD(Datacmp, blockPosition),
     .shown = [](Scope s) { return Verifying(s) && Dc(s).target == 1; }},
    {.label = Id(ids::kFmWhenOk),
     .rendering = R::List,
     .field = FIELD(Datacmp, whenOk),
     .list = kWhenOk,
     .shown = [](Scope s) { return Verifying(s) && NonZero(Dc(s).availNewResultTrans); }},
    {.label = Id(ids::kFmWhenNg),
     .rendering = R::List,
     .field = FIELD(Datacmp, whenNg),
     .list = kWhenNg,
     .shown = [](Scope s) { return Verifying(s) && NonZero(Dc(s).availNewResultTrans); }},
    {.label = Id(ids::kFmMatchReport),
     .rendering = R::List,
     .field = FIELD(Datacmp, report),
     .list = kMatchReports,
     .shown = [](Scope s) { return Verifying(s) && !NonZero(Dc(s).availNewResultTrans); }},
    {.label = Id(ids::kFmRetry),
     .rendering = R::List,
     .field = FIELD(Datacmp, retryAfterFail),
     .list = kOffOnKb,
     .shown = [](Scope s) { return Dc(s).mode == 2 && NonZero(Dc(s).availRetry); }},
    {.label = Id(ids::kFmVerificationRange),
     .rendering = R::List,
     .field = FIELD(Datacmp, range),
     .list = kRanges,
     .shown =
         [](Scope s) {
           // Two-point reading qualifies regardless of presetOn; N-point reading qualifies only
           // without a preset. Mode 1 with presetOn 1 therefore hides the range, and mode 2 with
           // presetOn 1 can still show it.
           const bool applies = Dc(s).mode == 2 || (Dc(s).mode == 1 && Dc(s).presetOn == 0);
           return applies && NonZero(Dc(s).availTarget);
         }},
};

// The record keeps the rotation angle output only; the coordinates item has
// no value of its own to list.
const ReportRow kCodeInfoRows[] = {
    {.label = Id(ids::kFmQrRotation),
     .rendering = R::List,
     .field = FIELD(CodeInfo, rotationAngles),
     .list = kOffOnKb,
     .shown = [](Scope s) { return On(s.cur.CodeInfo.availCodeskew); }},
};

const ReportRow kMultiLineOutputRows[] = {
    {.label = Id(ids::kFmOutputFormat),
     .rendering = R::List,
     .field = FIELD(Fmtstacked, outputFormat),
     .list = kStackedFormats,
     .shown = [](Scope s) { return On(s.cur.Fmtstacked.availStformat); }},
    {.label = Id(ids::kFmOutputMethod),
     .rendering = R::List,
     .field = FIELD(Fmtstacked, lineCondition),
     .list = kStackedMethods,
     .shown = [](Scope s) { return NonZero(s.cur.Fmtstacked.availStmethod); }},
    {.label = Id(ids::kFmCheckOrder),
     .rendering = R::List,
     .field = FIELD(Fmtstacked, checkOrder),
     .list = kOffOnKb,
     .shown = [](Scope s) { return NonZero(s.cur.Fmtstacked.availStchkorder); }},
};

// Gates the digit-count and PI rows: they need conversion switched on as well as their own
// availability flag, so with convert at 0 only the conversion row itself can appear.
bool Converting(Scope s) { return s.cur.Gtin.convert == 1; }

const ReportRow kGtinRows[] = {
    {.label = Id(ids::kFmGtinConversion),
     .rendering = R::List,
     .field = FIELD(Gtin, convert),
     .list = kOffOnKb,
     .shown = [](Scope s) { return On(s.cur.Gtin.availRead); }},
    {.label = Id(ids::kFmGtinToEan),
     .rendering = R::List,
     .field = FIELD(Gtin, toEanType),
     .list = kToEanTypes,
     .shown = [](Scope s) { return Converting(s) && NonZero(s.cur.Gtin.availChange0); }},
    {.label = Id(ids::kFmEanToGtin),
     .rendering = R::List,
     .field = FIELD(Gtin, toGtinType),
     .list = kToGtinTypes,
     .shown = [](Scope s) { return Converting(s) && NonZero(s.cur.Gtin.availChange1); }},
    {.label = Id(ids::kFmPiAdded),
     .rendering = R::Number,
     .field = FIELD(Gtin, piAdded),
     .shown = [](Scope s) { return Converting(s) && NonZero(s.cur.Gtin.availPi); }},
};

const ReportRow kScannerIdRows[] = {
    {.label = Id(ids::kFmScannerIdOutput),
     .rendering = R::List,
     .field = FIELD(ScannerId, scanMode),
     .list = kOffOnKb,
     .shown = [](Scope s) { return On(s.cur.ScannerId.availScanMode); }},
};

}  // namespace

// The table has static storage, so the returned span stays valid. A caller using it directly
// bypasses the availability check in ReportMultiLineOutput, which is why the output format row
// repeats that check itself.
std::span<const ReportRow> MultiLineOutputRows() { return kMultiLineOutputRows; }
std::span<const ReportRow> GtinRows() { return kGtinRows; }

int ReportDataVerification(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                           ReportContext& context, int x, int y) {
  // The heading's returned y is where the rows start, and the y returned by the rows goes back to
  // the caller for whatever follows. The heading must therefore be written first.
  y = report.ReportLine(LoadResString(10133), x, y, context);
  return report.ReportRows(kVerificationRows, cur, ref, context, x, y);
}

int ReportCodeInformation(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                          ReportContext& context, int x, int y) {
  y = report.ReportLine(LoadResString(11835), x, y, context);
  return report.ReportRows(kCodeInfoRows, cur, ref, context, x, y);
}

int ReportMultiLineOutput(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                          ReportContext& context, int x, int y) {
  // Returning y unchanged leaves no heading and no gap when the model lacks this category.
  if (!On(cur.Fmtstacked.availStformat)) return y;
  y = report.ReportLine(LoadResString(10757), x, y, context);
  return report.ReportRows(kMultiLineOutputRows, cur, ref, context, x, y);
}

int ReportGtin(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
               ReportContext& context, int x, int y) {
  // Same flag as the conversion row, so a model without GTIN reading gets neither heading nor
  // rows.
  if (!On(cur.Gtin.availRead)) return y;
  y = report.ReportLine(LoadResString(11087), x, y, context);
  return report.ReportRows(kGtinRows, cur, ref, context, x, y);
}

int ReportScannerId(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                    ReportContext& context, int x, int y) {
  // The only row of this category tests the same flag, so heading and row appear or disappear
  // together.
  if (!On(cur.ScannerId.availScanMode)) return y;
  y = report.ReportLine(LoadResString(ids::kFmScannerId), x, y, context);
  return report.ReportRows(kScannerIdRows, cur, ref, context, x, y);
}

}  // namespace tarnel
