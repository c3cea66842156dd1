// Family B's reverse codes, reading subject and special USB categories, and
// the caution lines after the adapter's categories.
#include "settings/report/family_b/family_b_formatters.h"

#include "settings/report/family_a/family_a_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

// Constant row tables pair a label with a field and the texts for its values, and three formatters
// hand them to the shared printing code under their headings. The caution formatter has no table
// and writes its lines itself. Each formatter returns the y position it ends at, so the caller can
// continue below.
#define FIELD TARNEL_REPORT_FIELD

constexpr TextRef kReverse[] = {Id(10454), Id(10455)};
const ReportRow kReverseRows[] = {
    {Id(10453), R::List, FIELD(FrReversal, mode), {}, kReverse},
};

constexpr TextRef kSubjects[] = {Id(11066), Id(11067), Id(11620)};
const ReportRow kReadingSubjectRows[] = {
    {Id(11065), R::List, FIELD(ReadTarget, subject), {}, kSubjects},
};

// A value picks its text by position, not by number, so an entry put in the middle would shift the
// texts after it.
constexpr TextRef kSpecificInterfaces[] = {Id(11623), Id(11625), Id(11686), Id(11687), Id(11739)};
const ReportRow kSpecialUsbRows[] = {
    {.label = Id(11628),
     .rendering = R::List,
     .field = FIELD(SpUsb, specificInterface),
     .list = kSpecificInterfaces,
     .shown = [](Scope s) { return On(s.cur.SpUsb.availSpif); }},
};

#undef FIELD

}  // namespace

int ReportReverseCodesB(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y) {
  return ReportHeadedRows(report, TextOf(Id(10514)), kReverseRows, cur, ref, context, x, y);
}

int ReportReadingSubjectB(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                          ReportContext& context, int x, int y) {
  return ReportHeadedRows(report, TextOf(Id(11064)), kReadingSubjectRows, cur, ref, context, x, y);
}

// The only row here can be hidden by its own condition, which is why this does not go through
// ReportHeadedRows like the two formatters above.
int ReportSpecialUsbB(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                      ReportContext& context, int x, int y) {
  return report.ReportRowsUnder(TextOf(Id(11680)), kSpecialUsbRows, cur, ref, context, x, y);
}

// The reference settings stay unnamed because the caution is the same whether or not anything
// changed.
int ReportAdapterCaution(SettingsReport& report, const SETTINGS& cur, const SETTINGS&,
                         ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(11814)), x, y, context);
  y = report.ReportLine("1." + TextOf(Id(11808)), x, y, context);
  y = report.ReportLine("2." + TextOf(Id(11809)), x, y, context);
  // Being last, this line can be left out without a gap in the numbering.
  if (On(cur.UoUsbhid.availKanjimode))
    y = report.ReportLine("3." + TextOf(Id(11810)), x, y, context);
  return y;
}

}  // namespace tarnel
