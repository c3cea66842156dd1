#pragma once
// Family B's page numbers, tree and captions, which its page set gathers.
#include <vector>

#include "settings/pages/page_set.h"

namespace tarnel::family_b {

std::vector<PageId> Numbering();
std::vector<CategoryLayout> Tree();
std::vector<GroupEntry> Groups();
PageId ShownInPlaceOf(PageId slot, const SETTINGS& settings);
int PageTextId(int number, const CaptionModel& model);

}  // namespace tarnel::family_b
