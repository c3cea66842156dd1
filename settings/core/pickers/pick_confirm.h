#pragma once
// Whether a page asks before it takes what a picker returned, or before it
// clears a shown string: nothing is asked over an empty box; a new string
// asks "Replace?", no string asks "Delete?".
#include "settings/core/record/char_cell.h"

namespace tarnel {

enum class PickConfirm {
  None,             // the result is taken as it comes
  ReplaceOrDelete,  // ask over a shown string
};

inline constexpr int kReplaceQuestion = 10063;  // "Replace?"
inline constexpr int kDeleteQuestion = 10064;   // "Delete?"

// The text id of the question to ask, 0 for none.
int QuestionBeforeTaking(PickConfirm policy, bool boxEmpty, bool resultHasCharacter);
int QuestionBeforeClearing(PickConfirm policy, bool boxEmpty);

}  // namespace tarnel
