/*
 * Looks up what holds for a series or a model in ordered tables, where the first fitting entry
 * decides. RuleOf and Holds read the series table, while Answer and Number go through AnswerOf,
 * which tries one rule's cases in turn. A miss comes back as empty text or as the caller's own
 * fallback number. The tables are static, so the spans held by the shared rules stay valid for the
 * whole run.
 */
#include "settings/core/model/model_rules.h"

namespace tarnel {

// A longer prefix must stand before a shorter one that begins it: with "KB" ahead of "KB3", the
// series "KB31" would get the rule of "KB".
std::string_view ModelRules::RuleOf(std::string_view seriesName) const {
  for (const SeriesRule& rule : series)
    if (seriesName.starts_with(rule.prefix)) return rule.name;
  return {};
}

bool ModelRules::Holds(std::string_view rule, std::string_view seriesName) const {
  // RuleOf gives empty text for an unmatched series, so without the first test an empty rule name
  // would hold for it.
  return !rule.empty() && RuleOf(seriesName) == rule;
}

namespace {

int LeadingNumber(std::string_view text) {
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
  }
  return n;
}

bool VersionReaches(const PrefixCase& c, std::string_view version) {
  if (!c.atLeast) return true;
  if (version.size() < 2) return false;
  const std::string_view last = version.substr(version.size() - 2);
  // The two comparisons can differ: against "10", a version ending in "1A" reaches it as text ('A'
  // sorts after '0') but not as a number (1 is below 10).
  if (c.numberVersion) return LeadingNumber(last) >= LeadingNumber(c.atLeast);
  return last >= std::string_view(c.atLeast);
}

}  // namespace

std::string_view AnswerOf(std::span<const PrefixCase> cases, std::string_view name,
                          std::string_view version) {
  for (const PrefixCase& c : cases) {
    const bool named =
        c.anywhere ? name.find(c.prefix) != std::string_view::npos : name.starts_with(c.prefix);
    // A fitting case with an empty answer also ends the search, so it can shut a name out before a
    // wider prefix further down takes it.
    if (named && VersionReaches(c, version)) return c.answer;
  }
  return {};
}

std::string_view ModelRules::Answer(std::string_view rule, std::string_view name,
                                    std::string_view version) const {
  for (const NamedRule& r : named)
    if (r.name == rule) return AnswerOf(r.cases, name, version);
  return {};
}

int ModelRules::Number(std::string_view rule, std::string_view name, int none) const {
  // No version is passed, so cases with a version clause cannot hold here. An answer without
  // leading digits reads as 0, not as `none`.
  const std::string_view answer = Answer(rule, name);
  return answer.empty() ? none : LeadingNumber(answer);
}

int ModelRules::ParamLinesOf(std::string_view modelName, int familyLines) const {
  for (const ShortParamModel& m : shortParamModels)
    if (m.modelName == modelName) return m.lines;
  return familyLines;
}

std::span<const OldFileLabelRule> SharedOldFileLabels() {
  static constexpr OldFileLabelRule kLabels[] = {{"042", "RV41XS :"}, {"043", "RV41XH :"}};
  return kLabels;
}

// The product rules every family's rows follow today; a family whose series
// differ gives its kit a table of its own.
const ModelRules& SharedModelRules() {
  static constexpr SeriesRule kSeries[] = {
      {model_rule::kChargerConnected, "KB3"},
  };
  static constexpr std::string_view kRefusedFirmwareFiles[] = {"WP62OPUSYS.SYQ"};
  static constexpr ShortParamModel kShortParamModels[] = {{"NVR45U07", 30}};
  static const ModelRules rules{
      .series = kSeries,
      .oldFileLabels = SharedOldFileLabels(),
      .line2Label = "RV41XH ",
      .line2Version = "10",
      .codeFrameRenameLabel = "LM41XN V",
      .codeFrameRenameVersion = "04",
      .refusedFirmwareFiles = kRefusedFirmwareFiles,
      .shortParamModels = kShortParamModels,
  };
  return rules;
}

const ModelRules& FamilyDModelRules() { return SharedModelRules(); }

}  // namespace tarnel
