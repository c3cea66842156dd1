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

// --- removal ---------------------------------------------------------------

struct Editor {
  PageTree& tree;
  bool RemoveCategory(Category category) {
    for (size_t i = 0; i < tree.items.size(); ++i) {
      if (tree.items[i].category == Index(category)) {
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
  bool RemovePage(PageId id) {
    for (TreeNode& c : tree.items)
      if (RemoveFrom(c.children, Index(id))) return true;
    return false;
  }
  bool Has(PageId id) const { return FindPageItem(tree, id) != nullptr; }
};

using Pred = bool (*)(const SETTINGS&);

// One row of the removal table: the page goes when every listed byte is off.
struct PageRule {
  PageId page;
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
  auto removeUnlessHidden = [&](PageId page, Pred key) {
    if (!(hiddenPages && key(s))) e.RemovePage(page);
  };

  if (!s.Head.availOcr) e.RemoveCategory(Category::Ocr);
  e.RemoveCategory(Category::Specific);  // the maintenance command adds it again
  if (!s.Head.availUo) e.RemoveCategory(Category::Charger);
  removeWhenOff({{P::Pellux, {ON(Head, availPellux)}}, {P::Adf, {ON(Adf, availMode)}}});
  if (!s.Datacmp.availMode) {
    if (!s.Adf.availMode)
      e.RemoveCategory(Category::ReadingControl);
    else
      e.RemovePage(P::Datacmp);
  }
  removeUnlessHidden(P::CodeInfo, ON(CodeInfo, availMode));
  removeWhenOff({{P::Gtin, {ON(Gtin, availRead)}},
                 {P::Fmtstacked, {ON(Fmtstacked, availStformat)}},
                 {P::ScannerId, {ON(ScannerId, availScanMode)}},
                 {P::Psfix, {ON(Psfix, availPrefix), ON(Psfix, availSuffix)}},
                 {P::Voltage, {ON(Voltage, availRead)}}});
  if (!s.ConsCurrent.availMode) {
    if (!e.Has(P::Voltage))
      e.RemoveCategory(Category::Control);
    else
      e.RemovePage(P::ConsCurrent);
  }
  removeWhenOff({{P::Battery, {ON(Battery, availMode)}},
                 {P::OutPut, {ON(OutPut, availRead)}},
                 {P::Light, {ON(Light, availMode)}},
                 {P::Blv, {ON(Blv, availRead)}},
                 {P::Magickey, {ON(Magickey, availMagicKeycontorl)}},
                 {P::Triger, {ON(Triger, availMode)}},
                 {P::Read2prevent, {ON(Read2prevent, availCardResetTime)}},
                 {P::TchAndGo, {ON(TchAndGo, availRead)}}});
  removeUnlessHidden(P::PreProcess, ON(PreProcess, availMode));
  removeWhenOff({{P::CodeLv, {ON(Triger, availCodelv)}},
                 {P::ReadTarget, {ON(ReadTarget, availRead)}},
                 {P::MarkerPos, {ON(MarkerPos, availRead)}},
                 {P::WbReversal, {ON(WbReversal, availRead)}},
                 {P::Menu, {ON(Menu, availMenuset)}},
                 {P::MltCodeRead, {ON(MltCodeRead, availMode)}},
                 {P::BarCodeRdrMode, {ON(BarCodeRdrMode, availRead)}},
                 {P::BarcodeGroup, {ON(Stacked, availRead)}}});
  removeUnlessHidden(P::DirRestrict, ON(DirRestrict, availMode));
  removeWhenOff({{P::ReverseGroup, {ON(FrReversal, availRead)}},
                 {P::Composite, {ON(Composite, availRead)}},
                 {P::Code93, {ON(Head, availCode93Plus)}},
                 {P::Standard, {ON(Standard, availRead)}},
                 {P::Interleaved, {ON(Interleaved, availRead)}},
                 {P::Code39, {ON(Code39, availRead)}},
                 {P::Codabar, {ON(Codabar, availRead)}},
                 {P::Ean128, {ON(Ean128, availRead)}},
                 {P::Code128, {ON(Code128, availRead)}}});
  if (Off({ON(UpceanAddon, availReadAddon2), ON(UpceanAddon, availReadAddon5)}, s) &&
      e.RemovePage(P::UpceanAddon) &&
      Off({ON(Upcean, availReadUpcean), ON(Upcean, availReadUpce), ON(Upcean, availReadEan8)}, s))
    e.RemovePage(P::Upcean);
  removeWhenOff({{P::Aztec, {ON(Aztec, availFullRead), ON(Aztec, availCompactRead)}},
                 {P::MaxiCode, {ON(MaxiCode, availRead)}},
                 {P::DataMatrix,
                  {ON(DataMatrix, availReadSquare), ON(DataMatrix, availReadRect),
                   ON(DataMatrix, availMultiread)}},
                 {P::Pdf, {ON(Pdf, availRead), ON(Pdf, availMicropdf)}},
                 {P::oLV, {ON(oLV, availSquareRead), ON(oLV, availRectRead)}},
                 {P::TessikCode, {ON(TessikCode, availRead)}},
                 {P::QrCode, {ON(QrCode, availRead), ON(QrCode, availReadMicro)}}});
  const int link = roles::LinkType(s);
  if (link != 2) e.RemovePage(P::Bluetooth);
  if (link == 2 && !roles::ViaCradle(s)) {
    if (!s.Head.availKey) e.RemovePage(P::Keyboard);
  } else {
    removeWhenOff({{P::Serial, {ON(Head, availViaCradleUsbCom)}},
                   {P::Keyboard, {ON(Head, availViaCradleUsbHid)}},
                   {P::BluetoothKeyboard, {ON(Head, availDirectBtHid)}},
                   {P::BluetoothSdk, {ON(Head, availDirectBtSdk)}}});
  }
}

#undef ON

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
  for (int c = 0; c < kCategoryCount; ++c) names.category[c] = LoadResString(pages.tree[c].textId);
  return names;
}

PageTree BuildPageTree(const PageSet& pages, const SETTINGS& s, const PageNames& names,
                       bool hiddenPages, const PageBuiltFn& isBuilt) {
  PageTree tree;
  const bool btDirect = roles::LinkType(s) == 2 && !roles::ViaCradle(s);
  for (int c = 0; c < kCategoryCount; ++c) {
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
  Editor editor{tree};
  ApplyRemovals(editor, s, hiddenPages);
  if (isBuilt) PruneCategories(pages, tree, isBuilt);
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

bool AddMaintenancePages(const PageSet& pages, PageTree& tree, const SETTINGS& s,
                         const PageNames& names, const PageBuiltFn& isBuilt) {
  if (FindPageItem(tree, P::Decode)) return false;
  constexpr int kSpecific = Index(Category::Specific);
  TreeNode heading{0, names.category[kSpecific], kImageCategory, kSpecific};
  const std::pair<PageId, bool> specific[] = {
      {P::Decode, true},
      {P::Read2preventSpecific, s.Read2prevent.availCardResetTime != 0},
      {P::ExpsrCtrl, s.ExpsrCtrl.availExpsrctrl != 0},
      {P::DebuginfOut, s.DebuginfOut.availMode != 0},
      {P::ReadingTime, s.ReadingTime.availReadTime != 0},
      {P::AutoSenseLevel, s.AutoSenseLevel.availMode != 0},
      {P::SpUsb, s.SpUsb.availMode != 0},
      {P::Tec, s.Tec.availMode != 0},
      {P::Option, s.Option.availMode != 0},
  };
  auto built = [&](PageId id) { return !isBuilt || isBuilt(Index(id)); };
  for (auto [id, has] : specific)
    if (has && built(id)) heading.children.push_back(PageNode(pages, id, names));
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
                             pages.tree[kSpecific].ItemCount());
  return true;
}

std::vector<int> TreeOrder(const PageTree& tree) {
  std::vector<int> out;
  for (const TreeNode& c : tree.items) Order(c.children, out);
  return out;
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
