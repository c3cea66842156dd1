/*
 * Starts from the shared list and lets the family's rules add an entry and choose the starting
 * index for the series.
 */
#include "settings/core/pickers/cell_sizes.h"

#include "settings/core/strings/window_ids.h"

namespace tarnel {

inline constexpr int kCellTiny = 11566;

CellSizeChoices SharedCellSizes() {
  return {{{ids::kCellSmall, 8}, {ids::kCellMiddle, 10}, {ids::kCellLarge, 12}}, 1};
}

CellSizeChoices CellSizesFor(const ModelRules& rules, std::string_view series) {
  CellSizeChoices list = SharedCellSizes();
  // Appending at the end keeps index 0 on the 8-dot entry and index 1 on the 10-dot one.
  if (rules.In(kTinyCellRule, series)) list.entries.push_back({kCellTiny, 6});
  list.initial = rules.In(kSmallCellFirstRule, series) ? 0 : 1;
  return list;
}

}  // namespace tarnel
