// Family A's readers: byte-by-byte writes, the long "PARA" wait for some
// series only, and the identification step for some readers only.
#include "settings/link/protocol/family_a/protocol_rules_a.h"

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/link/protocol/family_a/identity_step_a.h"

namespace tarnel {

ProtocolRules ProtocolRulesA() {
  return {.oneWriteOnBluetooth = false,
          .replyBufferBytes = 3000,
          .longParaWaitRule = a_rule::kS7,
          .takesIdentityStep = FamilyATakesIdentityStep,
          .soundLongParaWaitRule = a_rule::kSoundTiming,
          .takesSoundIdentityStep = FamilyATakesSoundIdentityStep};
}

}  // namespace tarnel
