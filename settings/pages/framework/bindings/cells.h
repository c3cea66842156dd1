#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// A read-only box showing a character-cell string; the cells loaded go back
// unchanged on a store (the page's pickers edit them through their hooks).
BindingPtr CellsBox(int id, CellsRef cells);

}  // namespace tarnel
