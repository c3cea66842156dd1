#pragma once
// A string of the adapter's header or terminator conversion: one read-only
// box per cell, edited with the character picker (SELECT) and emptied with
// CLEAR.
#include <vector>

#include "settings/pages/framework/binding.h"

namespace tarnel {

struct ConversionCellsDecl {
  std::vector<int> boxes;  // one per cell, in cell order
  int selectId;
  int clearId;
  CellsRef cells;
  bool replaceString;  // the picker offers the special keys' table
};
BindingPtr ConversionCells(ConversionCellsDecl decl);

}  // namespace tarnel
