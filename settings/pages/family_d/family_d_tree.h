#pragma once
// Family D's page numbers and page tree, which its page set gathers.
#include <vector>

#include "settings/pages/page_set.h"

namespace tarnel::family_d {

// Family D's categories, by their number.
enum CategoryNumber : int {
  kInterface,
  kTwoDCode,
  kBarcode,
  kOcr,
  kReadingSetting,
  kOperation,
  kControl,
  kDataFormat,
  kReadingControl,
  kSpecific,
  kCharger,
};

std::vector<PageId> Numbering();
std::vector<CategoryLayout> Tree();
std::vector<GroupEntry> Groups();
void Removals(PageTreeEditor& tree, const SETTINGS& settings, bool hiddenPages);
std::vector<SpecificPage> MaintenancePages();
PageId ShownInPlaceOf(PageId slot, const SETTINGS& settings);
PageId FirstPageAfterModel(const PageSet& pages, const PageTree& tree, const SETTINGS& reference);

}  // namespace tarnel::family_d
