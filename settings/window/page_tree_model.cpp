/*
 * Builds the page tree as plain data from a page set, a settings record and prepared names.
 * MakePageNames comes first, because the other steps look up texts by page number. BuildPageTree
 * lays out the full tree, lets the set's removal rules cut it and then prunes pages that are not
 * built; AddMaintenancePages can later insert one more category. tree.items and
 * tree.childrenCounts run in parallel, so an entry added to or erased from one must be added to or
 * erased from the other at the same position.
 */
#include "settings/window/page_tree_model.h"

#include <algorithm>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/window_ids.h"

namespace tarnel {
namespace {

using P = PageId;

// The fallback is static because a reference is returned and must outlive the call. Number 0 and
// numbers past the end both lead to it.
const std::string& NameOf(const PageNames& names, int number) {
  static const std::string none;
  return number > 0 && number < static_cast<int>(names.page.size())
             ? names.page[static_cast<size_t>(number)]
             : none;
}

// FindGroup gives null for an ordinary page, which then starts with the off image, as does a group
// not marked as charger.
TreeNode PageNode(const PageSet& pages, PageId id, const PageNames& names) {
  const GroupEntry* group = pages.FindGroup(id);
  const int number = pages.Number(id);
  return TreeNode{number, NameOf(names, number),
                  group && group->charger ? kImageCharger : kImageOff};
}

// Pages without a page object leave the tree; so does a group or category
// that held only such pages (an empty heading would promise pages that are
// not there).
bool PruneUnbuilt(const PageSet& pages, std::vector<TreeNode>& nodes, const PageBuiltFn& isBuilt) {
  bool removedAny = false;
  for (auto it = nodes.begin(); it != nodes.end();) {
    bool hadChildren = !it->children.empty();
    // Children go first, so the test below sees what is left of them.
    bool childRemoved = PruneUnbuilt(pages, it->children, isBuilt);
    removedAny |= childRemoved;
    bool isGroup = pages.IsGroup(pages.IdAt(it->data));
    // A group goes only if this pass took its last child: with two unbuilt pages both are erased
    // and the group follows, while a group that was empty beforehand stays. A page goes if it is
    // unbuilt and has no children left; a node with number 0 is kept.
    bool drop = isGroup ? (hadChildren && it->children.empty() && childRemoved)
                        : (it->data != 0 && !isBuilt(it->data) && it->children.empty());
    if (drop) {
      // erase returns the next element, so the iterator must not be advanced as well.
      it = nodes.erase(it);
      removedAny = true;
    } else {
      ++it;
    }
  }
  return removedAny;
}

void PruneCategories(const PageSet& pages, PageTree& tree, const PageBuiltFn& isBuilt) {
  for (size_t i = 0; i < tree.items.size();) {
    TreeNode& c = tree.items[i];
    bool hadChildren = !c.children.empty();
    bool removed = PruneUnbuilt(pages, c.children, isBuilt);
    // A category that is itself a built page stays even when all its children are gone.
    bool ownPage = c.data != 0 && isBuilt(c.data);
    if (hadChildren && removed && c.children.empty() && !ownPage) {
      tree.items.erase(tree.items.begin() + static_cast<long>(i));
      tree.childrenCounts.erase(tree.childrenCounts.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace

PageNames MakePageNames(const PageSet& pages, const SETTINGS& s, const std::string& soundWord) {
  PageNames names;
  // The page number is the index, hence one entry more than the highest number; max keeps at least
  // entry 0.
  names.page.resize(static_cast<size_t>(std::max(0, pages.HighestNumber()) + 1));
  names.category.resize(pages.tree.size());
  for (const PageDeclaration* p : pages.pages) {
    const int number = pages.Number(p->id);
    // Number 0 means the page has no place in this set. Without the skip its text would land in
    // entry 0, which has to stay empty.
    if (number == 0) continue;
    std::string& name = names.page[static_cast<size_t>(number)];
    // A text function wins over a fixed text id; a page with neither keeps an empty name.
    if (p->treeText)
      name = p->treeText(s, soundWord);
    else if (p->treeTextId)
      name = LoadResString(p->treeTextId);
  }
  for (const CategoryLayout& c : pages.tree)
    for (const TreeSlot& slot : c.entries)
      if (const GroupEntry* g = pages.FindGroup(slot.item); g && pages.Number(g->id))
        names.page[static_cast<size_t>(pages.Number(g->id))] = LoadResString(g->textId);
  for (size_t c = 0; c < pages.tree.size(); ++c)
    names.category[c] = LoadResString(pages.tree[c].textId);
  return names;
}

PageTree BuildPageTree(const PageSet& pages, const SETTINGS& s, const PageNames& names,
                       bool hiddenPages, const PageBuiltFn& isBuilt) {
  PageTree tree;
  for (int c = 0; c < pages.CategoryCount(); ++c) {
    const CategoryLayout& layout = pages.tree[static_cast<size_t>(c)];
    TreeNode category{0, names.category[static_cast<size_t>(c)], kImageCategory, c};
    if (layout.ownPage != P::None) {
      category.data = pages.Number(layout.ownPage);
      category.image = kImageCharger;
    }
    for (const TreeSlot& slot : layout.entries) {
      // The set may show another page in a slot, depending on the record. The node then carries
      // the number of the page shown, but the text of the slot's own item.
      const PageId shown = pages.shownInPlaceOf ? pages.shownInPlaceOf(slot.item, s) : slot.item;
      TreeNode node = PageNode(pages, shown, names);
      if (shown != slot.item) node.text = NameOf(names, pages.Number(slot.item));
      for (PageId child : slot.children) node.children.push_back(PageNode(pages, child, names));
      category.children.push_back(std::move(node));
    }
    tree.items.push_back(std::move(category));
    // Taken from the layout before the removals and the pruning below.
    tree.childrenCounts.push_back(layout.ItemCount());
  }
  PageTreeEditor editor(tree, pages);
  // The removal rules see the complete tree; pruning follows, so it also judges what they left
  // behind.
  if (pages.removals) pages.removals(editor, s, hiddenPages);
  if (isBuilt) PruneCategories(pages, tree, isBuilt);
  return tree;
}

bool AddMaintenancePages(const PageSet& pages, PageTree& tree, const SETTINGS& s,
                         const PageNames& names, const PageBuiltFn& isBuilt) {
  const int maintenance = pages.maintenanceCategory;
  if (maintenance < 0 || maintenance >= pages.CategoryCount()) return false;
  // Added once: a second command finds the heading already there.
  for (const TreeNode& item : tree.items)
    if (item.category == maintenance) return false;
  TreeNode heading{0, names.category[static_cast<size_t>(maintenance)], kImageCategory,
                   maintenance};
  auto built = [&](PageId id) { return !isBuilt || isBuilt(pages.Number(id)); };
  for (const SpecificPage& p : pages.specificPages) {
    if (!p.has(s) || !built(p.id)) continue;
    // A page without a group goes under the new heading. Any other is appended to its group in the
    // existing tree, unless it is already there; if the group is not in the tree, the page is left
    // out.
    if (p.underGroup == P::None) {
      heading.children.push_back(PageNode(pages, p.id, names));
    } else if (!FindPageItem(tree, pages.Number(p.id))) {
      if (TreeNode* group = FindPageItem(tree, pages.Number(p.underGroup)))
        group->children.push_back(PageNode(pages, p.id, names));
    }
  }
  // A heading without any page would only promise pages that are not there.
  if (heading.children.empty()) return true;
  // The heading goes right after the category holding the maintenanceAfter page: found at index 3,
  // it is inserted at 4. If no category holds that page, it goes before the first page category,
  // and failing that at the end. pageCategory points into tree.items, so it is only good until the
  // insert below.
  size_t at = tree.items.size();
  const int holder = CategoryOfPage(tree, pages.Number(pages.maintenanceAfter));
  const TreeNode* pageCategory = FirstPageCategory(tree);
  for (size_t i = 0; i < tree.items.size(); ++i) {
    if (holder >= 0 ? tree.items[i].category == holder : &tree.items[i] == pageCategory) {
      at = holder >= 0 ? i + 1 : i;
      break;
    }
  }
  tree.items.insert(tree.items.begin() + static_cast<long>(at), std::move(heading));
  tree.childrenCounts.insert(tree.childrenCounts.begin() + static_cast<long>(at),
                             pages.tree[static_cast<size_t>(maintenance)].ItemCount());
  return true;
}

// A page set without this hook selects no page.
PageId FirstPageAfterModel(const PageSet& pages, const PageTree& tree, const SETTINGS& reference) {
  return pages.firstPageAfterModel ? pages.firstPageAfterModel(pages, tree, reference)
                                   : PageId::None;
}

}  // namespace tarnel
