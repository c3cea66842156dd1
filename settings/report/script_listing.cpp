// The ADF script listing: how the interpreter splits its input into fields,
// then the script itself.
#include "settings/core/record/char_cell_text.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/report_listing_ids.h"
#include "settings/report/category_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

// The order follows separateByChars: the rows below take 0 as splitting by counts and anything
// else as splitting by separators.
constexpr TextRef kSeparationModes[] = {Id(ids::kRepByCharCount), Id(ids::kRepBySeparator)};
constexpr TextRef kUnits[] = {Id(ids::kRepUnitChars), Id(ids::kRepUnitBytes)};
// One text is enough, because the rows that use it are shown only while their flag is nonzero.
constexpr TextRef kOn[] = {Lit("ON")};

bool BySeparators(Scope s) { return s.cur.Pellux.separateByChars != 0; }

#define FIELD TARNEL_REPORT_FIELD
#define TEXT TARNEL_REPORT_TEXT

// The gates read the current settings only, so a separator that is on in the reference but off now
// gets no row. With separateByChars 1, sepComma 1 and the other separators unset, the list holds
// the mode, the comma and the unit; with 0 it holds the mode, the counts and the unit.
const ReportRow kScriptFieldRows[] = {
    {.label = Id(ids::kRepFieldSeparate),
     .rendering = R::List,
     .field = FIELD(Pellux, separateByChars),
     .list = kSeparationModes},
    {.label = Id(ids::kRepByCharCount),
     .rendering = R::Text,
     .text = TEXT(Pellux, fieldCounts),
     .shown = [](Scope s) { return s.cur.Pellux.separateByChars == 0; }},
    {.label = Id(ids::kRepComma),
     .rendering = R::Fixed,
     .field = FIELD(Pellux, sepComma),
     .list = kOn,
     .shown = [](Scope s) { return BySeparators(s) && s.cur.Pellux.sepComma != 0; }},
    {.label = Id(ids::kRepSpace),
     .rendering = R::Fixed,
     .field = FIELD(Pellux, sepSpace),
     .list = kOn,
     .shown = [](Scope s) { return BySeparators(s) && s.cur.Pellux.sepSpace != 0; }},
    {.label = Id(ids::kRepTab),
     .rendering = R::Fixed,
     .field = FIELD(Pellux, sepTab),
     .list = kOn,
     .shown = [](Scope s) { return BySeparators(s) && s.cur.Pellux.sepTab != 0; }},
    {.label = Id(ids::kRepGs),
     .rendering = R::Fixed,
     .field = FIELD(Pellux, sepGs),
     .list = kOn,
     .shown = [](Scope s) { return BySeparators(s) && s.cur.Pellux.sepGs != 0; }},
    {.label = Id(ids::kRepOthers),
     .rendering = R::Text,
     .text = TEXT(Pellux, sepOthers),
     .shown = [](Scope s) { return BySeparators(s) && s.cur.Pellux.sepOthers[0] != '\0'; }},
    {.label = Id(ids::kRepUnit),
     .rendering = R::List,
     .field = FIELD(Pellux, countUnit),
     .list = kUnits},
};

// Serves both the change mark and the printed value, and has to stand before TEXT is undefined.
constexpr TextFieldFn kScript = TEXT(Pellux, script);

#undef FIELD
#undef TEXT

}  // namespace

// Each writer returns the y for the next one, so the calls must stay in this order. The script is
// handed straight to the multi-line writer, past the row filter, so it is listed even where
// unchanged rows are left out.
int ReportScriptFields(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                       ReportContext& context, int x, int y) {
  y = report.ReportLine(LoadResString(ids::kRepAdfScript), x, y, context);
  y = report.ReportRows(kScriptFieldRows, cur, ref, context, x, y);
  return report.ReportMultiLineItem(
      MarkIfTextChanged(kScript(cur), kScript(ref)) + LoadResString(ids::kRepAdfScriptEdit),
      UserText(kScript(cur)), x, y, context);
}

}  // namespace tarnel
