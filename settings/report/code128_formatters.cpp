// Code 128, GS1-128 and ISBT 128 categories, with the ISBT 128 two-label
// concatenation.
#include <algorithm>
#include <cstdio>

#include "settings/core/record/char_cell_text.h"
#include "settings/report/category_formatters.h"
#include "settings/report/fnc1_text.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

// The three symbologies have the same items. The heading and the reading
// item follow READ; the others only their own keys, so they may stand under
// another symbology's heading.
template <auto GroupMember, class Values>
struct Code128Items {
  // The member pointer is a template argument, so one set of rows serves three different records
  // of SETTINGS. It takes the settings as a parameter and reads whichever object it is given.
  static const auto& Of(const SETTINGS& s) { return s.*GroupMember; }
  static std::string Fnc1(Scope s, int mode) { return Fnc1Text(s, mode, Of(s.cur).fnc1Char); }
  // Kept apart from kOthers because it has no condition of its own: ReportCode128Like lists it
  // together with the heading, and only when the model has the reading key.
  static inline const ReportRow kReading[] = {
      {.label = Id(10216), .rendering = R::OnOff, .field = Field<GroupMember, &Values::read>()},
  };
  // Each condition looks at the current settings only, so what the reference record says about a
  // key never adds or hides a row.
  static inline const ReportRow kOthers[] = {
      {.label = Id(10227),
       .field = Field<GroupMember, &Values::minDigits>(),
       .shown = [](Scope s) { return NonZero(Of(s.cur).availReadDigitMin); }},
      {.label = Id(10228),
       .field = Field<GroupMember, &Values::maxDigits>(),
       .shown = [](Scope s) { return NonZero(Of(s.cur).availReadDigitMax); }},
      {.label = Id(10231),
       .rendering = R::Hook,
       .field = Field<GroupMember, &Values::fnc1>(),
       .hook = Fnc1,
       .shown = [](Scope s) { return NonZero(Of(s.cur).availFnc1); }},
  };
};

using Code128 = Code128Items<&SETTINGS::Code128, Code128Values>;
using Gs1128 = Code128Items<&SETTINGS::Ean128, Ean128Values>;
using Isbt128 = Code128Items<&SETTINGS::ISBT128, ISBT128Values>;

// A short name for the rows below; it is undefined again after the last table that uses it.
#define FIELD TARNEL_REPORT_FIELD

constexpr TextRef kIdSelections[] = {Id(12082), Id(12083)};
// The place of a text in the list is the stored value it belongs to, which is why the ids are not
// in numeric order. Values 1 and 2 are the two for which ReportIsbt128 goes on to the output
// table.
constexpr TextRef kDataOutputs[] = {Id(12015), Id(12017), Id(12016)};
constexpr TextRef kOutputOrderOnOff[] = {Id(10393), Id(10394)};
constexpr TextRef kReadingOrders[] = {Id(12067), Id(12068)};
constexpr TextRef kTimeoutData[] = {Id(12085), Id(12086)};

// A table of its own, because the single identifiers are listed between this row and the
// concatenation heading.
const ReportRow kIdSelectionRows[] = {
    {.label = Id(12081),
     .rendering = R::List,
     .field = FIELD(ISBT128, idSelect),
     .list = kIdSelections},
};
// The second row shows the same concatOutput that decides in ReportIsbt128 whether
// kOutputTableRows follows.
const ReportRow kConcatReadingRows[] = {
    {.label = Id(12009), .rendering = R::OnOff, .field = FIELD(ISBT128, concatRead)},
    {.label = Id(12014),
     .rendering = R::List,
     .field = FIELD(ISBT128, concatOutput),
     .list = kDataOutputs},
};
// The first output table.
const ReportRow kOutputTableRows[] = {
    {.label = Id(12077),
     .rendering = R::List,
     .field = {[](const SETTINGS& s) -> int { return s.ISBT128.concatEntries[0].enabled; }},
     .list = kOutputOrderOnOff},
    {.label = Id(12066),
     .rendering = R::List,
     .field = {[](const SETTINGS& s) { return s.ISBT128.concatEntries[0].readType; }},
     .list = kReadingOrders},
};
// Separate from kConcatReadingRows so that the output table and its order can stand between them.
// These rows have no condition and close the category for each value of concatOutput.
const ReportRow kTimeoutRows[] = {
    {.label = Id(12011), .field = FIELD(ISBT128, concatTimeout)},
    {.label = Id(12012),
     .rendering = R::List,
     .field = FIELD(ISBT128, timeoutOutput),
     .list = kTimeoutData},
};

#undef FIELD

// Data identifiers: 1 to 39 by number, then U001 to U026 and S001, S002.
std::string IdentifierLabel(int n) {
  char text[16];
  // The number restarts with each letter: 39 gives [039], 40 gives [U001], 65 gives [U026] and 66
  // gives [S001]. There is no upper check here; the caller's loop ends at kIsbtStructureFlags.
  if (n <= 39)
    snprintf(text, sizeof text, "[%03d]", n);
  else if (n <= 65)
    snprintf(text, sizeof text, "[U%03d]", n - 39);
  else
    snprintf(text, sizeof text, "[S%03d]", n - 65);
  return text;
}

