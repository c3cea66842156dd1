#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// A decimal number box from `low` to `high`; an empty or out-of-range entry
// takes the field's model default, with the range warning.
BindingPtr Number(int id, FieldRef field, int low, int high);

}  // namespace tarnel
