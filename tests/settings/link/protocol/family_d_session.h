#pragma once
// The reference family's session rules for tests: the reference waits and
// exchanges, and family D's product rules, which its protocol never asks.
#include "settings/core/model/model_rules.h"
#include "settings/link/protocol/session_rules.h"

namespace tarnel {

inline SessionRules FamilyDSessionRules() { return {.models = &FamilyDModelRules()}; }

}  // namespace tarnel
