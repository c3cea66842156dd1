#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// A number box that shows a fixed value while a check box is ticked (the
// box is then greyed by a gate and stores that value). Clearing the box
// brings back the field's model default. `state` holds `stateWhenTicked`
// in a record loaded with the box ticked; such a record shows the fixed
// value too. Declare it after the box's and the check box's bindings.
struct ShownWhileCheckedDecl {
  int checkId;
  int boxId;
  FieldRef field;
  int shown;
  FieldRef state;
  int stateWhenTicked;
};
BindingPtr ShownWhileChecked(ShownWhileCheckedDecl decl);

}  // namespace tarnel
