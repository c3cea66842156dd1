#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// Values the page edits through a dialog of control `id` rather than a
// control of its own: a load keeps them (a std::vector<int> in the control's
// kept slot), the dialog changes the kept copy, a store writes it back.
BindingPtr KeptValues(int id, std::vector<FieldRef> fields, int low, int high);

}  // namespace tarnel
