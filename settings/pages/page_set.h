#pragma once
// A family's pages: every page's declaration and the layout of the page tree
// (categories in order, the pages and groups under each, the group items
// with their texts). The family kit carries its library's page set.
#include <array>
#include <vector>

#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/framework/page_id.h"

namespace tarnel {

inline constexpr int kCategoryCount = 11;

// The categories of the page tree, in their order.
enum class Category : int {
  Interface,
  TwoDCode,
  Barcode,
  Ocr,
  ReadingSetting,
  Operation,
  Control,
  DataFormat,
  ReadingControl,
  Specific,
  Charger,
};
constexpr int Index(Category c) { return static_cast<int>(c); }

// A page, or a group item with the pages under it.
struct TreeSlot {
  PageId item;
  std::vector<PageId> children;
};

struct CategoryLayout {
  int textId;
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

// A page of the SPECIFIC SETTINGS category, which the maintenance command
// shows when the model has it.
struct SpecificPage {
  PageId id;
  bool (*has)(const SETTINGS&);
};

struct PageSet {
  std::vector<const PageDeclaration*> pages;  // built pages first
  std::vector<CategoryLayout> tree;
  std::vector<GroupEntry> groups;
  // The rules, in their order, that take out what a model does not have.
  void (*removals)(PageTreeEditor& tree, const SETTINGS& settings, bool hiddenPages) = nullptr;
  std::vector<SpecificPage> specificPages;

  const PageDeclaration* Find(PageId id) const;
  const GroupEntry* FindGroup(PageId id) const;
  bool IsGroup(PageId id) const { return FindGroup(id) != nullptr; }
};

// Family D's pages (the settings library TarnelD).
const PageSet& FamilyDPages();

}  // namespace tarnel
