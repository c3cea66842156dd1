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
