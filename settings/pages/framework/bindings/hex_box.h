#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// A box showing the field in hexadecimal with `digits` upper-case digits; an
// entry that is not hexadecimal or lies outside low..high is refused with
// the range warning and takes the model default.
BindingPtr HexBox(int id, FieldRef field, int digits, int low, int high);

}  // namespace tarnel
