/*
 * Checks the page declarations as a whole: their indices, their lookup by id, their class names
 * and tree texts, and the flags that single pages carry for the window. The first test walks the
 * full list and collects indices and class names into sets, then compares the sizes of the sets.
 * The second test looks up named pages and reads one declared rule from each.
 */
#include "settings/pages/page_list.h"

#include <gtest/gtest.h>

#include <set>

#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

TEST(PageList, EveryPageIndexButTheGroupsIsDeclaredOnceWithSeventyPageClasses) {
  std::set<int> indices;
  std::set<std::string> classes;
  for (const PageDeclaration* p : PageDeclarations()) {
    EXPECT_TRUE(indices.insert(Index(p->id)).second) << Index(p->id);
    EXPECT_EQ(FindDeclaration(p->id), p);
    // Asserted, not expected: the insert below builds a std::string, which must not be given a
    // null pointer.
    ASSERT_NE(p->className, nullptr) << Index(p->id);
    classes.insert(p->className);
    if (p->treeTextId) {
      EXPECT_FALSE(LoadResString(p->treeTextId).empty()) << Index(p->id);
    }
  }
  EXPECT_EQ(indices.size(), 71u);  // 77 indices, six of them group items
  for (int group : {25, 28, 31, 69, 73, 75}) EXPECT_EQ(FindDeclaration(PageAt(group)), nullptr);
  EXPECT_EQ(classes.size(), 70u);  // page 60 shares the object of page 38
  // Indices run from 1 to 77, so 0 and 78 are the nearest values outside at either end.
  EXPECT_EQ(FindDeclaration(PageAt(0)), nullptr);
  EXPECT_EQ(FindDeclaration(PageAt(78)), nullptr);
}

TEST(PageList, WindowRulesOfPagesAreDeclared) {
  EXPECT_EQ(FindDeclaration(PageId::Serial)->cradleAlternate, PageId::UoUsbserial);
  EXPECT_EQ(FindDeclaration(PageId::Keyboard)->cradleAlternate, PageId::UoUsbhid);
  EXPECT_TRUE(FindDeclaration(PageId::BluetoothSdk)->storeSkipped);
  EXPECT_TRUE(FindDeclaration(PageId::Adf)->storeReloads);
  EXPECT_TRUE(FindDeclaration(PageId::Pellux)->ownLoad);
  EXPECT_EQ(FindDeclaration(PageId::Read2preventSpecific)->sameObjectAs, PageId::Read2prevent);
  EXPECT_TRUE(FindDeclaration(PageId::Interleaved)->recheck);
  EXPECT_TRUE(FindDeclaration(PageId::Standard)->recheck);
  EXPECT_EQ(FindDeclaration(PageId::MaxiCode)->checkDefault, CheckKind::Own);
  for (PageId id : {PageId::Composite, PageId::Stacked, PageId::Magickey, PageId::Datacmp})
    EXPECT_TRUE(FindDeclaration(id)->commitOnClose) << Index(id);
  EXPECT_EQ(FindDeclaration(PageId::BluetoothKeyboard)->validate, CheckKind::NotCalled);
}

}  // namespace
}  // namespace tarnel
