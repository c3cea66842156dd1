// Data edit: the edit mode chooses the branch, and inside data extraction the
// extraction mode and the position kinds choose the items.
#include <algorithm>

#include "launch_data/text_routines.h"
#include "settings/core/record/char_cell_text.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/report_format_ids.h"
#include "settings/core/strings/report_listing_ids.h"
#include "settings/core/vocab/gs1_ai_table.h"
#include "settings/core/vocab/symbology_list.h"
#include "settings/report/category_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

// Each text carries its code because mode 2 has none here. Mode 5 in turn is missing from
// kOtherEditModes.
constexpr CodedText kEditModes[] = {
    {0, Id(ids::kFmNonEdit)},        {1, Id(ids::kFmExtractionMode)},
    {3, Id(ids::kFmDataConversion)}, {4, Id(ids::kFmAdfScriptMode)},
    {5, Id(ids::kFmBlockSorting)},
};
// Models outside a family's edit-mode rule.
constexpr CodedText kOtherEditModes[] = {
    {0, Id(ids::kFmNonEdit)}, {1, Id(ids::kFmExtractionMode)}, {2, Id(10466)},
    {3, Id(11047)},           {4, Id(ids::kFmAdfScriptMode)},
};
constexpr TextRef kOffOn[] = {Id(ids::kRepDisabledKb), Id(ids::kRepEnabledKb)};
constexpr TextRef kExtractionModes[] = {Id(ids::kFmStringExtraction), Id(ids::kFmBlockExtraction),
                                        Id(ids::kFmAiMode)};
// Indexed by extractType; value 2, zero suppress, is the one PositionsShown tests for.
constexpr TextRef kCutTypes[] = {Id(ids::kFmCutNormal), Id(ids::kFmZeroPadding),
                                 Id(ids::kFmZeroSuppress)};
// Value 1, counting from the last character, changes the sum in ExtractionDigits; value 2 is the
// only one that lists a start position.
constexpr TextRef kStartKinds[] = {Id(ids::kFmFirstChar), Id(ids::kFmLastCharStart),
                                   Id(ids::kFmSpecifiedPosition)};
// Values 1 and 2 decide whether endPosition is listed as a number of digits or as a position.
constexpr TextRef kEndKinds[] = {Id(ids::kFmLastCharEnd), Id(ids::kFmSpecifiedDigits),
                                 Id(ids::kFmSpecifiedPosition)};
constexpr TextRef kAiModes[] = {Id(ids::kFmAiSplit), Id(ids::kFmAiParenthesis)};
constexpr TextRef kDelimiters[] = {Id(ids::kFmDelimHeadTerm), Id(ids::kFmDelimComma),
                                   Id(ids::kFmDelimTab)};
constexpr TextRef kConversionOutputs[] = {Id(ids::kFmReplacedOnly), Id(ids::kFmReplacedAndCode),
                                          Id(ids::kFmStandardReplacement)};
// The stored count is two less than the number of blocks: 0 stands for two blocks, 3 for five. The
// loops of ReportDataEdit rely on this.
constexpr TextRef kBlockCounts[] = {Id(ids::kFmBlocks2), Id(ids::kFmBlocks3), Id(ids::kFmBlocks4),
                                    Id(ids::kFmBlocks5)};
// The empty text at index 0 lets a block number select its own text directly, and an order entry
// of 0 prints as blank.
constexpr TextRef kBlocks[] = {Lit(""),
                               Id(ids::kFmBlock1),
                               Id(ids::kFmBlock2),
                               Id(ids::kFmBlock3),
                               Id(ids::kFmBlock4),
                               Id(ids::kFmBlock5)};

std::string EditMode(Scope s, int value) {
  // A family without a rule uses kEditModes, and so does a model that meets the rule. Only a model
  // outside a rule that exists gets the other list.
  const std::string_view rule = s.variant.dataEditModesRule;
  return CodedTextOf(!rule.empty() && !s.flags.RuleIn(rule)
                         ? std::span<const CodedText>(kOtherEditModes)
                         : kEditModes,
                     value);
}

// The last type of the family's list is left out along with invalid values. In a family of ten
// types, 0 to 8 have a name, while 9, anything higher and negative values give an empty text.
std::string CodeType(Scope s, int value) {
  // The list without OCR.
  if (value < 0 || value >= CodeTypeCount(s.family) - 1) return {};
  return std::string(CodeTypeName(s.family, value));
}

