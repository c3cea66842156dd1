// Every built page fits its texts in both languages and for every link type.
#include <gtest/gtest.h>

#include <memory>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/page_factory.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/support/layout_fit.h"
#include "tests/support/test_family_kit.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

struct Language {
  const char* name;
  plat::Language language;
};

// A built page of a family's kit.
struct KitPage {
  const char* family;
  const FamilyKit* kit;
  const PageDeclaration* declaration;
};

class PageFit : public ::testing::TestWithParam<std::tuple<KitPage, Language>> {
 protected:
  void TearDown() override {
    SetLanguage(plat::Language::English);
    SetFamilyStringRows({});
  }
};

TEST_P(PageFit, TextsFitAndControlsDoNotOverlap) {
  const auto& [kitPage, language] = GetParam();
  const PageDeclaration* declaration = kitPage.declaration;
  SetLanguage(language.language);
  SetFamilyStringRows(kitPage.kit->stringRows);
  FakePageHost host;
  host.english = language.language == plat::Language::English;
  std::unique_ptr<FramePage> page(CreatePage(*declaration, host, nullptr));
  page->show();  // places the note box below the controls
  for (int link : {0, 1, 2}) {
    page->SetTexts(link);
    for (const std::string& problem : testing_support::LayoutProblems(*page))
      ADD_FAILURE() << declaration->className << " (" << language.name << ", link " << link
                    << "): " << problem;
  }
}

std::vector<KitPage> Built() {
  const std::pair<const char*, const FamilyKit*> kits[] = {{"D", &FamilyDKit()},
                                                           {"Test", &test_kit::TestFamilyKit()}};
  std::vector<KitPage> out;
  for (auto [family, kit] : kits)
    for (const PageDeclaration* p : kit->pages->pages)
      if (p->Built()) out.push_back({family, kit, p});
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageFit,
    ::testing::Combine(::testing::ValuesIn(Built()),
                       ::testing::Values(Language{"English", plat::Language::English},
                                         Language{"Japanese", plat::Language::Japanese})),
    [](const auto& info) {
      const KitPage& page = std::get<0>(info.param);
      return std::string(page.family) + "_" + page.declaration->className + "_" +
             std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace tarnel
