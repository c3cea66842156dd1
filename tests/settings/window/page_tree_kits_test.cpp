// What every family's page tree keeps, whatever its pages and rules: the
// tree builder run over each kit's page set for a record of its family.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "settings/core/record/init_settings.h"
#include "settings/core/strings/core_strings.h"
#include "settings/kit/family_kit.h"
#include "settings/pages/page_set.h"
#include "settings/pages/page_tree_model.h"
#include "tests/settings/window/model_records.h"
#include "tests/support/test_family_kit.h"

namespace tarnel {
namespace {

struct KitTree {
  const char* family;
  const FamilyKit* kit;
  // A record of a model of the family that offers much of its tree.
  std::function<SETTINGS()> record;
};

class PageTreeOfKit : public ::testing::TestWithParam<KitTree> {
 protected:
  const ScopedLibraryTexts texts_{GetParam().kit->stringRows};
  const PageSet& Pages() const { return *GetParam().kit->pages; }
  PageTree Build(bool hiddenPages) const {
    const SETTINGS s = GetParam().record();
    return BuildPageTree(Pages(), s, MakePageNames(Pages(), s, "BEEPER"), hiddenPages, nullptr);
  }
};

// Every item is a page or group item of the set, found again by its number,
// and no number is shown twice; ordinary categories carry their set names.
TEST_P(PageTreeOfKit, ItemsAreTheSetsPagesAndGroupsUnderTheirOwnNumbers) {
  const PageTree tree = Build(false);
  ASSERT_FALSE(tree.items.empty());
  EXPECT_EQ(tree.childrenCounts.size(), tree.items.size());
  std::multiset<int> seen;
  std::function<void(const TreeNode&)> check = [&](const TreeNode& node) {
    const PageId id = Pages().IdAt(node.data);
    EXPECT_NE(id, PageId::None) << node.data;
    EXPECT_TRUE(Pages().Find(id) || Pages().IsGroup(id)) << node.data;
    EXPECT_EQ(Pages().Number(id), node.data);
    seen.insert(node.data);
    for (const TreeNode& child : node.children) check(child);
  };
  for (const TreeNode& category : tree.items) {
    ASSERT_GE(category.category, 0);
    ASSERT_LT(category.category, Pages().CategoryCount());
    if (category.data == 0)
      EXPECT_EQ(category.text, LoadResString(Pages().tree[category.category].textId));
    else
      check(TreeNode{category.data, category.text});
    for (const TreeNode& child : category.children) check(child);
  }
  for (int number : seen) EXPECT_EQ(seen.count(number), 1u) << number;
}

// "Page in the tree" answers for exactly the shown pages: a group item or a
// number the family does not have is no page.
TEST_P(PageTreeOfKit, ShowsPageAnswersForExactlyTheShownPages) {
  const PageTree tree = Build(false);
  std::set<int> shown;
  for (int number : TreeOrder(tree))
    if (Pages().Find(Pages().IdAt(number))) shown.insert(number);
  for (const TreeNode& category : tree.items)
    if (category.data != 0) shown.insert(category.data);
  ASSERT_FALSE(shown.empty());
  for (int number = 0; number <= Pages().HighestNumber() + 1; ++number)
    EXPECT_EQ(ShowsPage(tree, Pages(), number), shown.count(number) == 1) << number;
}

// The hidden-pages switch only adds pages.
TEST_P(PageTreeOfKit, HiddenPagesOnlyAdd) {
  const std::vector<int> plain = TreeOrder(Build(false));
  std::vector<int> hidden = TreeOrder(Build(true));
  std::sort(hidden.begin(), hidden.end());
  for (int number : plain)
    EXPECT_TRUE(std::binary_search(hidden.begin(), hidden.end(), number)) << number;
}

SETTINGS TestFamilyRecord() {
  SETTINGS s{};
  InitSettings(s, test_kit::TestFamilyKit().profile);
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Kits, PageTreeOfKit,
    ::testing::Values(KitTree{"D", &FamilyDKit(), [] { return testing::ModelRecord("USB"); }},
                      KitTree{"A", &FamilyAKit(),
                              [] { return testing::FamilyARecord("BLUETOOTH"); }},
                      KitTree{"B", &FamilyBKit(),
                              [] { return testing::FamilyBRecord("BLUETOOTH"); }},
                      KitTree{"Test", &test_kit::TestFamilyKit(), TestFamilyRecord}),
    [](const auto& info) { return std::string(info.param.family); });

}  // namespace
}  // namespace tarnel