const auto& Adf(Scope s) { return s.cur.Adf; }

// With zero suppress the extraction has no positions.
bool PositionsShown(Scope s) {
  // With key 0 the stored extraction type is ignored and positions are listed. With key 1 they are
  // listed unless the type is zero suppress, and with another key value they are not listed at
  // all.
  const uint8_t cutType = Adf(s).availCutType;
  return cutType == 0 || (cutType == 1 && Adf(s).extractType != 2);
}

// What the page took as the number of digits, whatever the start kind.
std::string ExtractionDigits(Scope s, int end) {
  // In 64 bits: any two stored positions give a number, never an overflow.
  const int64_t start = Adf(s).startPosition;
  // Both ends count, hence the 1: start 3 and end 7 are 5 digits. When the start is the last
  // character the 1 is left out and the same positions give 4.
  return std::to_string(int64_t{end} - start + (Adf(s).startMode == 1 ? 0 : 1));
}

// Takes the record itself rather than the scope, so that the row's markHook can format current and
// reference settings alike.
std::string BlockNumbers(const SETTINGS& r) {
  return launch::FormatIntList(r.Adf.extractBlockNumbers, 3);
}

// The cells are formatted with the settings they come from, so r and cells must belong to the same
// record; the callers pass cur with cur and ref with ref.
std::string CharCellsText(Scope s, const SETTINGS& r, const CHAR_CELL* cells) {
  return FormatCharCells(s.family, r, cells, 16);
}

#define FIELD TARNEL_REPORT_FIELD

// These shared rows must stay above the tables that copy their label, field or condition, as
// objects in one source file are initialised in the order of their definition.
const ReportRow kCodeTypeRow = {.label = Id(ids::kFmCodeType),
                                .rendering = R::Hook,
                                .field = FIELD(Adf, condCode),
                                .hook = CodeType};
// The empty braces leave the member between the field and the list at its default. Rows written
// without member names depend on the order in which ReportRow declares them.
const ReportRow kSendRegardlessRow = {
    Id(ids::kFmSendRegardless), R::List, FIELD(Adf, sendRegardless), {}, kOffOn};
// Used as it stands for conversion and block sorting. The extraction and mode 2 tables take the
// versioned row, which calls this row's condition and adds its own.
const ReportRow kStartStopRow = {.label = Id(ids::kFmIncludeStartStop),
                                 .rendering = R::List,
                                 .field = FIELD(Adf, includeStartStop),
                                 .list = kOffOn,
                                 .shown = [](Scope s) { return On(Adf(s).availIncludeStsp); },
                                 .printerLabelBytes = 45};

// Listed only while the edit has a version.
const ReportRow kVersionedStartStopRow = {
    .label = kStartStopRow.label,
    .rendering = R::List,
    .field = kStartStopRow.field,
    .list = kOffOn,
    .shown = [](Scope s) { return NonZero(Adf(s).availVer) && kStartStopRow.shown(s); },
    .printerLabelBytes = kStartStopRow.printerLabelBytes};

const ReportRow kEditModeRows[] = {
    {.label = Id(ids::kFmEditMode),
     .rendering = R::Hook,
     .field = FIELD(Adf, mode),
     .hook = EditMode},
};

// The code type is left out in AI mode, extraction mode 2. The extraction mode itself has no
// condition, so it is listed even when the edit has no version and the rows above it are hidden.
const ReportRow kExtractionRows[] = {
    {.label = kCodeTypeRow.label,
     .rendering = R::Hook,
     .field = kCodeTypeRow.field,
     .hook = CodeType,
     .shown = [](Scope s) { return NonZero(Adf(s).availVer) && Adf(s).extractMode != 2; }},
    {.label = kSendRegardlessRow.label,
     .rendering = R::List,
     .field = kSendRegardlessRow.field,
     .list = kOffOn,
     .shown = [](Scope s) { return NonZero(Adf(s).availVer); }},
    kVersionedStartStopRow,
    {Id(ids::kFmDataExtractionMode), R::List, FIELD(Adf, extractMode), {}, kExtractionModes},
};

bool StringExtraction(Scope s) { return Adf(s).extractMode == 0; }
// Shared by the position rows, so that they appear and vanish together; those that show a number
// also test the start or end mode.
bool Positions(Scope s) { return StringExtraction(s) && PositionsShown(s); }

