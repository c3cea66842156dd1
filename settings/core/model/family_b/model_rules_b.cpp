/*
 * Builds family B's rules on the first call and returns that object afterwards; kSeries is static
 * too, living as long.
 */
#include "settings/core/model/model_rules.h"

namespace tarnel {

const ModelRules& FamilyBModelRules() {
  static constexpr SeriesRule kSeries[] = {
      {model_rule::kChargerConnected, "KB3"},
  };
  static const ModelRules rules{
      .series = kSeries,
      .oldFileLabels = SharedOldFileLabels(),
      .line2Label = "RV41XH ",
      .line2Version = "10",
  };
  return rules;
}

}  // namespace tarnel
