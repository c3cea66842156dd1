#include "settings/link/protocol/family_a/identity_step_a.h"

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/model/model_rules.h"

namespace tarnel {

// The third reply is both the name and the version text of the rule.
bool FamilyATakesIdentityStep(const ReaderIdentity& identity) {
  return FamilyAModelRules().In(a_rule::kExtraIdentStep, identity.paramVersion,
                                identity.paramVersion);
}

bool FamilyATakesSoundIdentityStep(const ReaderIdentity& identity) {
  return FamilyAModelRules().In(a_rule::kSoundIdentStep, identity.paramVersion);
}

}  // namespace tarnel
