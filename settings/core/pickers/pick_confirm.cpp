/*
 * Without a policy or over an empty box no question arises; otherwise only a result with a
 * character asks about replacing.
 */
#include "settings/core/pickers/pick_confirm.h"

namespace tarnel {

int QuestionBeforeTaking(PickConfirm policy, bool boxEmpty, bool resultHasCharacter) {
  if (policy == PickConfirm::None || boxEmpty) return 0;
  return resultHasCharacter ? kReplaceQuestion : kDeleteQuestion;
}

int QuestionBeforeClearing(PickConfirm policy, bool boxEmpty) {
  if (policy == PickConfirm::None || boxEmpty) return 0;
  return kDeleteQuestion;
}

}  // namespace tarnel
