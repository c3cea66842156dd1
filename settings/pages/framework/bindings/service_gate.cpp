/*
 * Builds gate conditions as function objects that own their operands, so they can be nested, as in
 * Not(AnyOf(...)).
 */
#include "settings/pages/framework/bindings/service_gate.h"

#include <algorithm>

namespace tarnel {

// A gate whose condition the service-options switch picks.
BindingPtr ServiceOptionsGate(std::vector<int> ids, GateCondition whenSet, GateCondition whenClear,
                              GateMode mode) {
  return Gate(
      std::move(ids),
      [whenSet = std::move(whenSet), whenClear = std::move(whenClear)](const GateScope& g) {
        // The switch is read at each evaluation, so one gate serves both states without being
        // rebuilt.
        return g.model.serviceOptions ? whenSet(g) : whenClear(g);
      },
      mode);
}

GateCondition Always() {
  return [](const GateScope&) { return true; };
}

GateCondition Never() {
  return [](const GateScope&) { return false; };
}

GateCondition AnyOf(std::vector<GateCondition> conditions) {
  return [conditions = std::move(conditions)](const GateScope& g) {
    // An empty list never holds; otherwise the scan stops at the first condition that does.
    return std::any_of(conditions.begin(), conditions.end(),
                       [&](const GateCondition& c) { return c(g); });
  };
}

GateCondition Not(GateCondition condition) {
  return [condition = std::move(condition)](const GateScope& g) { return !condition(g); };
}

}  // namespace tarnel
