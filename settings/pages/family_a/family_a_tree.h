#pragma once
// Family A's page numbers, page tree, removal rules, maintenance and hidden
// pages, and caption rules, which its page set gathers.
#include <vector>

#include "settings/pages/page_set.h"

namespace tarnel::family_a {

// Family A's categories, by their number.
enum CategoryNumber : int {
  kInterface,
  kTwoDCode,
  kBarcode,
  kOcr,
  kReadingSetting,
  kOperation,
  kDpm,
  kControl,
  kDataFormat,
  kReadingControl,
  kSpecific,
  kAdapter,
};

std::vector<PageId> Numbering();
std::vector<CategoryLayout> Tree();
std::vector<GroupEntry> Groups();
void Removals(PageTreeEditor& tree, const SETTINGS& settings, bool hiddenPages);
std::vector<SpecificPage> MaintenancePages();
bool MaintenanceOffered(const SETTINGS& settings);
std::vector<SpecificPage> ReleasedPages();
PageId FirstPageAfterModel(const PageSet& pages, const PageTree& tree, const SETTINGS& reference);
int PageTextId(int number, const CaptionModel& model);
int CategoryTextId(int category, const CaptionModel& model);

}  // namespace tarnel::family_a
