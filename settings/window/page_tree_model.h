#pragma once
// The page tree of a model: built from the family's page set, its layout and
// its removal rules, without any window.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "settings/core/record/settings_record.h"
#include "settings/pages/page_tree.h"

namespace tarnel {

struct PageNames {
  std::array<std::string, kPageCount + 1> page;  // [0] empty
  std::array<std::string, kCategoryCount> category;
};

// Page names for the link type and model (interface names, the trigger and
// sound-device texts); `soundWord` is the model's upper-case sound device word.
PageNames MakePageNames(const PageSet& pages, const SETTINGS& settings,
                        const std::string& soundWord);

// True for indices that have a page object; pages without one stay out of the
// tree (they are not built yet), and so does a group or category that only
// held such pages. Null: every page counts as built.
using PageBuiltFn = std::function<bool(int pageIndex)>;

PageTree BuildPageTree(const PageSet& pages, const SETTINGS& settings, const PageNames& names,
                       bool hiddenPages, const PageBuiltFn& isBuilt);

// The maintenance command: adds SPECIFIC SETTINGS after the category holding
// the data-edit page with the pages the model has, and the pre-processing
// page under COMMON. False when the tree already shows them.
bool AddMaintenancePages(const PageSet& pages, PageTree& tree, const SETTINGS& settings,
                         const PageNames& names, const PageBuiltFn& isBuilt);

// The page selected after a model is applied, from the reference record: on
// a model with the key interface the first interface item (the second for a
// keyboard profile); else the Bluetooth page of a reader without its
// charger, or the interface page of the charger's sub-mode and profile.
PageId FirstPageAfterModel(const PageTree& tree, const SETTINGS& reference);

}  // namespace tarnel
