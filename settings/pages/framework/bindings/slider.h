#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// A slider from low to high whose position is the field; an optional label
// shows the position as a number.
BindingPtr Slider(int id, FieldRef field, int low, int high, int valueLabelId = 0);

}  // namespace tarnel
