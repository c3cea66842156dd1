#pragma once
// A family's pages: every page's declaration, the family's numbers of its
// pages, and the layout of the page tree (categories in order with their
// names, the pages and groups under each, the group items with their texts).
// The family kit carries its library's page set.
#include <string_view>
#include <vector>

#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/framework/page_id.h"

namespace tarnel {

// A page, or a group item with the pages under it.
struct TreeSlot {
  PageId item;
  std::vector<PageId> children;
};

// A category of the tree; its place in the family's list is its number.
struct CategoryLayout {
  int textId;  // its name
  std::vector<TreeSlot> entries;
  PageId ownPage = PageId::None;  // a category that is itself a page (the charger's)
  int ItemCount() const;          // entries and their children
};

struct GroupEntry {
  PageId id;
  int textId;
  bool charger;  // drawn with the charger image
};

class PageTreeEditor;
struct ModelRules;

// What a family's run-time captions read: the record, and the applied
// model's series name with the family's product rules.
struct CaptionModel {
  const SETTINGS& settings;
  std::string_view series;
  const ModelRules* rules = nullptr;
};

// Answers of a family's caption rule besides a text id (0: empty).
inline constexpr int kDeclaredText = -1;  // the declaration's or group's own text
inline constexpr int kKeptText = -2;      // the text the item had before

// A page the maintenance command shows when the model has it: in the
// maintenance category, or under a group item of the tree.
struct SpecificPage {
  PageId id;
  bool (*has)(const SETTINGS&);
  PageId underGroup = PageId::None;
  // Or as the last child of the item that holds this page.
  PageId besidePage = PageId::None;
};

struct PageSet;
struct PageTree;

struct PageSet {
  std::vector<const PageDeclaration*> pages;  // built pages first
  // The page or group item of each number of the family ([0]: none).
  std::vector<PageId> numbering;
  std::vector<CategoryLayout> tree;
  std::vector<GroupEntry> groups;
  // The rules, in their order, that take out what a model does not have.
  void (*removals)(PageTreeEditor& tree, const SETTINGS& settings, bool hiddenPages) = nullptr;
  // The page shown in a tree slot's place for a record (the slot keeps its
  // name); null or the slot itself: the slot's page.
  PageId (*shownInPlaceOf)(PageId slot, const SETTINGS& settings) = nullptr;
  // The page selected after a model is applied, from the reference record.
  PageId (*firstPageAfterModel)(const PageSet& pages, const PageTree& tree,
                                const SETTINGS& reference) = nullptr;
  // The category the maintenance command adds (-1: none), with the pages a
  // model shows in it; it goes after the category that holds
  // `maintenanceAfter`, else before the first category that is a page.
  int maintenanceCategory = -1;
  PageId maintenanceAfter = PageId::None;
  std::vector<SpecificPage> specificPages;
  // Whether the maintenance command adds the category for a model; null: always.
  bool (*maintenanceOffered)(const SETTINGS&) = nullptr;
  // The pages the hidden-pages command adds for a model (each by its rule).
  std::vector<SpecificPage> releasedPages;
  // The family's caption rules by page number and by category; null, or
  // kDeclaredText, keeps the declared texts.
  int (*pageTextId)(int number, const CaptionModel& model) = nullptr;
  int (*categoryTextId)(int category, const CaptionModel& model) = nullptr;

  const PageDeclaration* Find(PageId id) const;
  const GroupEntry* FindGroup(PageId id) const;
  bool IsGroup(PageId id) const { return FindGroup(id) != nullptr; }
  // The family's number of a page or group item; 0 when it has none.
  int Number(PageId id) const;
  // The page or group item of a number; None for a number the family has not.
  PageId IdAt(int number) const;
  int HighestNumber() const { return static_cast<int>(numbering.size()) - 1; }
  int CategoryCount() const { return static_cast<int>(tree.size()); }
};

}  // namespace tarnel
