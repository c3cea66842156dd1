#pragma once
// The page tree as data: categories, groups and page items, and the edits a
// family's removal rules make to it. The window builds it for a model and
// mirrors it into its tree control.
#include <string>
#include <vector>

#include "settings/pages/page_set.h"

namespace tarnel {

// Tree images.
inline constexpr int kImageOff = 0, kImageOn = 1, kImageCategory = 2, kImageCharger = 3;

struct TreeNode {
  int data = 0;  // the family's page number; 0 for an ordinary category
  std::string text;
  int image = kImageOff;
  int category = -1;  // the category number of a top-level item
  std::vector<TreeNode> children;
};

struct PageTree {
  std::vector<TreeNode> items;      // the categories
  std::vector<int> childrenCounts;  // parallel to items
};

// The item of a page (top-level items are not compared), or null.
TreeNode* FindPageItem(PageTree& tree, int pageNumber);
const TreeNode* FindPageItem(const PageTree& tree, int pageNumber);
// The category that holds the page, or -1.
int CategoryOfPage(const PageTree& tree, int pageNumber);
// Whether the tree shows the family's page of this number: under a category,
// or as a category that is itself a page. Group items are no pages.
bool ShowsPage(const PageTree& tree, const PageSet& pages, int pageNumber);
// The first top-level item that is itself a page (the charger's), or null.
const TreeNode* FirstPageCategory(const PageTree& tree);

// Pages and group items in tree order, for tests and listings.
std::vector<int> TreeOrder(const PageTree& tree);

// What a family's removal rules do to a tree: take out a category (with its
// entry of the children-count table) or a page or group (with what is under
// it). Each answers whether there was something to remove.
class PageTreeEditor {
 public:
  PageTreeEditor(PageTree& tree, const PageSet& pages) : tree_(tree), pages_(pages) {}
  bool RemoveCategory(int category);
  bool RemovePage(PageId id);
  bool Has(PageId id) const;

 private:
  PageTree& tree_;
  const PageSet& pages_;
};

}  // namespace tarnel
