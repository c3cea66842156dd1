#pragma once
#include <vector>

#include "settings/pages/framework/binding.h"
#include "settings/pages/framework/bindings/conditional.h"

namespace tarnel {

// An item of a list whose items depend on the model: a text of the table
// (or, without one, a fixed text) listed while the test holds on the
// current record (null: always).
struct KeyedItem {
  int textId = 0;
  const char* fixedText = nullptr;
  RecordTest listed = nullptr;
};

// A list filled from the model's keys when the page takes its texts; the
// field is the position among the items listed. A value beyond the list
// leaves it without selection; a list without selection stores 0.
BindingPtr KeyedList(int id, FieldRef field, std::vector<KeyedItem> items);

}  // namespace tarnel
