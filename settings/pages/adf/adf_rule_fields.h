#pragma once
// The data-editing rule's fields that no shared binding kind covers: the
// condition code type chosen by name, the extraction positions and block
// numbers, the conversion pairs, and block sorting's boundaries and order.
#include <array>
#include <string>
#include <vector>

#include "settings/core/family_profile.h"
#include "settings/pages/framework/binding.h"

namespace tarnel::adf_rule {

// The conversion pairs the page edits: they live in the grid's kept slot.
struct ConversionCells {
  std::array<CHAR_CELL, 16> search;
  std::array<CHAR_CELL, 16> replace;
};
ConversionCells* KeptCells(PageControls& controls);
// Shows the pairs in the grid under its two headings.
void ShowCells(const ConversionCells& cells, PageContext& ctx);

// The order lists' state: the number of blocks listed and the five order.
struct OrderState {
  int blocks = 2;
  std::array<int, 5> order{};
};

// The condition's code type by name, from `names` (null: the landed list).
using CodeNamesFn = std::vector<std::string> (*)(const FamilyProfile&, const SETTINGS&);
BindingPtr CodeTypeByName(CodeNamesFn names = nullptr);
BindingPtr Positions();
BindingPtr BlockNumbers();
BindingPtr Conversion();
BindingPtr SeparatePositions();
BindingPtr OutputOrder();

}  // namespace tarnel::adf_rule
