#pragma once
#include <vector>

#include "settings/pages/framework/binding.h"

namespace tarnel {

// A field that holds a fixed value for the first of two radios ("Automatic")
// and, for the second, the position of a list's item. Choosing the second
// radio while the current record holds the fixed value selects the first
// item; a list without selection stores 0.
struct ValueOrItemDecl {
  int valueRadio;
  int listRadio;
  int listId;
  FieldRef field;
  int value;
  std::vector<int> itemTextIds;
};
BindingPtr ValueOrItem(ValueOrItemDecl decl);

}  // namespace tarnel
