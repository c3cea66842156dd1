#pragma once
// The magic key's two switching-code lists: both show one list of names,
// kept with the first list; a list's choice stands for its row of the full
// symbology list, the grouped UPC/EAN entry for UPC-A/EAN-13.
#include <initializer_list>
#include <string>
#include <vector>

#include "settings/pages/framework/binding.h"

namespace tarnel::switch_codes {

// The code a list shows: 7 for the UPC/EAN entry, -1 without a choice.
int ListedCode(PageContext& ctx, int listId, int keptId);

// Chooses `code` by its name with a prefix search; UPC-A/EAN-13 as the
// UPC/EAN entry when `grouped`. No entry leaves the list without a choice.
void SelectCode(PageContext& ctx, int listId, int keptId, int code, bool grouped);

// The lists take `names`; they are refilled (losing their choice) only when
// the names change.
void FillLists(PageContext& ctx, std::vector<std::string> names, std::initializer_list<int> lists,
               int keptId);

}  // namespace tarnel::switch_codes