// One order entry: a data structure by its code (40 to 100 name none), or a
// literal character.
std::string OrderEntryText(int32_t kind, uint8_t code) {
  // Starts empty because codes 40 to 100 reach no snprintf, and the empty text is then what the
  // caller appends.
  char text[16] = "";
  // Only kind 1 reads the code as a data structure. The codes are spaced differently from the
  // numbers of IdentifierLabel: here 101 gives [U001] and 201 gives [S001], while there 40 and 66
  // do, so the two functions cannot share their limits.
  if (kind != 1)
    snprintf(text, sizeof text, "[%c]", static_cast<char>(code));
  else if (code <= 39)
    snprintf(text, sizeof text, "[%03d]", code);
  else if (code >= 101 && code <= 200)
    snprintf(text, sizeof text, "[U%03d]", code - 100);
  else if (code >= 201)
    snprintf(text, sizeof text, "[S%03d]", code - 200);
  return text;
}

template <class Items>
int ReportCode128Like(SettingsReport& report, int headingId, uint8_t availRead, const SETTINGS& cur,
                      const SETTINGS& ref, ReportContext& context, int x, int y) {
  // Without the reading key neither heading nor reading item is written, but the rows of kOthers
  // still run with their own conditions.
  if (NonZero(availRead)) {
    y = report.ReportLine(TextOf(Id(headingId)), x, y, context);
    y = report.ReportRows(Items::kReading, cur, ref, context, x, y);
  }
  const int items = report.ItemsWritten();
  y = report.ReportRows(Items::kOthers, cur, ref, context, x, y);
  // Each heading of a changes-only listing closes with its own check.
  return report.ReportNotChanged(items, x, y, context);
}

}  // namespace

// The y returned for Code 128 is where GS1-128 starts. If the model cannot read GS1-128, its
// remaining items follow directly under the Code 128 heading.
int ReportCode128(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                  ReportContext& context, int x, int y) {
  y = ReportCode128Like<Code128>(report, 10230, cur.Code128.availRead, cur, ref, context, x, y);
  return ReportCode128Like<Gs1128>(report, 11651, cur.Ean128.availRead, cur, ref, context, x, y);
}

int ReportIsbt128(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                  ReportContext& context, int x, int y) {
  y = ReportCode128Like<Isbt128>(report, 12006, cur.ISBT128.availRead, cur, ref, context, x, y);
  const auto& now = cur.ISBT128;
  // Everything below belongs to the concatenation, so a model without this key ends with the
  // common items.
  if (!NonZero(now.availMergeread)) return y;
  y = report.ReportRows(kIdSelectionRows, cur, ref, context, x, y);
  // With selection value 0 the flags have no effect on the listing; any other value lists them
  // all, one item per identifier.
  if (now.idSelect != 0) {
    // n is the number IdentifierLabel prints and i the array index, so structureFlags[0] appears
    // as [001].
    for (int n = 1; n <= kIsbtStructureFlags; ++n) {
      const int i = n - 1;
      static constexpr TextRef kOnOff[] = {Id(10034), Id(10033)};
      y = report.ReportItem(
          MarkIfChanged(now.structureFlags[i], ref.ISBT128.structureFlags[i]) + IdentifierLabel(n),
          ListText(kOnOff, now.structureFlags[i]), x, y, context);
    }
  }
  y = report.ReportLine(TextOf(Id(12008)) + TextOf(Id(12084)), x, y, context);
  y = report.ReportRows(kConcatReadingRows, cur, ref, context, x, y);
  // The order table is listed for these two output values only; for others the listing goes
  // straight on to the timeout rows.
  if (now.concatOutput == 1 || now.concatOutput == 2) {
    y = report.ReportRows(kOutputTableRows, cur, ref, context, x, y);
    // The same entry 0 that kOutputTableRows reads, so the rows and the order text describe one
    // table.
    const Isbt128ConcatEntry& table = now.concatEntries[0];
    // A damaged count lists no more than the table holds.
    const int count = std::clamp<int32_t>(table.itemCount, 0, kIsbtConcatItems);
    // The brackets around each entry separate them, so nothing is put in between: kind 1 with
    // codes 1 and 101 gives [001][U001]. A count of 0 leaves the order empty, and the item is
    // still passed on.
    std::string order;
    for (int k = 0; k < count; ++k)
      order += OrderEntryText(table.itemKinds[k], table.itemValues[k]);
    y = report.ReportItem("* " + TextOf(Id(12077)), order, x, y, context);
  }
  return report.ReportRows(kTimeoutRows, cur, ref, context, x, y);
}

}  // namespace tarnel