// One table for all three extraction modes: the conditions pick the string rows for mode 0, the
// block numbers for mode 1 and the AI mode for 2. endPosition stands in two rows, but endMode can
// match only one of them. The block row has no field, so its markHook makes the comparison with
// the reference.
const ReportRow kStringRows[] = {
    {.label = Id(ids::kFmEditMode),
     .rendering = R::List,
     .field = FIELD(Adf, extractType),
     .list = kCutTypes,
     .shown = [](Scope s) { return StringExtraction(s) && On(Adf(s).availCutType); }},
    {.label = Id(ids::kFmStartPosition),
     .rendering = R::List,
     .field = FIELD(Adf, startMode),
     .list = kStartKinds,
     .shown = Positions},
    {.label = Id(ids::kFmExtractionStart),
     .rendering = R::Number,
     .field = FIELD(Adf, startPosition),
     .shown = [](Scope s) { return Positions(s) && Adf(s).startMode == 2; }},
    {.label = Id(ids::kFmEndPosition),
     .rendering = R::List,
     .field = FIELD(Adf, endMode),
     .list = kEndKinds,
     .shown = Positions},
    {.label = Id(ids::kFmExtractionDigit),
     .rendering = R::Hook,
     .field = FIELD(Adf, endPosition),
     .hook = ExtractionDigits,
     .shown = [](Scope s) { return Positions(s) && Adf(s).endMode == 1; }},
    {.label = Id(ids::kFmExtractionEnd),
     .rendering = R::Number,
     .field = FIELD(Adf, endPosition),
     .shown = [](Scope s) { return Positions(s) && Adf(s).endMode == 2; }},
    {.label = Id(ids::kFmExtractionBlock),
     .rendering = R::Hook,
     .hook = [](Scope s, int) { return BlockNumbers(s.cur); },
     .shown = [](Scope s) { return Adf(s).extractMode == 1; },
     .markHook =
         [](Scope s) { return MarkIfTextChanged(BlockNumbers(s.cur), BlockNumbers(s.ref)); }},
    {.label = Id(ids::kFmAiMode),
     .rendering = R::List,
     .field = FIELD(Adf, aiSeparateMode),
     .list = kAiModes,
     .shown = [](Scope s) { return Adf(s).extractMode == 2; }},
};

// On its own because it comes after the numbered AI items, which ReportDataEdit writes in a loop.
const ReportRow kDelimiterRows[] = {
    {Id(ids::kFmDelimiter), R::List, FIELD(Adf, aiDelimiter), {}, kDelimiters},
};

// The rows of edit mode 2. Both need the edit to have a version, so without one this mode adds
// nothing to the listing.
const ReportRow kDelimitedTextRows[] = {
    {.label = kCodeTypeRow.label,
     .rendering = R::Hook,
     .field = kCodeTypeRow.field,
     .hook = CodeType,
     .shown = [](Scope s) { return NonZero(Adf(s).availVer); }},
    kVersionedStartStopRow,
};

// The search and conversion characters are arrays, not single values, so each has a hook for its
// text and a markHook for the comparison instead of a field.
const ReportRow kConversionRows[] = {
    kCodeTypeRow,
    kStartStopRow,
    {.label = Id(ids::kFmSearchChars),
     .rendering = R::Hook,
     .hook = [](Scope s, int) { return CharCellsText(s, s.cur, s.cur.Adf.searchChars); },
     .markHook =
         [](Scope s) {
           // The formatted texts are compared, not the cells, so only a difference that would be
           // visible in the listing gets the mark.
           return MarkIfTextChanged(CharCellsText(s, s.cur, s.cur.Adf.searchChars),
                                    CharCellsText(s, s.ref, s.ref.Adf.searchChars));
         }},
    {.label = Id(ids::kFmConversionChars),
     .rendering = R::Hook,
     .hook = [](Scope s, int) { return CharCellsText(s, s.cur, s.cur.Adf.convertChars); },
     .markHook =
         [](Scope s) {
           return MarkIfTextChanged(CharCellsText(s, s.cur, s.cur.Adf.convertChars),
                                    CharCellsText(s, s.ref, s.ref.Adf.convertChars));
         }},
    {.label = Id(ids::kFmConversionOutput),
     .rendering = R::List,
     .field = FIELD(Adf, outputFormat),
     .list = kConversionOutputs,
     .shown = [](Scope s) { return On(Adf(s).availOutputMode); }},
};

