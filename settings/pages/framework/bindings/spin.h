#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// Up/down arrows that step the number in their edit box from low to high;
// the edit box's own binding stores the field. Declared after that binding,
// so a load sets the arrows from the number just shown.
BindingPtr Spin(int spinId, int editId, int low, int high, int step = 1);

}  // namespace tarnel
