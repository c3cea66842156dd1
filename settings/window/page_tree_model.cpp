#include "settings/window/page_tree_model.h"

#include <algorithm>

#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/window_ids.h"

namespace tarnel {
namespace {

using P = PageId;

TreeNode PageNode(const PageSet& pages, PageId id, const PageNames& names) {
  const GroupEntry* group = pages.FindGroup(id);
  return TreeNode{Index(id), names.page[Index(id)],
                  group && group->charger ? kImageCharger : kImageOff};
}

// Pages without a page object leave the tree; so does a group or category
// that held only such pages (an empty heading would promise pages that are
// not there).
bool PruneUnbuilt(const PageSet& pages, std::vector<TreeNode>& nodes, const PageBuiltFn& isBuilt) {
  bool removedAny = false;
  for (auto it = nodes.begin(); it != nodes.end();) {
    bool hadChildren = !it->children.empty();
    bool childRemoved = PruneUnbuilt(pages, it->children, isBuilt);
    removedAny |= childRemoved;
    bool isGroup = pages.IsGroup(PageAt(it->data));
    bool drop = isGroup ? (hadChildren && it->children.empty() && childRemoved)
                        : (it->data != 0 && !isBuilt(it->data) && it->children.empty());
    if (drop) {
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
    bool ownPage = c.data == kChargerCategory && isBuilt(kChargerCategory);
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
  for (const PageDeclaration* p : pages.pages) {
    std::string& name = names.page[Index(p->id)];
    if (p->treeText)
      name = p->treeText(s, soundWord);
    else if (p->treeTextId)
      name = LoadResString(p->treeTextId);
  }
  for (const CategoryLayout& c : pages.tree)
    for (const TreeSlot& slot : c.entries)
      if (const GroupEntry* g = pages.FindGroup(slot.item))
        names.page[Index(g->id)] = LoadResString(g->textId);
  for (size_t c = 0; c < pages.tree.size() && c < names.category.size(); ++c)
    names.category[c] = LoadResString(pages.tree[c].textId);
  return names;
}

PageTree BuildPageTree(const PageSet& pages, const SETTINGS& s, const PageNames& names,
                       bool hiddenPages, const PageBuiltFn& isBuilt) {
  PageTree tree;
  const bool btDirect = roles::LinkType(s) == 2 && !roles::ViaCradle(s);
  for (int c = 0; c < static_cast<int>(pages.tree.size()) && c < kCategoryCount; ++c) {
    const CategoryLayout& layout = pages.tree[c];
    TreeNode category{0, names.category[c], kImageCategory, c};
    if (layout.ownPage != P::None) {
      category.data = Index(layout.ownPage);
      category.image = kImageCharger;
    }
    for (const TreeSlot& slot : layout.entries) {
      // A Bluetooth reader without its charger shows its Bluetooth page first.
      TreeNode node =
          PageNode(pages, slot.item == P::Serial && btDirect ? P::Bluetooth : slot.item, names);
      if (slot.item == P::Serial && btDirect) node.text = names.page[Index(P::Serial)];
      for (PageId child : slot.children) node.children.push_back(PageNode(pages, child, names));
      category.children.push_back(std::move(node));
    }
    tree.items.push_back(std::move(category));
    tree.childrenCounts.push_back(layout.ItemCount());
  }
  PageTreeEditor editor(tree);
  if (pages.removals) pages.removals(editor, s, hiddenPages);
  if (isBuilt) PruneCategories(pages, tree, isBuilt);
  return tree;
}

bool AddMaintenancePages(const PageSet& pages, PageTree& tree, const SETTINGS& s,
                         const PageNames& names, const PageBuiltFn& isBuilt) {
  constexpr int kSpecific = Index(Category::Specific);
  // Added once: a second command finds the heading already there.
  for (const TreeNode& item : tree.items)
    if (item.category == kSpecific) return false;
  TreeNode heading{0, names.category[kSpecific], kImageCategory, kSpecific};
  auto built = [&](PageId id) { return !isBuilt || isBuilt(Index(id)); };
  for (const SpecificPage& p : pages.specificPages)
    if (p.has(s) && built(p.id)) heading.children.push_back(PageNode(pages, p.id, names));
  if (s.PreProcess.availMode && !FindPageItem(tree, P::PreProcess) && built(P::PreProcess))
    if (TreeNode* common = FindPageItem(tree, P::CommonGroup))
      common->children.push_back(PageNode(pages, P::PreProcess, names));
  // A heading without any page would only promise pages that are not there.
  if (heading.children.empty()) return true;
  size_t at = tree.items.size();
  int holder = CategoryOfPage(tree, Index(P::Adf));
  for (size_t i = 0; i < tree.items.size(); ++i) {
    if (holder >= 0 ? tree.items[i].category == holder : tree.items[i].data == kChargerCategory) {
      at = holder >= 0 ? i + 1 : i;
      break;
    }
  }
  tree.items.insert(tree.items.begin() + static_cast<long>(at), std::move(heading));
  tree.childrenCounts.insert(tree.childrenCounts.begin() + static_cast<long>(at),
                             kSpecific < static_cast<int>(pages.tree.size())
                                 ? pages.tree[kSpecific].ItemCount()
                                 : static_cast<int>(heading.children.size()));
  return true;
}

PageId FirstPageAfterModel(const PageTree& tree, const SETTINGS& reference) {
  const bool keyboard = roles::InterfaceKind(reference) != 0;
  if (reference.Head.availKey) {
    if (tree.items.empty() || tree.items[0].children.empty()) return P::None;
    const auto& first = tree.items[0].children;
    return PageAt(first[keyboard && first.size() > 1 ? 1 : 0].data);
  }
  if (roles::LinkType(reference) == 2 && !roles::ViaCradle(reference)) return P::Bluetooth;
  if (roles::CradleSubMode(reference) != 0) return keyboard ? P::Keyboard : P::Serial;
  return keyboard ? P::BluetoothKeyboard : P::BluetoothSdk;
}

}  // namespace tarnel
