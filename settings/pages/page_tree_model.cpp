/*
 * Turns a family's page set into the names and the tree the window shows for one record.
 * MakePageNames comes first, since the tree functions take their texts from its result.
 * BuildPageTree lays out every slot, lets the family's removal rules run, then prunes pages
 * without a page object. AddMaintenancePages and AddReleasedPages later add pages to that same
 * tree in place. Throughout, nodes are matched by family page number, and childrenCounts must stay
 * parallel to the top-level items.
 */
#include "settings/pages/page_tree_model.h"

#include <algorithm>
#include <functional>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/window_ids.h"

namespace tarnel {
namespace {

using P = PageId;

// Returns a reference, so a number out of range needs a string that outlives the call: the static
// empty one. Number 0 means no page and also gets it.
const std::string& NameOf(const PageNames& names, int number) {
  static const std::string none;
  return number > 0 && number < static_cast<int>(names.page.size())
             ? names.page[static_cast<size_t>(number)]
             : none;
}

const std::string& CategoryNameOf(const PageNames& names, int category) {
  static const std::string none;
  // Category numbers start at 0, unlike page numbers, so 0 is a valid index here.
  return category >= 0 && category < static_cast<int>(names.category.size())
             ? names.category[static_cast<size_t>(category)]
             : none;
}

TreeNode PageNode(const PageSet& pages, PageId id, const PageNames& names) {
  const GroupEntry* group = pages.FindGroup(id);
  const int number = pages.Number(id);
  // Only a group entry can ask for the charger image; a plain page starts with the off image.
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
    // Children are pruned before their parent is judged, so a parent sees what is really left
    // under it.
    bool childRemoved = PruneUnbuilt(pages, it->children, isBuilt);
    removedAny |= childRemoved;
    bool isGroup = pages.IsGroup(pages.IdAt(it->data));
    // A group goes only when this pass took its last child; one that was empty from the start
    // stays. A page without an object stays as long as something under it survives.
    bool drop = isGroup ? (hadChildren && it->children.empty() && childRemoved)
                        : (it->data != 0 && !isBuilt(it->data) && it->children.empty());
    if (drop) {
      // erase gives the next node, so the iterator advances only in the other branch.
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
    bool ownPage = c.data != 0 && isBuilt(c.data);
    // A category that had no children to begin with stays, and so does one whose own page is built
    // even when everything under it went.
    if (hadChildren && removed && c.children.empty() && !ownPage) {
      tree.items.erase(tree.items.begin() + static_cast<long>(i));
      // The index is not advanced after an erase, because the next category has moved into
      // position i.
      tree.childrenCounts.erase(tree.childrenCounts.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

// The top-level item of a category number, or null.
TreeNode* CategoryItem(PageTree& tree, int category) {
  for (TreeNode& c : tree.items)
    if (c.category == category) return &c;
  return nullptr;
}

// The group item in the tree; one the model has (in `full`, its tree before
// pages without an object were taken out) but that went for holding only
// such pages comes back at its place.
TreeNode* GroupItem(const PageSet& pages, PageTree& tree, const PageTree* full, PageId id,
                    const PageNames& names) {
  const int number = pages.Number(id);
  // The pointer returned here or below points into a vector of children, so it holds only until
  // that vector changes. AddUnderParent uses it at once.
  if (TreeNode* group = FindPageItem(tree, number)) return group;
  // Without `full`, or when the model's own tree lacks the group too, nothing is brought back.
  if (!full || !FindPageItem(*full, number)) return nullptr;
  TreeNode* category = CategoryItem(tree, CategoryOfPage(*full, number));
  const TreeNode* fullCategory = nullptr;
  for (const TreeNode& c : full->items)
    if (c.category == CategoryOfPage(*full, number)) fullCategory = &c;
  if (!category || !fullCategory) return nullptr;
  // Before the first sibling that follows the group in the model's tree.
  auto at = category->children.end();
  bool after = false;
  for (const TreeNode& sibling : fullCategory->children) {
    if (sibling.data == number) {
      after = true;
      continue;
    }
    if (!after) continue;
    // Say the model's tree has 10, 20, 30, 40 and the shown one only 10 and 40. To restore group
    // 20, sibling 30 is not found, 40 is, and the group goes in before 40. When no later sibling
    // is shown, `at` is left at the end and the group becomes the last child.
    at = std::find_if(category->children.begin(), category->children.end(),
                      [&](const TreeNode& n) { return n.data == sibling.data; });
    if (at != category->children.end()) break;
  }
  return &*category->children.insert(at, PageNode(pages, id, names));
}

// A page added below its group item, or beside another page (in that page's
// category when the page itself is not shown), when the tree does not show
// it yet; false when it is there already or its place is not.
bool AddUnderParent(const PageSet& pages, PageTree& tree, const SpecificPage& p,
                    const PageNames& names, const PageTree* full = nullptr) {
  // A page already in the tree is not added twice, so running a command again does no harm to the
  // order.
  if (FindPageItem(tree, pages.Number(p.id))) return false;
  if (p.underGroup != P::None) {
    TreeNode* group = GroupItem(pages, tree, full, p.underGroup, names);
    if (!group) return false;
    group->children.push_back(PageNode(pages, p.id, names));
    return true;
  }
  const int beside = pages.Number(p.besidePage);
  // std::function lets the lambda call itself to go down through the levels.
  std::function<bool(TreeNode&)> place = [&](TreeNode& parent) {
    for (TreeNode& child : parent.children) {
      if (child.data == beside) {
        // The push may move the children and leave `child` dangling, so the search returns
        // straight away.
        parent.children.push_back(PageNode(pages, p.id, names));
        return true;
      }
      if (place(child)) return true;
    }
    return false;
  };
  for (TreeNode& category : tree.items)
    if (place(category)) return true;
  if (!full) return false;
  // The neighbour is not shown, so its category is looked up in the model's tree. If that lacks it
  // too, the category is -1, which no item built here carries, and the page is not added.
  TreeNode* category = CategoryItem(tree, CategoryOfPage(*full, beside));
  if (!category) return false;
  category->children.push_back(PageNode(pages, p.id, names));
  return true;
}

}  // namespace

PageNames MakePageNames(const PageSet& pages, const SETTINGS& s, const std::string& soundWord) {
  // With no earlier names passed, a rule that answers kKeptText yields an empty text.
  return MakePageNames(pages, CaptionModel{s}, soundWord, nullptr);
}

PageNames MakePageNames(const PageSet& pages, const CaptionModel& model,
                        const std::string& soundWord, const PageNames* previous) {
  const SETTINGS& s = model.settings;
  PageNames names;
  // Names are indexed by page number, so slot 0 exists but stays unused. An empty numbering has a
  // highest number of -1, which max raises to 0, leaving one slot.
  names.page.resize(static_cast<size_t>(std::max(0, pages.HighestNumber()) + 1));
  names.category.resize(pages.tree.size());
  for (const PageDeclaration* p : pages.pages) {
    const int number = pages.Number(p->id);
    if (number == 0) continue;
    std::string& name = names.page[static_cast<size_t>(number)];
    // A caption worked out from the record wins over the fixed text id; with neither, the name
    // stays empty.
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
  // The family's own rules: a text id, empty (0), or the text kept from before.
  auto ruled = [&](int id, std::string& name, const std::vector<std::string>* before, size_t at) {
    if (id == kDeclaredText) return;
    // The earlier names may have fewer entries, so the position is checked before the old text is
    // copied.
    if (id == kKeptText)
      name = before && at < before->size() ? (*before)[at] : std::string();
    else
      name = id > 0 ? LoadResString(id) : std::string();
  };
  if (pages.pageTextId)
    for (size_t n = 1; n < names.page.size(); ++n)
      ruled(pages.pageTextId(static_cast<int>(n), model), names.page[n],
            previous ? &previous->page : nullptr, n);
  if (pages.categoryTextId)
    for (size_t c = 0; c < names.category.size(); ++c)
      ruled(pages.categoryTextId(static_cast<int>(c), model), names.category[c],
            previous ? &previous->category : nullptr, c);
  return names;
}

PageTree BuildPageTree(const PageSet& pages, const SETTINGS& s, const PageNames& names,
                       bool hiddenPages, const PageBuiltFn& isBuilt) {
  PageTree tree;
  for (int c = 0; c < pages.CategoryCount(); ++c) {
    const CategoryLayout& layout = pages.tree[static_cast<size_t>(c)];
    // The node keeps its category number c, because its position in items shifts once a category
    // before it is removed.
    TreeNode category{0, CategoryNameOf(names, c), kImageCategory, c};
    if (layout.ownPage != P::None) {
      category.data = pages.Number(layout.ownPage);
      category.image = kImageCharger;
    }
    for (const TreeSlot& slot : layout.entries) {
      const PageId shown = pages.shownInPlaceOf ? pages.shownInPlaceOf(slot.item, s) : slot.item;
      TreeNode node = PageNode(pages, shown, names);
      // The node carries the number of the page shown but the name of the slot it stands in. Later
      // searches by number therefore find the replacement and not the slot's page.
      if (shown != slot.item) node.text = NameOf(names, pages.Number(slot.item));
      for (PageId child : slot.children) node.children.push_back(PageNode(pages, child, names));
      category.children.push_back(std::move(node));
    }
    tree.items.push_back(std::move(category));
    // This count comes from the layout, before removals and pruning, and is not lowered when
    // single pages go.
    tree.childrenCounts.push_back(layout.ItemCount());
  }
  PageTreeEditor editor(tree, pages);
  // The family's rules see the complete tree; pruning follows, and only when isBuilt is given. A
  // null isBuilt keeps every page.
  if (pages.removals) pages.removals(editor, s, hiddenPages);
  if (isBuilt) PruneCategories(pages, tree, isBuilt);
  return tree;
}

bool AddMaintenancePages(const PageSet& pages, PageTree& tree, const SETTINGS& s,
                         const PageNames& names, const PageBuiltFn& isBuilt) {
  const int maintenance = pages.maintenanceCategory;
  // The default of -1 means the family has no such category, so the tree is left alone.
  if (maintenance < 0 || maintenance >= pages.CategoryCount()) return false;
  if (pages.maintenanceOffered && !pages.maintenanceOffered(s)) return false;
  // Added once: a second command finds the heading already there.
  for (const TreeNode& item : tree.items)
    if (item.category == maintenance) return false;
  TreeNode heading{0, CategoryNameOf(names, maintenance), kImageCategory, maintenance};
  // Without isBuilt every page counts as built.
  auto built = [&](PageId id) { return !isBuilt || isBuilt(pages.Number(id)); };
  for (const SpecificPage& p : pages.specificPages) {
    if (!p.has(s) || !built(p.id)) continue;
    // Only pages with neither a group nor a neighbour go under the heading; the others are placed
    // in the existing tree right away.
    if (p.underGroup == P::None && p.besidePage == P::None)
      heading.children.push_back(PageNode(pages, p.id, names));
    else
      AddUnderParent(pages, tree, p, names);
  }
  // A heading without any page would only promise pages that are not there.
  if (heading.children.empty()) return true;
  size_t at = tree.items.size();
  const int holder = CategoryOfPage(tree, pages.Number(pages.maintenanceAfter));
  const TreeNode* pageCategory = FirstPageCategory(tree);
  for (size_t i = 0; i < tree.items.size(); ++i) {
    // If the holder of maintenanceAfter sits at position 2, the heading goes in at 3. With no
    // holder it takes the place of the first category that is a page, pushing that one down; with
    // neither it goes last.
    if (holder >= 0 ? tree.items[i].category == holder : &tree.items[i] == pageCategory) {
      at = holder >= 0 ? i + 1 : i;
      break;
    }
  }
  // Both inserts use the same position so that the counts still line up with the items. No pointer
  // into items, pageCategory included, may be used after this.
  tree.items.insert(tree.items.begin() + static_cast<long>(at), std::move(heading));
  tree.childrenCounts.insert(tree.childrenCounts.begin() + static_cast<long>(at),
                             pages.tree[static_cast<size_t>(maintenance)].ItemCount());
  return true;
}

bool AddReleasedPages(const PageSet& pages, PageTree& tree, const SETTINGS& s,
                      const PageNames& names, const PageBuiltFn& isBuilt) {
  // The model's tree with every page counted as built, for the places of
  // items that went for holding only pages without an object.
  const PageTree full = BuildPageTree(pages, s, names, true, nullptr);
  bool added = false;
  for (const SpecificPage& p : pages.releasedPages) {
    if (!p.has(s) || (isBuilt && !isBuilt(pages.Number(p.id)))) continue;
    // The full tree matters only when isBuilt has pruned something; without it there are no lost
    // groups to bring back.
    added |= AddUnderParent(pages, tree, p, names, isBuilt ? &full : nullptr);
  }
  return added;
}

// PageId::None tells the caller that the family has no rule for the first page.
PageId FirstPageAfterModel(const PageSet& pages, const PageTree& tree, const SETTINGS& reference) {
  return pages.firstPageAfterModel ? pages.firstPageAfterModel(pages, tree, reference)
                                   : PageId::None;
}

}  // namespace tarnel
