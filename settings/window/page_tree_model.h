#pragma once
// The page tree as data: built for a model from the page index table and the
// ordered removal rules, without any window. The main window mirrors it into
// its tree control.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "settings/core/record/settings_record.h"
#include "settings/pages/page_set.h"

namespace tarnel {

inline constexpr int kChargerCategory = Index(PageId::ChargerSheet);

// Tree images.
inline constexpr int kImageOff = 0, kImageOn = 1, kImageCategory = 2, kImageCharger = 3;

struct TreeNode {
  int data = 0;  // page index; 0 for an ordinary category
  std::string text;
  int image = kImageOff;
  int category = -1;  // the category number (0..10) of a top-level item
  std::vector<TreeNode> children;
};

struct PageNames {
  std::array<std::string, kPageCount + 1> page;  // [0] empty
  std::array<std::string, kCategoryCount> category;
};

// Page names for the link type and model (interface names, the trigger and
// sound-device texts); `soundWord` is the model's upper-case sound device word.
PageNames MakePageNames(const PageSet& pages, const SETTINGS& settings,
                        const std::string& soundWord);

struct PageTree {
  std::vector<TreeNode> items;      // the categories
  std::vector<int> childrenCounts;  // parallel to items
};

// True for indices that have a page object; pages without one stay out of the
// tree (they are not built yet), and so does a group or category that only
// held such pages. Null: every page counts as built.
using PageBuiltFn = std::function<bool(int pageIndex)>;

PageTree BuildPageTree(const PageSet& pages, const SETTINGS& settings, const PageNames& names,
                       bool hiddenPages, const PageBuiltFn& isBuilt);

// The item of a page (top-level items are not compared), or null.
TreeNode* FindPageItem(PageTree& tree, int pageIndex);
const TreeNode* FindPageItem(const PageTree& tree, int pageIndex);
inline TreeNode* FindPageItem(PageTree& tree, PageId id) { return FindPageItem(tree, Index(id)); }
inline const TreeNode* FindPageItem(const PageTree& tree, PageId id) {
  return FindPageItem(tree, Index(id));
}
// The category that holds the page, or -1.
int CategoryOfPage(const PageTree& tree, int pageIndex);

// The maintenance command: adds SPECIFIC SETTINGS after the category holding
// the data-edit page with the pages the model has, and the pre-processing
// page under COMMON. False when the tree already shows them.
bool AddMaintenancePages(const PageSet& pages, PageTree& tree, const SETTINGS& settings,
                         const PageNames& names, const PageBuiltFn& isBuilt);

// Pages and group items in tree order, for tests and listings.
std::vector<int> TreeOrder(const PageTree& tree);

// The page selected after a model is applied, from the reference record: on
// a model with the key interface the first interface item (the second for a
// keyboard profile); else the Bluetooth page of a reader without its
// charger, or the interface page of the charger's sub-mode and profile.
PageId FirstPageAfterModel(const PageTree& tree, const SETTINGS& reference);

}  // namespace tarnel
