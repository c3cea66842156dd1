// Family A's code ID category: always headed, the mark types named by the
// model's group, the user's marks over the family's slots (the shared ones and
// rMQR), and its own "Not Changed." check.
#include <algorithm>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_a_ids.h"
#include "settings/report/category_formatters.h"
#include "settings/report/family_a/family_a_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;

#define FIELD TARNEL_REPORT_FIELD

// The shared slots the family lists before its own.
constexpr int kSharedSlots = 56;

std::string MarkType(Scope s, int value) {
  static constexpr TextRef kGroup1[] = {Id(11310), Id(11276), Id(10329), Id(11277), Id(11036)};
  static constexpr TextRef kGroup2[] = {Id(10326), Id(10519), Id(10327)};
  static constexpr TextRef kOthers[] = {Id(10621), Id(10622), Id(10329), Id(11277), Id(11036)};
  const std::string_view rule = s.variant.codeMarkTypeRule;
  const std::string_view group = rule.empty() ? "1" : s.flags.RuleAnswer(rule);
  if (group == "1") return ListText(kGroup1, value);
  if (group == "2") return ListText(kGroup2, value);
  return ListText(kOthers, value);
}

const ReportRow kTypeRows[] = {
    {.label = Id(10321),
     .rendering = Rendering::Hook,
     .field = FIELD(Markdig, markType),
     .hook = MarkType,
     .shown = [](Scope s) { return On(s.cur.Markdig.availType); }},
};

constexpr CodeMarkSlot kRmqrSlot[] = {
    {ids::a::kRmqr, [](const SETTINGS& s) { return On(s.rMQR.availRead); }}};

}  // namespace

int ReportCodeIdA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                  ReportContext& context, int x, int y) {
  y = report.ReportLine(LoadResString(11040), x, y, context);
  const int items = report.ItemsWritten();
  y = report.ReportRows(CodeMarkLeadRows(), cur, ref, context, x, y);
  y = report.ReportRows(kTypeRows, cur, ref, context, x, y);
  if (On(cur.Markdig.availUserselect) && cur.Markdig.markType == 4) {
    const auto shared = CodeMarkSlotsD();
    y = ReportUserCodeMarks(report, cur, ref, context, x, y,
                            shared.first(std::min<size_t>(shared.size(), kSharedSlots)), 0);
    if (report.Variant().codeMarkRmqrSlot)
      y = ReportUserCodeMarks(report, cur, ref, context, x, y, kRmqrSlot, kSharedSlots);
  }
  y = report.ReportRows(CodeMarkTailRows(), cur, ref, context, x, y);
  return report.ReportNotChanged(items, x, y, context);
}

}  // namespace tarnel
