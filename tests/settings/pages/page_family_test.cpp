// Tests that fall out of the page declarations, for every built page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <typeinfo>

#include "settings/core/strings/core_strings.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/settings/pages/page_kits.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

using testing::KitPage;

// A record whose every bound field holds a value the page can show,
// different from `shift` to `shift`.
SETTINGS RecordFor(const PageDeclaration& d, int shift) {
  SETTINGS s;
  std::memset(&s, 0x5A, sizeof s);
  for (const BindingPtr& b : d.bindings) b->Sample(s, shift);
  return s;
}

// Every built page of every family, in English and in Japanese.
class EveryBuiltPage : public ::testing::TestWithParam<std::tuple<KitPage, plat::Language>> {
 protected:
  void SetUp() override {
    SetLanguage(std::get<1>(GetParam()));
    texts_.emplace(Family().kit->stringRows);
  }
  void TearDown() override {
    SetLanguage(plat::Language::English);
    texts_.reset();
  }
  std::optional<ScopedLibraryTexts> texts_;
  const testing::PageKit& Family() const { return std::get<0>(GetParam()).family; }
  const PageDeclaration* Declaration() const { return std::get<0>(GetParam()).declaration; }
  std::unique_ptr<FramePage> Make(testing::FakePageHost& host) {
    host.english = std::get<1>(GetParam()) == plat::Language::English;
    host.profile = &Family().kit->profile;
    host.rules = &Family().kit->modelRules;
    return std::unique_ptr<FramePage>(CreatePage(*Declaration(), host, nullptr, Family().classes));
  }
};

// A page the family gives a class of its own is made as that class, and
// only that page: a class goes with its declaration, not with a name.
TEST_P(EveryBuiltPage, IsMadeAsItsFamilysClassWhereItHasOne) {
  FakePageHost host;
  auto page = Make(host);
  const bool ownClass =
      std::any_of(Family().classes.begin(), Family().classes.end(),
                  [&](const PageClass& c) { return c.declaration == Declaration(); });
  const FramePage& made = *page;
  EXPECT_EQ(typeid(made) != typeid(FramePage), ownClass) << Declaration()->className;
}

TEST_P(EveryBuiltPage, LoadThenStoreGivesBackTheRecord) {
  FakePageHost host;
  auto page = Make(host);
  for (int shift : {0, 1, 2}) {
    SETTINGS loaded = RecordFor(*Declaration(), shift);
    page->LoadSettings(loaded);
    SETTINGS stored = RecordFor(*Declaration(), shift + 1);
    // Bytes outside the bound fields are the same in both records.
    page->StoreSettings(&stored);
    EXPECT_EQ(0, std::memcmp(&loaded, &stored, sizeof loaded)) << Declaration()->className;
  }
}

TEST_P(EveryBuiltPage, EveryDeclaredControlExistsAndEveryTextHasEnglish) {
  FakePageHost host;
  auto page = Make(host);
  const PageDeclaration& d = *Declaration();
  EXPECT_EQ(page->Id(), d.id);
  std::vector<int> ids;
  for (const auto& c : d.controls) {
    EXPECT_NE(page->Control(c.id), nullptr) << c.id;
    ids.push_back(c.id);
    if (c.textId) {
      EXPECT_FALSE(LoadResString(c.textId).empty()) << c.textId;
    }
  }
  for (const BindingPtr& b : d.bindings) {
    for (int id : b->Controls())
      EXPECT_TRUE(std::find(ids.begin(), ids.end(), id) != ids.end()) << id;
    for (int textId : b->TextIds()) EXPECT_FALSE(LoadResString(textId).empty()) << textId;
  }
  if (d.treeTextId) {
    EXPECT_FALSE(LoadResString(d.treeTextId).empty());
  }
  for (int id : {10024, 10036}) EXPECT_FALSE(LoadResString(id).empty()) << id;
}

// Before the first load a store leaves the record as it is: no control
// invents a value.
TEST_P(EveryBuiltPage, AStoreBeforeTheFirstLoadChangesNoRadioOrCombo) {
  FakePageHost host;
  auto page = Make(host);
  SETTINGS s = RecordFor(*Declaration(), 1);
  SETTINGS stored = s;
  page->StoreSettings(&stored);
  for (const auto& c : Declaration()->controls) {
    if (c.kind != ControlKind::Radio) continue;
    EXPECT_FALSE(page->Button(c.id)->isChecked()) << c.id;
  }
  EXPECT_EQ(0, std::memcmp(&s, &stored, sizeof s)) << Declaration()->className;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, EveryBuiltPage,
    ::testing::Combine(::testing::ValuesIn(testing::BuiltKitPages()),
                       ::testing::Values(plat::Language::English, plat::Language::Japanese)),
    [](const auto& info) {
      const KitPage& page = std::get<0>(info.param);
      return std::string(page.family.family) + "_" + page.declaration->className +
             (std::get<1>(info.param) == plat::Language::English ? "_English" : "_Japanese");
    });

}  // namespace
}  // namespace tarnel
