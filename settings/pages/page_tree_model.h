#pragma once
// The page tree of a model: built from the family's page set, its layout and
// its removal rules, without any window.
#include <functional>
#include <string>
#include <vector>

#include "settings/core/record/settings_record.h"
#include "settings/pages/page_tree.h"

namespace tarnel {

struct PageNames {
  std::vector<std::string> page;      // by the family's page number; [0] empty
  std::vector<std::string> category;  // by category number
};

// Page names for the link type and model (interface names, the trigger and
// sound-device texts); `soundWord` is the model's upper-case sound device word.
PageNames MakePageNames(const PageSet& pages, const SETTINGS& settings,
                        const std::string& soundWord);
// The same with the family's caption rules over the applied model's series;
// `previous`: the names a kept text keeps (none: empty).
PageNames MakePageNames(const PageSet& pages, const CaptionModel& model,
                        const std::string& soundWord, const PageNames* previous);

// True for page numbers that have a page object; pages without one stay out
// of the tree (they are not built yet), and so does a group or category that
// only held such pages. Null: every page counts as built.
using PageBuiltFn = std::function<bool(int pageNumber)>;

PageTree BuildPageTree(const PageSet& pages, const SETTINGS& settings, const PageNames& names,
                       bool hiddenPages, const PageBuiltFn& isBuilt);

// The maintenance command: adds the set's maintenance category with the pages
// the model has, and its pages that go under a group item. False when the
// tree already shows them.
bool AddMaintenancePages(const PageSet& pages, PageTree& tree, const SETTINGS& settings,
                         const PageNames& names, const PageBuiltFn& isBuilt);

// The hidden-pages command: adds the set's released pages the model has and
// the tree does not show yet. False when it added none.
bool AddReleasedPages(const PageSet& pages, PageTree& tree, const SETTINGS& settings,
                      const PageNames& names, const PageBuiltFn& isBuilt);

// The page selected after a model is applied, by the set's rule; None when
// it has none.
PageId FirstPageAfterModel(const PageSet& pages, const PageTree& tree, const SETTINGS& reference);

}  // namespace tarnel
