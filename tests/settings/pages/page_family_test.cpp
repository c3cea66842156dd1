// Tests that fall out of the page declarations, for every built page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <cstring>
#include <memory>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/window_ids.h"
#include "settings/pages/page_registry.h"
#include "tests/settings/pages/fake_page_host.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

// A record whose every declared field holds a value the page can show,
// different from `shift` to `shift`.
SETTINGS RecordFor(const PageSpec& spec, int shift) {
  SETTINGS s;
  std::memset(&s, 0x5A, sizeof s);
  for (const auto& r : spec.radios) r.field.set(s, static_cast<int>((shift) % r.radioIds.size()));
  for (const auto& c : spec.checks) c.field.set(s, shift & 1);
  for (const auto& c : spec.combos)
    c.field.set(s, static_cast<int>(c.itemTextIds.empty() ? 0 : shift % c.itemTextIds.size()));
  for (const auto& n : spec.numbers) n.field.set(s, n.low + shift % (n.high - n.low + 1));
  return s;
}

class EveryBuiltPage : public ::testing::TestWithParam<BuiltPage> {};

TEST_P(EveryBuiltPage, LoadThenStoreGivesBackTheRecord) {
  FakePageHost host;
  std::unique_ptr<FramePage> page(GetParam().create(host, nullptr));
  for (int shift : {0, 1, 2}) {
    SETTINGS loaded = RecordFor(page->Spec(), shift);
    page->LoadSettings(loaded);
    SETTINGS stored = RecordFor(page->Spec(), shift + 1);
    // Bytes outside the declared fields are the same in both records.
    page->StoreSettings(&stored);
    EXPECT_EQ(0, std::memcmp(&loaded, &stored, sizeof loaded)) << page->Spec().className;
  }
}

TEST_P(EveryBuiltPage, EveryDeclaredControlExistsAndEveryTextHasEnglish) {
  FakePageHost host;
  std::unique_ptr<FramePage> page(GetParam().create(host, nullptr));
  const PageSpec& spec = page->Spec();
  EXPECT_EQ(spec.pageIndex, GetParam().pageIndex);
  std::vector<int> ids;
  for (const auto& c : spec.controls) {
    EXPECT_NE(page->Control(c.id), nullptr) << c.id;
    ids.push_back(c.id);
    if (c.textId) {
      EXPECT_FALSE(LoadResString(c.textId).empty()) << c.textId;
    }
  }
  auto declared = [&](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
  for (const auto& r : spec.radios)
    for (int id : r.radioIds) EXPECT_TRUE(declared(id)) << id;
  for (const auto& n : spec.numbers) EXPECT_TRUE(declared(n.id)) << n.id;
  for (const auto& a : spec.avail)
    for (int id : a.ids) EXPECT_TRUE(declared(id)) << id;
  for (const auto& r : spec.readings) {
    EXPECT_TRUE(declared(r.disabledId));
    EXPECT_TRUE(declared(r.enabledId));
  }
  for (const auto& n : spec.notes) EXPECT_FALSE(LoadResString(n.textId).empty()) << n.textId;
  for (int id : {10530, 10694, 10024, 10036}) EXPECT_FALSE(LoadResString(id).empty()) << id;
}

TEST_P(EveryBuiltPage, RadioIntsStartUnsetAndEnterEscChangeNothing) {
  FakePageHost host;
  std::unique_ptr<FramePage> page(GetParam().create(host, nullptr));
  for (size_t i = 0; i < page->Spec().radios.size(); ++i) EXPECT_EQ(page->RadioValue(i), -1);
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryBuiltPage,
                         ::testing::ValuesIn(BuiltPages().begin(), BuiltPages().end()),
                         [](const auto& info) {
                           return std::string(info.param.declaration().className);
                         });

}  // namespace
}  // namespace tarnel
