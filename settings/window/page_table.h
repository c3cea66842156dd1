#pragma once
// The layout of the page tree: categories in order, the pages and groups
// under each, and the group items with their texts. Everything else about a
// page is in its declaration.
#include <span>
#include <vector>

#include "settings/pages/framework/page_id.h"

namespace tarnel {

inline constexpr int kCategoryCount = 11;

// A page, or a group item with the pages under it.
struct TreeSlot {
  PageId item;
  std::vector<PageId> children;
};

struct CategoryLayout {
  int textId;
  std::vector<TreeSlot> entries;
  PageId ownPage = PageId::None;  // a category that is itself a page (the charger's)
  int ItemCount() const;          // entries and their children
};

struct GroupEntry {
  PageId id;
  int textId;
  bool charger;  // drawn with the charger image
};

std::span<const CategoryLayout> TreeLayout();
const GroupEntry* FindGroup(PageId id);
bool IsGroup(PageId id);
// The category item that is a page (its item data); None for the others.
PageId ChargerCategoryPage();

}  // namespace tarnel
