#pragma once
#include <string>

#include "settings/pages/framework/binding.h"

namespace tarnel {

// How a combo's item maps to the field: item i holds codes[i] when a code
// map is given, else i + offset.
struct ComboValues {
  int offset = 0;
  std::vector<int> codes;
  // The items are listed only while this byte of the current record is on.
  AvailRef listedWhen = nullptr;
  // Items that are no string of the table (numbers, fixed names), listed
  // after the items of the text ids.
  std::vector<std::string> fixedItems;
};

// A combo box filled with the texts of `itemTextIds` (none: the page fills
// it). A value no item shows leaves the combo without selection and
// survives a store.
BindingPtr Combo(int id, FieldRef field, std::vector<int> itemTextIds, ComboValues values = {});

}  // namespace tarnel
