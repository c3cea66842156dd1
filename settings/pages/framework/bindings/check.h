#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// A check box: the field holds `on` when it is checked and `off` when not.
BindingPtr Check(int id, FieldRef field, int on = 1, int off = 0);

// A check box that a load ticks when the field is not 0; it stores nothing
// (the box it governs holds the value).
BindingPtr CheckedWhenNonZero(int id, FieldRef field);

}  // namespace tarnel
