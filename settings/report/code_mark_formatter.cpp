// Code ID mark, number of digits and BCC, with the user's own mark per code
// type.
#include <algorithm>

#include "settings/core/record/char_cell_text.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/report_format_ids.h"
#include "settings/core/vocab/code_mark_types.h"
#include "settings/report/category_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

constexpr TextRef kSendMark[] = {Id(ids::kFmDisabledMark), Id(ids::kFmEnabledMark)};
constexpr TextRef kPositions[] = {Id(ids::kFmBeforePrefix), Id(ids::kFmAfterPrefix)};
// markType selects the text by position. The last one, value 4, is the user-defined type that
// ReportCodeMark tests for before it lists the user marks, so a change of order here must be
// matched there.
constexpr TextRef kMarkTypes[] = {Id(ids::kFmType1), Id(ids::kFmType2), Id(ids::kFmType3),
                                  Id(ids::kFmType4), Id(ids::kFmUserDefined)};
// Used for both the number of digits and the BCC. Its first text is the same as that of kDigits24,
// so value 0 reads alike whichever list a model gets.
constexpr TextRef kDigitsOnOff[] = {Id(ids::kFmDisabledDigits), Id(ids::kFmEnabledMark)};
// For models with the four-digit choice. Value 2 has a text only in this list.
constexpr TextRef kDigits24[] = {Id(ids::kFmDisabledDigits), Id(ids::kFmTwoDigits),
                                 Id(ids::kFmFourDigits)};
constexpr TextRef kAddonModes[] = {Id(ids::kFmCoupling), Id(ids::kFmSeparate)};

#define FIELD TARNEL_REPORT_FIELD

// Each row depends on its own model key in the current settings, so either can appear without the
// other.
const ReportRow kLeadRows[] = {
    {.label = Id(ids::kFmMarkTrans),
     .rendering = R::List,
     .field = FIELD(Markdig, markSend),
     .list = kSendMark,
     .shown = [](Scope s) { return On(s.cur.Markdig.availTransmission); }},
    {.label = Id(ids::kFmMarkPosition),
     .rendering = R::List,
     .field = FIELD(Markdig, markPosition),
     .list = kPositions,
     .shown = [](Scope s) { return On(s.cur.Markdig.availPosition); }},
};

// Apart from the lead rows because the user marks must come directly after it. CodeMarkLeadRows
// does not include it, so a caller of that function has to list the mark type itself.
const ReportRow kTypeRows[] = {
    {.label = Id(ids::kFmMarkType),
     .rendering = R::List,
     .field = FIELD(Markdig, markType),
     .list = kMarkTypes,
     .shown = [](Scope s) { return On(s.cur.Markdig.availType); }},
};

// The items after the user marks. The first needs a hook because its list of texts depends on the
// model and a row can name only one fixed list.
const ReportRow kTailRows[] = {
    {.label = Id(ids::kFmDigitsTrans),
     .rendering = R::Hook,
     .field = FIELD(Markdig, digitsSend),
     .hook =
         [](Scope s, int value) {
           // The two arrays have different sizes and so different types. Turning one into a span
           // gives the conditional expression a common type, to which the other converts.
           return ListText(
               On(s.cur.Markdig.availDigits4) ? std::span<const TextRef>(kDigits24) : kDigitsOnOff,
               value);
         },
     .shown = [](Scope s) { return On(s.cur.Markdig.availDigitsTrans); }},
    {.label = Id(ids::kFmAddonOutputMode),
     .rendering = R::List,
     .field = FIELD(Markdig, outputMode),
     .list = kAddonModes,
     .shown = [](Scope s) { return On(s.cur.Markdig.availUpceanAddonCode); }},
    {.label = Id(ids::kFmBccTrans),
     .rendering = R::List,
     .field = FIELD(Markdig, bccSend),
     .list = kDigitsOnOff,
     .shown = [](Scope s) { return On(s.cur.Markdig.availBccTrans); }},
};

