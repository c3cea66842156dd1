#pragma once
// The reader session's rules from the family's kit, asking the launch
// record's current model for its product rules.
#include "launch_data/launch_records.h"
#include "settings/kit/family_kit.h"
#include "settings/link/protocol/session_rules.h"

namespace tarnel {

// The record must outlive the session.
inline SessionRules SessionRulesOf(const FamilyKit& kit, const START_DATA& launch) {
  return {.timings = kit.timings,
          .protocol = kit.protocol,
          .models = &kit.modelRules,
          .series = [&launch] { return launch::Str(launch.model.productName); }};
}

}  // namespace tarnel
