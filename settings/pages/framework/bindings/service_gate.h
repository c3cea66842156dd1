#pragma once
#include "settings/pages/framework/bindings/gate.h"

namespace tarnel {

// Controls enabled (Grey) or shown (Hide) by one condition while the
// window's service-options switch is set and by another while it is clear.
BindingPtr ServiceOptionsGate(std::vector<int> ids, GateCondition whenSet, GateCondition whenClear,
                              GateMode mode = GateMode::Hide);

// Conditions that always or never hold.
GateCondition Always();
GateCondition Never();
// Any condition of the list holds.
GateCondition AnyOf(std::vector<GateCondition> conditions);
// The condition does not hold.
GateCondition Not(GateCondition condition);

}  // namespace tarnel
