#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// A field holding how many cells of a character-cell string are used; a
// store counts them in the record stored into (declare it after the
// string's own binding).
BindingPtr CellCount(FieldRef count, CellsRef cells);

}  // namespace tarnel