// The listed code types, in the row order of the mark table, each with the
// model key it needs (none: listed whenever the list is); the rows after
// them (ISBT 128) are never listed.
constexpr CodeMarkSlot kSlotsD[] = {
    {ids::kFmUpcA},
    {ids::kFmUpcE},
    {ids::kFmEan13},
    {ids::kFmEan8},
    {ids::kFmUpcA2},
    {ids::kFmUpcA5},
    {ids::kFmUpcE2},
    {ids::kFmUpcE5},
    {ids::kFmEan13_2},
    {ids::kFmEan13_5},
    {ids::kFmEan8_2},
    {ids::kFmEan8_5},
    {ids::kFmUpcAddon2Separate},
    {ids::kFmUpcAddon5Separate},
    {ids::kFmEanAddon2Separate},
    {ids::kFmEanAddon5Separate},
    {ids::kFmStfShort, [](const SETTINGS& s) { return On(s.Standard.availRead); }},
    {ids::kFmStfNormal, [](const SETTINGS& s) { return On(s.Standard.availRead); }},
    {10015},  // Interleaved 2 of 5
    {10016},  // Code 39
    {ids::kFmCode39Ascii, [](const SETTINGS& s) { return On(s.Head.availCode39ascii); }},
    {ids::kFmCode32, [](const SETTINGS& s) { return On(s.Head.availCode32); }},
    {10018},  // Codabar
    {10019},  // Code 93
    {10020},  // Code 128
    {11651},  // GS1-128
    {ids::kFmGs1DataBar},
    {ids::kFmDataBarComp},
    {ids::kFmGs1_128Comp},
    {ids::kFmEan13Comp},
    {ids::kFmEan13A2Comp},
    {ids::kFmEan13A5Comp},
    {ids::kFmEan8Comp},
    {ids::kFmEan8A2Comp},
    {ids::kFmEan8A5Comp},
    {ids::kFmUpcAComp},
    {ids::kFmUpcAA2Comp},
    {ids::kFmUpcAA5Comp},
    {ids::kFmUpcEComp},
    {ids::kFmUpcEA2Comp},
    {ids::kFmUpcEA5Comp},
    {ids::kFmQrCode},
    {ids::kFmMicroQr},
    {ids::kFmQrAppendUnedited},
    {ids::kFmQrAppendEdited},
    {ids::kFmVeqa, [](const SETTINGS& s) { return On(s.QrCode.availReadVeqa); }},
    {ids::kFmPdf417},
    {ids::kFmMicroPdf417},
    {ids::kFmDmSquare},
    {ids::kFmDmRect},
    {10510},  // MaxiCode
    {ids::kFmOlvSquare, [](const SETTINGS& s) { return On(s.oLV.availSquareRead); }},
    {ids::kFmOlvRect, [](const SETTINGS& s) { return On(s.oLV.availRectRead); }},
    {ids::kFmOlvUnedited, [](const SETTINGS& s) { return On(s.oLV.availOlvEdit); }},
    {ids::kFmOlvEdited, [](const SETTINGS& s) { return On(s.oLV.availOlvEdit); }},
    {11548, [](const SETTINGS& s) { return On(s.Aztec.availFullRead); }},   // Aztec
    {10745, [](const SETTINGS& s) { return On(s.Head.availOcr); }},         // OCR
    {11876, [](const SETTINGS& s) { return On(s.TessikCode.availRead); }},  // Tessik
};

// Each cell alone: an end code in the first cell does not hide the next.
std::string CodeMarkText(const FamilyProfile& family, const SETTINGS& s, int row) {
  // An empty text is also the answer for a row outside the table, so current and reference
  // settings then compare as equal.
  std::string text;
  // Keeps the cell index below inside codeMarks, whatever first row and slot list the caller
  // passes.
  if (row < 0 || row >= kCodeMarkTypes) return text;
  // The marks lie in one flat array, four cells to a row: row 2 is cells 8 to 11.
  for (int i = 0; i < 4; ++i)
    text += FormatCharCellsBlankSpace(family, s, &s.Markdig.codeMarks[row * 4 + i], 1);
  return text;
}

}  // namespace

// These spans view constant tables with static storage, so callers may keep them.
std::span<const ReportRow> CodeMarkLeadRows() { return kLeadRows; }
std::span<const ReportRow> CodeMarkTailRows() { return kTailRows; }
std::span<const CodeMarkSlot> CodeMarkSlotsD() {
  // The list is cut to the number of types in CodeMarkTypesD. The minimum is needed because
  // first() must not be asked for more elements than the span has.
  return std::span(kSlotsD).first(std::min(std::size(kSlotsD), CodeMarkTypesD().size()));
}

// Lists one item for each slot that applies. slots[0] belongs to row firstRow of the mark table
// and the others follow in step, which lets a caller list a different part of the table with its
// own slots.
int ReportUserCodeMarks(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y, std::span<const CodeMarkSlot> slots,
                        int firstRow) {
  for (size_t i = 0; i < slots.size(); ++i) {
    // The row comes from the slot's place in the list, and skipped slots count too. A slot added
    // or removed in the middle would therefore put every later label beside another type's mark.
    // With firstRow 0, Interleaved 2 of 5 is slot 18 and reads cells 72 to 75.
    const int row = firstRow + static_cast<int>(i);
    // A slot without a condition is listed; the others ask the current settings, never the
    // reference.
    if (slots[i].shown && !slots[i].shown(cur)) continue;
    // Both marks are turned into text, each with its own settings, and the texts are compared.
    // Cells that differ but print the same do not count as a change.
    const std::string text = CodeMarkText(report.Family(), cur, row);
    const std::string mark = MarkIfTextChanged(text, CodeMarkText(report.Family(), ref, row));
    // Asked before the item is written, so a skipped one leaves y where it was and makes no gap.
    if (report.SkipsItem(mark, context)) continue;
    y = report.ReportItem(mark + LoadResString(slots[i].label), text, x, y, context);
  }
  return y;
}

// The order of the calls is the order on the page, each starting at the y the one before returned.
// The user marks need both the model key and mark type 4; without them the tail rows follow the
// type directly.
int ReportCodeMark(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y) {
  y = report.ReportLine(LoadResString(11040), x, y, context);
  y = report.ReportRows(kLeadRows, cur, ref, context, x, y);
  y = report.ReportRows(kTypeRows, cur, ref, context, x, y);
  // The user marks follow the current type only; a changed type shows on its line.
  if (On(cur.Markdig.availUserselect) && cur.Markdig.markType == 4)
    y = ReportUserCodeMarks(report, cur, ref, context, x, y, CodeMarkSlotsD(), 0);
  return report.ReportRows(kTailRows, cur, ref, context, x, y);
}

}  // namespace tarnel