// Uses the shared rows unchanged, so the code type is listed here whether or not the edit has a
// version.
const ReportRow kBlockSortingRows[] = {
    kCodeTypeRow,
    kSendRegardlessRow,
    kStartStopRow,
    {Id(ids::kFmBlockCount), R::List, FIELD(Adf, blockCount), {}, kBlockCounts},
};

}  // namespace

// Writes the heading and the edit mode, then the items of the current mode. The reference settings
// serve only for the change marks: if the modes differ, the items are still those of the current
// one. Modes 0 and 4 and unknown values end after the edit mode row.
int ReportDataEdit(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y) {
  y = report.ReportLine(LoadResString(10517), x, y, context);
  y = report.ReportRows(kEditModeRows, cur, ref, context, x, y);
  const AdfValues& c = cur.Adf;
  const AdfValues& r = ref.Adf;
  switch (c.mode) {
    case 1: {
      y = report.ReportRows(kExtractionRows, cur, ref, context, x, y);
      y = report.ReportRows(kStringRows, cur, ref, context, x, y);
      // The numbered items and the delimiter belong to AI mode with separation mode 0 only; other
      // extraction modes are complete with the rows already written.
      if (c.extractMode != 2 || c.aiSeparateMode != 0) break;
      Gs1AiTable table;
      // The number of filled rows depends on a model key, so a stored row must be checked against
      // this result and not against the size of the table.
      const int used = InitGs1AiTable(table, On(cur.Head.availAi7003));
      for (int n = 0; n < 3; ++n) {
        // An item that is switched off is passed over but keeps its number: with only the second
        // one on, the listing shows AI2 alone.
        if (c.aiEnabled[n] == 0) continue;
        const int row = c.aiCodes[n];
        // Switched on without a selection: the blank mark keeps the columns.
        const std::string mark = row == -1 ? MarkIfChanged(0, 0) : MarkIfChanged(row, r.aiCodes[n]);
        // A row of -1, or one beyond the filled part, gives an empty value instead of reading
        // outside the table. The item itself still appears.
        const std::string value = row >= 0 && row < used ? table[row].ai : std::string();
        if (report.SkipsItem(mark, context)) continue;
        y = report.ReportItem(mark + "AI" + std::to_string(n + 1), value, x, y, context);
      }
      y = report.ReportRows(kDelimiterRows, cur, ref, context, x, y);
      break;
    }
    case 2:
      y = report.ReportRows(kDelimitedTextRows, cur, ref, context, x, y);
      break;
    case 3:
      // A model without the key shows nothing more than the edit mode, even if mode 3 is stored.
      if (On(cur.Adf.availCharconv2))
        y = report.ReportRows(kConversionRows, cur, ref, context, x, y);
      break;
    case 5: {
      if (!On(cur.Adf.availSubstituteMode)) break;
      y = report.ReportRows(kBlockSortingRows, cur, ref, context, x, y);
      // A count the page never stores lists no numbered items.
      if (c.blockCount < 0 || c.blockCount > 3) break;
      const std::string positionLabel = LoadResString(ids::kFmSeparatePosition);
      // There is one separator position fewer than there are blocks. A stored count of 0, two
      // blocks, lists one position, and 3, five blocks, lists four.
      for (int n = 0; n <= c.blockCount; ++n) {
        const std::string mark = MarkIfChanged(c.blockPositions[n], r.blockPositions[n]);
        if (report.SkipsItem(mark, context)) continue;
        y = report.ReportItem(mark + positionLabel + std::to_string(n + 1),
                              std::to_string(c.blockPositions[n]), x, y, context);
      }
      const std::string orderLabel = LoadResString(ids::kFmOutputOrder);
      // One entry for each block, hence one more than the positions: count 0 lists two entries,
      // count 3 lists five. The check of blockCount above limits both loops.
      for (int n = 0; n <= c.blockCount + 1; ++n) {
        // The mark compares the stored block numbers, while the item prints their text from
        // kBlocks.
        const std::string mark = MarkIfChanged(c.outputOrder[n], r.outputOrder[n]);
        if (report.SkipsItem(mark, context)) continue;
        y = report.ReportItem(mark + orderLabel + std::to_string(n + 1),
                              ListText(kBlocks, c.outputOrder[n]), x, y, context);
      }
      break;
    }
    default:
      break;
  }
  return y;
}

}  // namespace tarnel
