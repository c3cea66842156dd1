#pragma once
// Family B's readers: the reference exchanges with replies as short as
// family A's.
#include "settings/link/protocol/protocol_rules.h"

namespace tarnel {

inline ProtocolRules ProtocolRulesB() { return {.replyBufferBytes = 3000}; }

}  // namespace tarnel
