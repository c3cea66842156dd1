// Family B's page set: its numbers, its categories and their counts, and the
// interface captions and pages by link type.
#include <gtest/gtest.h>

#include <set>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_b_ids.h"
#include "settings/kit/family_kit.h"
#include "settings/pages/family_b/family_b_pages.h"
#include "settings/pages/page_tree.h"
#include "settings/pages/page_tree_model.h"
#include "tests/settings/window/model_records.h"

namespace tarnel {
namespace {

using P = PageId;

const PageSet& B() { return FamilyBPages(); }

// GoogleTest makes a new fixture for each test, so the kit's string rows are held for exactly one
// test. TearDown sets English again, so that a language picked in one test cannot change the
// captions another expects.
class FamilyBTree : public ::testing::Test {
 protected:
  const ScopedLibraryTexts texts_{FamilyBKit().stringRows};
  void TearDown() override { SetLanguage(plat::Language::English); }
  // The model name is the same for every record, so captions that differ between tests come from
  // the record alone.
  static PageNames Names(const SETTINGS& s) {
    return MakePageNames(B(), CaptionModel{s, "SQB12-U", &FamilyBKit().modelRules}, "BEEPER",
                         nullptr);
  }
  static PageTree Build(const SETTINGS& s) {
    return BuildPageTree(B(), s, Names(s), false, nullptr);
  }
};

TEST_F(FamilyBTree, NumbersOneToSeventySixWithoutTheRmqrPage) {
  std::set<PageId> seen;
  // Checks both directions: the number gives an id, and that id must give the same number back.
  for (int n = 1; n <= 76; ++n) {
    const PageId id = B().IdAt(n);
    ASSERT_NE(id, P::None) << n;
    EXPECT_EQ(B().Number(id), n);
    // The insert fails when an earlier number already gave this id, so no two numbers may share
    // one.
    EXPECT_TRUE(seen.insert(id).second) << n;
    const bool heading = n == 21 || n == 25 || n == 28;
    EXPECT_EQ(B().IsGroup(id), heading) << n;
    // Headings are groups without a page declaration, and other numbers need one. 75, the charger
    // sheet, is no heading, and its declaration is left unchecked here.
    if (n != 75) {
      EXPECT_EQ(B().Find(id) != nullptr, !heading) << n;
    }
  }
  // Number gives 0 for a page outside the set, so 0 can never be a page's number.
  EXPECT_EQ(B().Number(P::RMQRCode), 0);
  EXPECT_EQ(B().Find(P::RMQRCode), nullptr);
  EXPECT_EQ(B().IdAt(34), P::Read2prevent);
  ASSERT_NE(B().Find(B().IdAt(59)), nullptr);
  // Page 59 has an id of its own, but its declaration points to the object of page 34.
  EXPECT_EQ(B().Find(B().IdAt(59))->sameObjectAs, P::Read2prevent);
  EXPECT_EQ(B().IdAt(75), P::ChargerSheet);
  EXPECT_EQ(B().IdAt(76), P::Bluetooth);
  ASSERT_NE(B().Find(P::Bluetooth), nullptr);
}

// SQB10R07's reader keeps 20 lines: the magic key's characters lie beyond
// them and no byte of them holds the double-read prevention, so neither page
// is offered, also with the maintenance and the hidden pages released.
TEST_F(FamilyBTree, TheShortBlockSampleOffersNoPageItsLinesCannotHold) {
  const SETTINGS s = testing::FamilyBSample("SQB10R07");
  // Build passes false as the fourth argument, so the tree is built directly here. The two calls
  // below then work on this same tree before the check, so a page that either one added would fail
  // too.
  PageTree tree = BuildPageTree(B(), s, Names(s), true, nullptr);
  AddMaintenancePages(B(), tree, s, Names(s), nullptr);
  AddReleasedPages(B(), tree, s, Names(s), nullptr);
  for (const PageId id : {P::Magickey, P::Read2prevent, P::Read2preventSpecific})
    EXPECT_FALSE(ShowsPage(tree, B(), B().Number(id))) << B().Number(id);
}

// Categories 98 to 112: their names and how many page entries each holds.
TEST_F(FamilyBTree, CategoriesAndTheirCounts) {
  struct Case {
    int textId;
    int entries;
  } cases[] = {{10109, 2},  {10503, 6}, {10114, 11}, {10745, 1},
               {10506, 16}, {10117, 7}, {11535, 2},  {10505, 1},
               {10125, 8},  {10131, 3}, {11061, 12}, {ids::b::kAdapterCategory, 8}};
  // Must stop the test on a mismatch, because the loop indexes the table by the set's own category
  // count.
  ASSERT_EQ(B().CategoryCount(), static_cast<int>(std::size(cases)));
  for (int c = 0; c < B().CategoryCount(); ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(B().tree[c].textId, cases[c].textId);
    EXPECT_EQ(B().tree[c].ItemCount(), cases[c].entries);
  }
  // The adapter's sub-categories: interface 3, Bluetooth 1, data format 1.
  const CategoryLayout& adapter = B().tree.back();
  // With their 3 + 1 + 1 children, these three entries make up the 8 expected for the adapter
  // category above.
  ASSERT_EQ(adapter.entries.size(), 3u);
  const int subTexts[] = {10109, 10962, 10125};
  const size_t subCounts[] = {3, 1, 1};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(adapter.entries[i].children.size(), subCounts[i]);
    EXPECT_EQ(B().FindGroup(adapter.entries[i].item)->textId, subTexts[i]);
  }
  // The category itself carries a page, number 75, besides its three sub-categories.
  EXPECT_EQ(adapter.ownPage, P::ChargerSheet);
  EXPECT_EQ(LoadResString(ids::b::kAdapterCategory), "UO SETTINGS");
}

// Entries 1 and 2 by the link; on Bluetooth the first item leads to page 76.
TEST_F(FamilyBTree, InterfaceItemsByLinkType) {
  struct Case {
    const char* link;
    const char* first;
    const char* second;
    int firstPage;
  } cases[] = {{"USB", "USB-COM", "USB KEYBOARD", 1},
               {"RS-232C", "RS-232C", "", 1},
               {"BLUETOOTH", "Bluetooth", "Bluetooth-HID", 76}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const SETTINGS s = testing::FamilyBRecord(c.link);
    const PageNames names = Names(s);
    // The names are indexed by page number, not by position in the tree. An empty second name, as
    // on RS-232C, means page 2 has no caption.
    EXPECT_EQ(names.page[1], c.first);
    EXPECT_EQ(names.page[2], c.second);
    const PageTree tree = Build(s);
    ASSERT_FALSE(tree.items.empty());
    ASSERT_FALSE(tree.items[0].children.empty());
    // On Bluetooth the item's text is still the name of page 1, while its data sends the selection
    // to page 76.
    EXPECT_EQ(tree.items[0].children[0].data, c.firstPage);
    EXPECT_EQ(tree.items[0].children[0].text, c.first);
  }
}

TEST_F(FamilyBTree, CaptionsThatDifferFromFamilyA) {
  const SETTINGS s = testing::FamilyBRecord("USB");
  const PageNames names = Names(s);
  struct Case {
    int number;
    const char* text;
  } cases[] = {{4, "oLV"},
               {24, "ROTATION ANGLE DESIGNATION"},
               {37, "TRIGGER"},
               {40, "BEEPER/LED/MARKER"},
               {54, "CODE INFORMATION"},
               {59, "PERIOD OF DOUBLE-READ PREVENTION"},
               {67, "Special USB settings"},
               {70, "RS-232C"},
               {72, "USB KEYBOARD"}};
  // Page 59 has its own caption here although it shares its object with page 34.
  for (const Case& c : cases) EXPECT_EQ(names.page[c.number], c.text) << c.number;
}

}  // namespace
}  // namespace tarnel
