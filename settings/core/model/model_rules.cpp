#include "settings/core/model/model_rules.h"

namespace tarnel {

std::string_view ModelRules::RuleOf(std::string_view seriesName) const {
  for (const SeriesRule& rule : series)
    if (seriesName.starts_with(rule.prefix)) return rule.name;
  return {};
}

bool ModelRules::Holds(std::string_view rule, std::string_view seriesName) const {
  return !rule.empty() && RuleOf(seriesName) == rule;
}

std::span<const OldFileLabelRule> SharedOldFileLabels() {
  static constexpr OldFileLabelRule kLabels[] = {{"042", "RV41XS :"}, {"043", "RV41XH :"}};
  return kLabels;
}

namespace {

// The product rules every family's rows follow today; a family whose series
// differ gives its kit a table of its own.
const ModelRules& SharedModelRules() {
  static constexpr SeriesRule kSeries[] = {
      {model_rule::kChargerConnected, "KB3"},
  };
  static constexpr std::string_view kRefusedFirmwareFiles[] = {"WP62OPUSYS.SYQ"};
  static const ModelRules rules{
      .series = kSeries,
      .oldFileLabels = SharedOldFileLabels(),
      .line2Label = "RV41XH ",
      .line2Version = "10",
      .refusedFirmwareFiles = kRefusedFirmwareFiles,
  };
  return rules;
}

}  // namespace

const ModelRules& FamilyDModelRules() { return SharedModelRules(); }
const ModelRules& FamilyAModelRules() { return SharedModelRules(); }
const ModelRules& FamilyBModelRules() { return SharedModelRules(); }

const ModelRules& ModelRulesOf(Family family) {
  switch (family) {
    case Family::A:
      return FamilyAModelRules();
    case Family::B:
      return FamilyBModelRules();
    case Family::D:
      break;
  }
  return FamilyDModelRules();
}

}  // namespace tarnel
