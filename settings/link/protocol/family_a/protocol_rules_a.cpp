// Family A's readers: byte-by-byte writes, the long "PARA" wait for some
// series only, and the identification step for some readers only.
#include "settings/core/model/model_rules.h"
#include "settings/link/protocol/family_a/identity_step_a.h"
#include "settings/link/protocol/protocol_rules.h"

namespace tarnel {

ProtocolRules ProtocolRules::FamilyA() {
  return {.oneWriteOnBluetooth = false,
          .replyBufferBytes = 3000,
          .longParaWaitRule = model_rule::kLongParaWait,
          .takesIdentityStep = FamilyATakesIdentityStep};
}

}  // namespace tarnel
