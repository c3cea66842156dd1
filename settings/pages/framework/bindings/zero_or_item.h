#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// A field that is 0 for the first of two radios and, for the second, the
// position of a list's item plus 1 (no item chosen stores 0).
struct ZeroOrItemDecl {
  int zeroRadio;
  int listRadio;
  int listId;
  FieldRef field;
  std::vector<int> itemTextIds;
};
BindingPtr ZeroOrItem(ZeroOrItemDecl decl);

}  // namespace tarnel
