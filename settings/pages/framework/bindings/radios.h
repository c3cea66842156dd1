#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// Radios in tab order; the field holds values[i] when radio i is selected
// (the position itself without values; {1, 0} is the inverted order). A
// value no radio shows leaves every radio clear and survives a store.
BindingPtr Radios(std::vector<int> ids, FieldRef field, std::vector<int> values = {});

}  // namespace tarnel
