#pragma once
// The QR cell sizes a setting-barcode output offers, in list order, and the
// one chosen first. A family adds a tiny cell and some series start small,
// each by a product rule of the family.
#include <string_view>
#include <vector>

#include "settings/core/model/model_rules.h"

namespace tarnel {

struct CellSizeChoice {
  int textId;
  int cellSize;  // printer dots per module
};

struct CellSizeChoices {
  std::vector<CellSizeChoice> entries;
  int initial = 1;
};

// Names of the rules asked, in any family's table.
inline constexpr std::string_view kTinyCellRule = "tiny cell size";
inline constexpr std::string_view kSmallCellFirstRule = "small cell first";

// "Small", "Middle", "Large" with "Middle" chosen.
CellSizeChoices SharedCellSizes();
// The shared list, with what the rules add for the series.
CellSizeChoices CellSizesFor(const ModelRules& rules, std::string_view series);

}  // namespace tarnel
