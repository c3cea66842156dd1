#pragma once
// The page index table: every index 1..77 of the main window with its tree
// text, page class, dialog and checks; the categories of the page tree.
#include <span>

namespace tarnel {

inline constexpr int kPageCount = 77;
inline constexpr int kCategoryCount = 11;
inline constexpr int kChargerCategory = 68;  // item data of the CHARGER SETTINGS category

enum class EntryKind { Page, Group };
// Column V / D: "-" not called (the dispatch answers true), "T" always true, own check.
enum class PageCheck { NotCalled, AlwaysTrue, Own };

struct PageEntry {
  int index;
  int textId;  // 0: set at run time (by link type, by model, or the category's)
  const char* className;
  int dialogId;
  EntryKind kind;
  PageCheck validate;
  PageCheck checkDefault;
};

struct CategoryEntry {
  int textId;
  int items;  // entries inserted under it (a group and each child count one)
};

std::span<const PageEntry> PageTable();  // rows for 1..77, in index order
const PageEntry* FindPageEntry(int index);
bool IsGroupIndex(int index);
bool IsMaintenancePage(int index);  // 59..67
std::span<const CategoryEntry> Categories();

}  // namespace tarnel
