// The image filter chain and the AD conversion reference values.
#include "settings/report/family_a/family_a_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

#define FIELD TARNEL_REPORT_FIELD

// The stored value is the index: 0 gives text 10221 and 1 gives 10222, the value Filtering tests
// for.
constexpr TextRef kOnOff[] = {Id(10221), Id(10222)};
// Kind 3 is the moving average; the median text is not used.
constexpr TextRef kKinds[] = {Id(11335), Id(11336), Id(11337), Id(11339)};
constexpr TextRef kSizes[] = {Id(11378), Id(11379), Id(11380), Id(11381),
                              Id(11382), Id(11383), Id(11384)};

// Any value but 1 hides the ten stage rows. The test reads the current record alone, so a filter
// that was on in the reference and is off now lists no stage.
bool Filtering(Scope s) { return s.cur.Filter.processing == 1; }

// The stage is a template argument because the field reference is built at compile time from
// member pointers; a run-time index could not be used here.
template <int Stage>
constexpr FieldRef KindOf() {
  return FieldAt<&SETTINGS::Filter, &FilterValues::stageType, Stage>();
}
template <int Stage>
constexpr FieldRef SizeOf() {
  return FieldAt<&SETTINGS::Filter, &FilterValues::stageSize, Stage>();
}

// The stages carry no number: they are told apart by their order.
#define STAGE(n)                                                                    \
  {.label = Id(11333),                                                              \
   .rendering = R::List,                                                            \
   .field = KindOf<n>(),                                                            \
   .list = kKinds,                                                                  \
   .shown = Filtering},                                                             \
  {                                                                                 \
    .label = Id(11334), .rendering = R::List, .field = SizeOf<n>(), .list = kSizes, \
    .shown = Filtering                                                              \
  }

// The STAGE lines below are written out by hand, so a change of kFilterStages stops the build here
// until the table is brought into line.
static_assert(kFilterStages == 5);
// One switch row and five stages of two rows, kind then size, make eleven rows. Keep the stages
// ascending.
const ReportRow kFilterRows[] = {
    {Id(11332), R::List, FIELD(Filter, processing), {}, kOnOff},
    STAGE(0),
    STAGE(1),
    STAGE(2),
    STAGE(3),
    STAGE(4),
};
#undef STAGE

// Both limits hang on the same key, so they appear or vanish together.
const ReportRow kAdRows[] = {
    {.label = Id(11385),
     .field = FIELD(ADChange, upper),
     .shown = [](Scope s) { return On(s.cur.ADChange.availRead); }},
    {.label = Id(11386),
     .field = FIELD(ADChange, lower),
     .shown = [](Scope s) { return On(s.cur.ADChange.availRead); }},
};

}  // namespace

int ReportFilter(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                 ReportContext& context, int x, int y) {
  return ReportHeadedRows(report, TextOf(Id(11321)), kFilterRows, cur, ref, context, x, y);
}

int ReportAdChange(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y) {
  return ReportHeadedRows(report, TextOf(Id(11322)), kAdRows, cur, ref, context, x, y);
}

}  // namespace tarnel
