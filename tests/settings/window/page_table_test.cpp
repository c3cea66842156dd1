/*
 * Walks the tree layout once, gathering the index of each placed item and the item count of each
 * category, then holds both against the page declarations, so a declared page left out of the
 * layout fails here.
 */
#include "settings/window/page_table.h"

#include <gtest/gtest.h>

#include <set>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/page_list.h"

namespace tarnel {
namespace {

TEST(PageTable, LayoutHoldsEveryDeclaredPageOnceUnderItsCategory) {
  std::vector<int> counts;
  std::set<int> placed;
  for (const CategoryLayout& c : TreeLayout()) {
    EXPECT_FALSE(LoadResString(c.textId).empty());
    counts.push_back(c.ItemCount());
    for (const TreeSlot& s : c.entries) {
      // The insert reports false in .second for an index already placed, so a duplicate fails and
      // prints that index.
      EXPECT_TRUE(placed.insert(Index(s.item)).second) << Index(s.item);
      if (const GroupEntry* g = FindGroup(s.item)) {
        EXPECT_FALSE(LoadResString(g->textId).empty());
      } else {
        EXPECT_NE(FindDeclaration(s.item), nullptr) << Index(s.item);
      }
      for (PageId child : s.children) {
        EXPECT_TRUE(placed.insert(Index(child)).second) << Index(child);
        EXPECT_NE(FindDeclaration(child), nullptr) << Index(child);
      }
    }
    // A category can be a page itself; without this line its page would count as unplaced in the
    // loop below.
    if (c.ownPage != PageId::None) placed.insert(Index(c.ownPage));
  }
  EXPECT_EQ(counts, (std::vector<int>{4, 7, 12, 1, 16, 6, 2, 7, 3, 9, 8}));
  // Every declared page has its place; the Bluetooth page takes the first
  // interface item's.
  for (const PageDeclaration* p : PageDeclarations())
    if (p->id != PageId::Bluetooth) EXPECT_EQ(placed.count(Index(p->id)), 1u) << Index(p->id);
  EXPECT_EQ(ChargerCategoryPage(), PageId::ChargerSheet);
}

}  // namespace
}  // namespace tarnel
