// Every built page fits its texts in both languages and for every link type.
#include <gtest/gtest.h>

#include <memory>

#include "settings/core/strings/core_strings.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/settings/pages/page_kits.h"
#include "tests/support/layout_fit.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

struct Language {
  const char* name;
  plat::Language language;
};

using testing::KitPage;

class PageFit : public ::testing::TestWithParam<std::tuple<KitPage, Language>> {
 protected:
  void TearDown() override { SetLanguage(plat::Language::English); }
};

TEST_P(PageFit, TextsFitAndControlsDoNotOverlap) {
  const auto& [kitPage, language] = GetParam();
  const PageDeclaration* declaration = kitPage.declaration;
  SetLanguage(language.language);
  const ScopedLibraryTexts texts(kitPage.family.kit->stringRows);
  FakePageHost host;
  host.english = language.language == plat::Language::English;
  host.profile = &kitPage.family.kit->profile;
  host.rules = &kitPage.family.kit->modelRules;
  std::unique_ptr<FramePage> page(CreatePage(*declaration, host, nullptr, kitPage.family.classes));
  page->show();  // places the note box below the controls
  for (int link : {0, 1, 2}) {
    page->SetTexts(link);
    for (const std::string& problem : testing_support::LayoutProblems(*page))
      ADD_FAILURE() << declaration->className << " (" << language.name << ", link " << link
                    << "): " << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageFit,
    ::testing::Combine(::testing::ValuesIn(testing::BuiltKitPages()),
                       ::testing::Values(Language{"English", plat::Language::English},
                                         Language{"Japanese", plat::Language::Japanese})),
    [](const auto& info) {
      const KitPage& page = std::get<0>(info.param);
      return std::string(page.family.family) + "_" + page.declaration->className + "_" +
             std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace tarnel
