#include "settings/window/page_tree_model.h"

#include <algorithm>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/window_ids.h"
#include "settings/window/record_roles.h"

namespace tarnel {
namespace {

// Children of the group items, in insertion order.
std::vector<int> GroupChildren(int group) {
  switch (group) {
    case 12:
      return {13};
    case 25:
      return {26, 27};
    case 28:
      return {29, 30};
    case 31:
      return {32, 33, 34, 35, 36, 37, 38, 39, 40};
    case 69:
      return {70, 71, 72};
    case 73:
      return {74};
    case 75:
      return {76};
  }
  return {};
}

bool IsChargerGroup(int index) { return index == 69 || index == 73 || index == 75; }

TreeNode PageNode(int index, const PageNames& names) {
  return TreeNode{index, names.page[index], IsChargerGroup(index) ? kImageCharger : kImageOff};
}

// --- removal ---------------------------------------------------------------

struct Editor {
  PageTree& tree;
  bool RemoveCategory(int category) {
    for (size_t i = 0; i < tree.items.size(); ++i) {
      if (tree.items[i].category == category) {
        tree.items.erase(tree.items.begin() + static_cast<long>(i));
        tree.childrenCounts.erase(tree.childrenCounts.begin() + static_cast<long>(i));
        return true;
      }
    }
    return false;
  }
  static bool RemoveFrom(std::vector<TreeNode>& nodes, int index) {
    for (auto it = nodes.begin(); it != nodes.end(); ++it) {
      if (it->data == index) {
        nodes.erase(it);
        return true;
      }
      if (RemoveFrom(it->children, index)) return true;
    }
    return false;
  }
  bool RemovePage(int index) {
    for (TreeNode& c : tree.items)
      if (RemoveFrom(c.children, index)) return true;
    return false;
  }
  bool Has(int index) const { return FindPageItem(tree, index) != nullptr; }
};

using Pred = bool (*)(const SETTINGS&);

// One row of the removal table: the page goes when every listed byte is off.
struct PageRule {
  int page;
  std::vector<Pred> allOff;
};

bool Off(const std::vector<Pred>& preds, const SETTINGS& s) {
  return std::none_of(preds.begin(), preds.end(), [&](Pred p) { return p(s); });
}

#define ON(group, field) [](const SETTINGS& s) { return s.group.field != 0; }

void ApplyRemovals(Editor& e, const SETTINGS& s, bool hiddenPages) {
  auto removeWhenOff = [&](std::initializer_list<PageRule> rules) {
    for (const PageRule& r : rules)
      if (Off(r.allOff, s)) e.RemovePage(r.page);
  };
  auto removeUnlessHidden = [&](int page, Pred key) {
    if (!(hiddenPages && key(s))) e.RemovePage(page);
  };

  if (!s.Head.availOcr) e.RemoveCategory(3);
  e.RemoveCategory(9);  // the maintenance command adds it again
  if (!s.Head.availUo) e.RemoveCategory(10);
  removeWhenOff({{58, {ON(Head, availPellux)}}, {57, {ON(Adf, availMode)}}});
  if (!s.Datacmp.availMode) {
    if (!s.Adf.availMode)
      e.RemoveCategory(8);
    else
      e.RemovePage(56);
  }
  removeUnlessHidden(55, ON(CodeInfo, availMode));
  removeWhenOff({{54, {ON(Gtin, availRead)}},
                 {53, {ON(Fmtstacked, availStformat)}},
                 {52, {ON(ScannerId, availScanMode)}},
                 {49, {ON(Psfix, availPrefix), ON(Psfix, availSuffix)}},
                 {48, {ON(Voltage, availRead)}}});
  if (!s.ConsCurrent.availMode) {
    if (!e.Has(48))
      e.RemoveCategory(6);
    else
      e.RemovePage(47);
  }
  removeWhenOff({{45, {ON(Battery, availMode)}},
                 {46, {ON(OutPut, availRead)}},
                 {44, {ON(Light, availMode)}},
                 {43, {ON(Blv, availRead)}},
                 {42, {ON(Magickey, availMagicKeycontorl)}},
                 {41, {ON(Triger, availMode)}},
                 {38, {ON(Read2prevent, availCardResetTime)}},
                 {37, {ON(TchAndGo, availRead)}}});
  removeUnlessHidden(36, ON(PreProcess, availMode));
  removeWhenOff({{35, {ON(Triger, availCodelv)}},
                 {34, {ON(ReadTarget, availRead)}},
                 {33, {ON(MarkerPos, availRead)}},
                 {32, {ON(WbReversal, availRead)}},
                 {39, {ON(Menu, availMenuset)}},
                 {40, {ON(MltCodeRead, availMode)}},
                 {30, {ON(BarCodeRdrMode, availRead)}},
                 {28, {ON(Stacked, availRead)}}});
  removeUnlessHidden(27, ON(DirRestrict, availMode));
  removeWhenOff({{25, {ON(FrReversal, availRead)}},
                 {23, {ON(Composite, availRead)}},
                 {21, {ON(Head, availCode93Plus)}},
                 {20, {ON(Standard, availRead)}},
                 {19, {ON(Interleaved, availRead)}},
                 {18, {ON(Code39, availRead)}},
                 {17, {ON(Codabar, availRead)}},
                 {15, {ON(Ean128, availRead)}},
                 {14, {ON(Code128, availRead)}}});
  if (Off({ON(UpceanAddon, availReadAddon2), ON(UpceanAddon, availReadAddon5)}, s) &&
      e.RemovePage(13) &&
      Off({ON(Upcean, availReadUpcean), ON(Upcean, availReadUpce), ON(Upcean, availReadEan8)}, s))
    e.RemovePage(12);
  removeWhenOff({{11, {ON(Aztec, availFullRead), ON(Aztec, availCompactRead)}},
                 {10, {ON(MaxiCode, availRead)}},
                 {9,
                  {ON(DataMatrix, availReadSquare), ON(DataMatrix, availReadRect),
                   ON(DataMatrix, availMultiread)}},
                 {8, {ON(Pdf, availRead), ON(Pdf, availMicropdf)}},
                 {7, {ON(oLV, availSquareRead), ON(oLV, availRectRead)}},
                 {6, {ON(TessikCode, availRead)}},
                 {5, {ON(QrCode, availRead), ON(QrCode, availReadMicro)}}});
  const int link = roles::LinkType(s);
  if (link != 2) e.RemovePage(77);
  if (link == 2 && !roles::ViaCradle(s)) {
    if (!s.Head.availKey) e.RemovePage(2);
  } else {
    removeWhenOff({{1, {ON(Head, availViaCradleUsbCom)}},
                   {2, {ON(Head, availViaCradleUsbHid)}},
                   {3, {ON(Head, availDirectBtHid)}},
                   {4, {ON(Head, availDirectBtSdk)}}});
  }
}

#undef ON

// Pages without a page object leave the tree; so does a group or category
// that held only such pages (an empty heading would promise pages that are
// not there).
bool PruneUnbuilt(std::vector<TreeNode>& nodes, const PageBuiltFn& isBuilt) {
  bool removedAny = false;
  for (auto it = nodes.begin(); it != nodes.end();) {
    bool hadChildren = !it->children.empty();
    bool childRemoved = PruneUnbuilt(it->children, isBuilt);
    removedAny |= childRemoved;
    bool isGroup = IsGroupIndex(it->data);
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

void PruneCategories(PageTree& tree, const PageBuiltFn& isBuilt) {
  for (size_t i = 0; i < tree.items.size();) {
    TreeNode& c = tree.items[i];
    bool hadChildren = !c.children.empty();
    bool removed = PruneUnbuilt(c.children, isBuilt);
    bool ownPage = c.data == kChargerCategory && isBuilt(kChargerCategory);
    if (hadChildren && removed && c.children.empty() && !ownPage) {
      tree.items.erase(tree.items.begin() + static_cast<long>(i));
      tree.childrenCounts.erase(tree.childrenCounts.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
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

PageNames MakePageNames(const SETTINGS& s, const std::string& soundWord) {
  PageNames names;
  for (const PageEntry& e : PageTable())
    if (e.textId) names.page[e.index] = LoadResString(e.textId);
  names.page[68].clear();
  names.page[3].clear();
  names.page[4].clear();
  switch (roles::LinkType(s)) {
    case 0:
      names.page[1] = LoadResString(10111);
      names.page[2] = LoadResString(10112);
      break;
    case 1:
      names.page[1] = LoadResString(s.Triger.availExternal ? 11906 : 10110);
      break;
    case 2:
      if (roles::ViaCradle(s)) {
        names.page[1] = LoadResString(10111) + " (" + LoadResString(12039) + ")";
        names.page[2] = LoadResString(10112) + " (" + LoadResString(12039) + ")";
        names.page[3] = LoadResString(12041);
        names.page[4] = LoadResString(12042);
      } else {
        names.page[1] = LoadResString(10962);
      }
      break;
  }
  names.page[77] = names.page[1];
  names.page[41] = LoadResString(s.Head.availNoTrigger        ? 11564
                                 : s.Triger.availExternal     ? 11907
                                 : s.Triger.availTsdispchange ? 11990
                                                              : 10255);
  if (s.Blv.availMarker && !s.Blv.availBeeper && !s.Blv.availLedDisp) {
    names.page[43] = LoadResString(11911);
  } else {
    std::string text = FormatResString(11074, {soundWord});
    if (s.Blv.availVibrator || s.Blv.availVibratorEna) text += LoadResString(11781);
    if (s.Blv.availMarker) text += LoadResString(11782);
    names.page[43] = text;
  }
  for (int c = 0; c < kCategoryCount; ++c)
    names.category[c] = LoadResString(Categories()[c].textId);
  return names;
}

PageTree BuildPageTree(const SETTINGS& s, const PageNames& names, bool hiddenPages,
                       const PageBuiltFn& isBuilt) {
  PageTree tree;
  const bool btDirect = roles::LinkType(s) == 2 && !roles::ViaCradle(s);
  int page = 1;
  for (int c = 0; c < kCategoryCount; ++c) {
    TreeNode category{0, names.category[c], kImageCategory, c};
    if (page == kChargerCategory) {
      category.data = kChargerCategory;
      category.image = kImageCharger;
      page = kChargerCategory + 1;
    }
    const int count = Categories()[c].items;
    int inserted = 0;
    while (inserted < count && page <= kPageCount) {
      TreeNode node = PageNode(page, names);
      if (page == 1 && btDirect) node.data = 77;
      std::vector<int> children = GroupChildren(page);
      for (int child : children) node.children.push_back(PageNode(child, names));
      inserted += 1 + static_cast<int>(children.size());
      page = children.empty() ? page + 1 : children.back() + 1;
      category.children.push_back(std::move(node));
    }
    tree.items.push_back(std::move(category));
    tree.childrenCounts.push_back(count);
  }
  Editor editor{tree};
  ApplyRemovals(editor, s, hiddenPages);
  if (isBuilt) PruneCategories(tree, isBuilt);
  return tree;
}

const TreeNode* FindPageItem(const PageTree& tree, int index) {
  for (const TreeNode& c : tree.items)
    if (const TreeNode* n = FindIn(c.children, index)) return n;
  return nullptr;
}

TreeNode* FindPageItem(PageTree& tree, int index) {
  return const_cast<TreeNode*>(FindPageItem(static_cast<const PageTree&>(tree), index));
}

int CategoryOfPage(const PageTree& tree, int index) {
  for (const TreeNode& c : tree.items)
    if (FindIn(c.children, index)) return c.category;
  return -1;
}

bool AddMaintenancePages(PageTree& tree, const SETTINGS& s, const PageNames& names,
                         const PageBuiltFn& isBuilt) {
  if (FindPageItem(tree, 59)) return false;
  TreeNode heading{0, names.category[9], kImageCategory, 9};
  const std::pair<int, bool> pages[] = {
      {59, true},
      {60, s.Read2prevent.availCardResetTime != 0},
      {61, s.ExpsrCtrl.availExpsrctrl != 0},
      {62, s.DebuginfOut.availMode != 0},
      {63, s.ReadingTime.availReadTime != 0},
      {64, s.AutoSenseLevel.availMode != 0},
      {65, s.SpUsb.availMode != 0},
      {66, s.Tec.availMode != 0},
      {67, s.Option.availMode != 0},
  };
  for (auto [index, has] : pages)
    if (has && (!isBuilt || isBuilt(index))) heading.children.push_back(PageNode(index, names));
  if (s.PreProcess.availMode && !FindPageItem(tree, 36) && (!isBuilt || isBuilt(36)))
    if (TreeNode* common = FindPageItem(tree, 31)) common->children.push_back(PageNode(36, names));
  // A heading without any page would only promise pages that are not there.
  if (heading.children.empty()) return true;
  size_t at = tree.items.size();
  int holder = CategoryOfPage(tree, 57);
  for (size_t i = 0; i < tree.items.size(); ++i) {
    if (holder >= 0 ? tree.items[i].category == holder : tree.items[i].data == kChargerCategory) {
      at = holder >= 0 ? i + 1 : i;
      break;
    }
  }
  tree.items.insert(tree.items.begin() + static_cast<long>(at), std::move(heading));
  tree.childrenCounts.insert(tree.childrenCounts.begin() + static_cast<long>(at), 9);
  return true;
}

std::vector<int> TreeOrder(const PageTree& tree) {
  std::vector<int> out;
  for (const TreeNode& c : tree.items) Order(c.children, out);
  return out;
}

}  // namespace tarnel
