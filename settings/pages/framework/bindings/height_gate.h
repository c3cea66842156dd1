#pragma once
#include "settings/pages/framework/bindings/gate.h"

namespace tarnel {

// A control (a group box framing options that may be hidden) is
// `openHeight` dialog units high while the condition holds and
// `closedHeight` otherwise.
BindingPtr HeightGate(int id, GateCondition when, int openHeight, int closedHeight);

}  // namespace tarnel
