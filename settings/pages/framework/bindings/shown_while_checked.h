#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// A number box that shows a fixed value while a check box is ticked (or,
// with fixedWhenTicked false, while it is clear); the box is then greyed by
// a gate and stores that value. Leaving that state brings back the field's
// model default. A record whose `state` holds `stateShowingFixed` shows the
// fixed value too. Declare it after the box's and the check box's bindings.
struct ShownWhileCheckedDecl {
  int checkId;
  int boxId;
  FieldRef field;
  int shown;
  FieldRef state;
  int stateShowingFixed;
  bool fixedWhenTicked = true;
};
BindingPtr ShownWhileChecked(ShownWhileCheckedDecl decl);

}  // namespace tarnel
