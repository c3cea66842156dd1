#pragma once
// Family A's readers: byte-by-byte writes, short replies, the long "PARA"
// wait for some series only, and the identification step for some readers
// only.
#include "settings/link/protocol/protocol_rules.h"

namespace tarnel {

ProtocolRules ProtocolRulesA();

}  // namespace tarnel
