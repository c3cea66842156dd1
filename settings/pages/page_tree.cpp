/*
 * Searches and edits the page tree by the family's page numbers. PageTreeEditor turns a PageId
 * into its number first, then works on the nodes through the recursive helpers. Page searches
 * start at the children of the categories, so a category that is itself a page is found only by
 * ShowsPage and FirstPageCategory.
 */
#include "settings/pages/page_tree.h"

namespace tarnel {
namespace {

// Removes the first match in depth-first order, with its whole subtree. The erase invalidates the
// iterator, so the function returns at once.
bool RemoveFrom(std::vector<TreeNode>& nodes, int index) {
  for (auto it = nodes.begin(); it != nodes.end(); ++it) {
    if (it->data == index) {
      nodes.erase(it);
      return true;
    }
    if (RemoveFrom(it->children, index)) return true;
  }
  return false;
}

const TreeNode* FindIn(const std::vector<TreeNode>& nodes, int index) {
  for (const TreeNode& n : nodes) {
    if (n.data == index) return &n;
    if (const TreeNode* c = FindIn(n.children, index)) return c;
  }
  return nullptr;
}

void Order(const std::vector<TreeNode>& nodes, std::vector<int>& out) {
  for (const TreeNode& n : nodes) {
    out.push_back(n.data);
    Order(n.children, out);
  }
}

}  // namespace

bool PageTreeEditor::RemoveCategory(int category) {
  for (size_t i = 0; i < tree_.items.size(); ++i) {
    if (tree_.items[i].category == category) {
      tree_.items.erase(tree_.items.begin() + static_cast<long>(i));
      // childrenCounts is parallel to items, so both lose the same position; otherwise later
      // categories would read a neighbour's count.
      tree_.childrenCounts.erase(tree_.childrenCounts.begin() + static_cast<long>(i));
      return true;
    }
  }
  return false;
}

bool PageTreeEditor::RemovePage(PageId id) {
  const int number = pages_.Number(id);
  // Number gives 0 for an id the family does not number, and 0 is no page, so the search is
  // skipped.
  if (number == 0) return false;
  for (TreeNode& c : tree_.items)
    if (RemoveFrom(c.children, number)) return true;
  return false;
}

bool PageTreeEditor::Has(PageId id) const {
  const int number = pages_.Number(id);
  return number != 0 && FindPageItem(tree_, number) != nullptr;
}

const TreeNode* FindPageItem(const PageTree& tree, int index) {
  for (const TreeNode& c : tree.items)
    if (const TreeNode* n = FindIn(c.children, index)) return n;
  return nullptr;
}

TreeNode* FindPageItem(PageTree& tree, int index) {
  // The cast only restores access the caller already had, because the tree came in as non-const.
  return const_cast<TreeNode*>(FindPageItem(static_cast<const PageTree&>(tree), index));
}

int CategoryOfPage(const PageTree& tree, int index) {
  for (const TreeNode& c : tree.items)
    if (FindIn(c.children, index)) return c.category;
  return -1;
}

bool ShowsPage(const PageTree& tree, const PageSet& pages, int pageNumber) {
  // A group item can have a number but no page declaration, so Find turns it away here.
  if (pageNumber == 0 || !pages.Find(pages.IdAt(pageNumber))) return false;
  for (const TreeNode& c : tree.items)
    if (c.data == pageNumber) return true;
  return FindPageItem(tree, pageNumber) != nullptr;
}

const TreeNode* FirstPageCategory(const PageTree& tree) {
  for (const TreeNode& c : tree.items)
    if (c.data != 0) return &c;
  return nullptr;
}

std::vector<int> TreeOrder(const PageTree& tree) {
  std::vector<int> out;
  // A parent comes before its children: page 5 with 6 and 7 under it, then page 8, gives 5, 6, 7,
  // 8. The category's own number is left out.
  for (const TreeNode& c : tree.items) Order(c.children, out);
  return out;
}

}  // namespace tarnel
