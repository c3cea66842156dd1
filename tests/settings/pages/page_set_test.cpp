/*
 * Checks the page set of family D from three sides: the declarations themselves, their agreement
 * with the list of pending pages, and the tree that places them. Numbers and ids are turned into
 * each other through the set, so lookups are tested along with the data. The tests only read
 * shared declarations and do not depend on each other's order.
 */
#include <gtest/gtest.h>

#include <set>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/pending_pages.h"

namespace tarnel {
namespace {

TEST(PageSet, EveryPageIndexButTheGroupsIsDeclaredOnceWithSeventyPageClasses) {
  std::set<int> indices;
  std::set<std::string> classes;
  for (const PageDeclaration* p : FamilyDPages().pages) {
    // insert() reports false for a number already in the set, so two pages with one number fail
    // here and not just in the total below.
    EXPECT_TRUE(indices.insert(FamilyDPages().Number(p->id)).second)
        << FamilyDPages().Number(p->id);
    EXPECT_EQ(FamilyDPages().Find(p->id), p);
    // Ends the test on a null name, since the std::string made from it in the next step would be
    // undefined behaviour.
    ASSERT_NE(p->className, nullptr) << FamilyDPages().Number(p->id);
    classes.insert(p->className);
    if (p->treeTextId) {
      EXPECT_FALSE(LoadResString(p->treeTextId).empty()) << FamilyDPages().Number(p->id);
    }
  }
  EXPECT_EQ(indices.size(), 71u);  // 77 indices, six of them group items
  // A group's number does turn into an id, but no page declaration stands behind it; the groups
  // are found with FindGroup instead.
  for (int group : {25, 28, 31, 69, 73, 75})
    EXPECT_EQ(FamilyDPages().Find(FamilyDPages().IdAt(group)), nullptr);
  EXPECT_EQ(classes.size(), 70u);  // page 60 shares the object of page 38
  // The numbers just below and just above the range 1 to 77 must find no page.
  EXPECT_EQ(FamilyDPages().Find(FamilyDPages().IdAt(0)), nullptr);
  EXPECT_EQ(FamilyDPages().Find(FamilyDPages().IdAt(78)), nullptr);
}

TEST(PageSet, WindowRulesOfPagesAreDeclared) {
  EXPECT_EQ(FamilyDPages().Find(PageId::Serial)->cradleAlternate, PageId::UoUsbserial);
  EXPECT_EQ(FamilyDPages().Find(PageId::Keyboard)->cradleAlternate, PageId::UoUsbhid);
  EXPECT_TRUE(FamilyDPages().Find(PageId::BluetoothSdk)->storeSkipped);
  EXPECT_TRUE(FamilyDPages().Find(PageId::Adf)->storeReloads);
  EXPECT_TRUE(FamilyDPages().Find(PageId::Pellux)->ownLoad);
  EXPECT_EQ(FamilyDPages().Find(PageId::Read2preventSpecific)->sameObjectAs, PageId::Read2prevent);
  EXPECT_TRUE(FamilyDPages().Find(PageId::Interleaved)->recheck);
  EXPECT_TRUE(FamilyDPages().Find(PageId::Standard)->recheck);
  EXPECT_EQ(FamilyDPages().Find(PageId::MaxiCode)->checkDefault, CheckKind::Own);
  // These four pages share one rule, so a failure prints the page's number to tell them apart.
  for (PageId id : {PageId::Composite, PageId::Stacked, PageId::Magickey, PageId::Datacmp})
    EXPECT_TRUE(FamilyDPages().Find(id)->commitOnClose) << FamilyDPages().Number(id);
  EXPECT_EQ(FamilyDPages().Find(PageId::BluetoothKeyboard)->validate, CheckKind::NotCalled);
}

// A page built since keeps what the window knew of it while it was pending.
TEST(PageSet, ABuiltPageKeepsTheFactsOfItsPendingEntry) {
  for (const PageDeclaration& pending : PendingPages()) {
    const PageDeclaration* built = FamilyDPages().Find(pending.id);
    ASSERT_NE(built, nullptr);
    // The set may hold the pending entry itself, which is the same object and has nothing to
    // compare. The checks below are for pages that have a declaration of their own by now.
    if (built == &pending) continue;
    const int i = FamilyDPages().Number(pending.id);
    EXPECT_STREQ(built->className, pending.className) << i;
    EXPECT_EQ(built->dialogId, pending.dialogId) << i;
    EXPECT_EQ(built->treeTextId, pending.treeTextId) << i;
    EXPECT_EQ(built->treeText, pending.treeText) << i;
    EXPECT_EQ(built->captionSuffix, pending.captionSuffix) << i;
    EXPECT_EQ(built->validate, pending.validate) << i;
    EXPECT_EQ(built->checkDefault, pending.checkDefault) << i;
    EXPECT_EQ(built->icon.rule, pending.icon.rule) << i;
    // Compares how many fields the icon sums up, not which fields they are.
    EXPECT_EQ(built->icon.sumOf.size(), pending.icon.sumOf.size()) << i;
    EXPECT_EQ(built->icon.onWhenZero, pending.icon.onWhenZero) << i;
    EXPECT_EQ(built->cradleAlternate, pending.cradleAlternate) << i;
    EXPECT_EQ(built->sameObjectAs, pending.sameObjectAs) << i;
    EXPECT_EQ(built->storeSkipped, pending.storeSkipped) << i;
    EXPECT_EQ(built->storeReloads, pending.storeReloads) << i;
    EXPECT_EQ(built->ownLoad, pending.ownLoad) << i;
    EXPECT_EQ(built->commitOnClose, pending.commitOnClose) << i;
    // Only whether a recheck is present is compared, by turning both sides into bool; what it does
    // may differ.
    EXPECT_EQ(static_cast<bool>(built->recheck), static_cast<bool>(pending.recheck)) << i;
    EXPECT_EQ(built->lineCombos, pending.lineCombos) << i;
  }
}

// Walks the tree category by category and gathers in one set the number of each entry, child and
// own page. As the set spans all categories, an entry or child placed twice fails even when the
// two places lie in different categories. The final loop goes the other way and asks for each
// declared page whether the walk met it.
TEST(PageTable, LayoutHoldsEveryDeclaredPageOnceUnderItsCategory) {
  std::vector<int> counts;
  std::set<int> placed;
  for (const CategoryLayout& c : FamilyDPages().tree) {
    EXPECT_FALSE(LoadResString(c.textId).empty());
    counts.push_back(c.ItemCount());
    for (const TreeSlot& s : c.entries) {
      EXPECT_TRUE(placed.insert(FamilyDPages().Number(s.item)).second)
          << FamilyDPages().Number(s.item);
      // An entry of the tree is either a group, which needs a text, or a page, which needs a
      // declaration.
      if (const GroupEntry* g = FamilyDPages().FindGroup(s.item)) {
        EXPECT_FALSE(LoadResString(g->textId).empty());
      } else {
        EXPECT_NE(FamilyDPages().Find(s.item), nullptr) << FamilyDPages().Number(s.item);
      }
      for (PageId child : s.children) {
        EXPECT_TRUE(placed.insert(FamilyDPages().Number(child)).second)
            << FamilyDPages().Number(child);
        EXPECT_NE(FamilyDPages().Find(child), nullptr) << FamilyDPages().Number(child);
      }
    }
    // Inserted without a check, so a category's own page may also stand among the entries already
    // placed.
    if (c.ownPage != PageId::None) placed.insert(FamilyDPages().Number(c.ownPage));
  }
  // One count for each category, in tree order; moving a page to another category changes two of
  // them.
  EXPECT_EQ(counts, (std::vector<int>{4, 7, 12, 1, 16, 6, 2, 7, 3, 9, 8}));
  // Every declared page has its place; the Bluetooth page takes the first
  // interface item's.
  for (const PageDeclaration* p : FamilyDPages().pages)
    if (p->id != PageId::Bluetooth) {
      // A set counts 0 or 1, so this proves only that the page is placed; that it is placed once
      // was checked by the inserts above.
      EXPECT_EQ(placed.count(FamilyDPages().Number(p->id)), 1u) << FamilyDPages().Number(p->id);
    }
}

}  // namespace
}  // namespace tarnel
