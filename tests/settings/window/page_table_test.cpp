#include "settings/window/page_table.h"

#include <gtest/gtest.h>

#include <set>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/window_ids.h"
#include "settings/pages/page_registry.h"

namespace tarnel {
namespace {

TEST(PageTable, HoldsEveryIndexWithItsTextsAndSeventyPageClasses) {
  ASSERT_EQ(PageTable().size(), 77u);
  std::set<std::string> classes;
  int groups = 0;
  for (const PageEntry& e : PageTable()) {
    EXPECT_EQ(FindPageEntry(e.index), &e);
    if (e.textId) {
      EXPECT_FALSE(LoadResString(e.textId).empty()) << e.index;
    }
    if (e.kind == EntryKind::Group) {
      ++groups;
      EXPECT_EQ(e.className, nullptr);
    } else {
      ASSERT_NE(e.className, nullptr) << e.index;
      classes.insert(e.className);
    }
  }
  EXPECT_EQ(groups, 6);
  EXPECT_EQ(classes.size(), 70u);  // page 60 shares the object of page 38
  for (const CategoryEntry& c : Categories()) EXPECT_FALSE(LoadResString(c.textId).empty());
  EXPECT_EQ(FindPageEntry(0), nullptr);
  EXPECT_EQ(FindPageEntry(78), nullptr);
}

TEST(PageTable, BuiltPagesAgreeWithTheTable) {
  for (const BuiltPage& p : BuiltPages()) {
    const PageEntry* e = FindPageEntry(p.pageIndex);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->className, p.declaration().className);
    EXPECT_EQ(e->dialogId, p.declaration().dialogId);
  }
}

}  // namespace
}  // namespace tarnel
