#pragma once
// What a page hands a picker and gets back, without any window type: the
// window runs the picker dialogs, page tests answer with fixed results.
#include <optional>
#include <vector>

#include "settings/core/pickers/char_tables.h"
#include "settings/core/pickers/pair_picker_model.h"
#include "settings/core/pickers/select_ascii_model.h"
#include "settings/core/record/char_cell.h"

namespace tarnel {

// A string of 1 to 10 cells (`cells` holds at least the capacity).
struct CellPickRequest {
  PickerOptions options;
  std::vector<CHAR_CELL> cells;
};

// A search/conversion table of up to 16 pairs.
struct PairPickRequest {
  int capacity = kPickerPairs;
  std::vector<CHAR_CELL> search, conversion;
  int codeType = -1;
  bool heading = false;
  std::optional<PairCell> start;
};

// The code-ID marks in the picker's layout: four blocks of 60 cells
// (MarkBlocksOfRecord turns the record's marks into it).
struct CodeMarkPickRequest {
  std::vector<CHAR_CELL> marks;
  bool specialAvailable = false;
};

}  // namespace tarnel
