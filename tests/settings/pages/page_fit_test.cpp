// Every built page fits its texts in both languages and for every link type.
#include <gtest/gtest.h>

#include <memory>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/page_factory.h"
#include "settings/pages/page_set.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/support/layout_fit.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

struct Language {
  const char* name;
  plat::Language language;
};

class PageFit : public ::testing::TestWithParam<std::tuple<const PageDeclaration*, Language>> {
 protected:
  void TearDown() override { SetLanguage(plat::Language::English); }
};

TEST_P(PageFit, TextsFitAndControlsDoNotOverlap) {
  const auto& [declaration, language] = GetParam();
  SetLanguage(language.language);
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

std::vector<const PageDeclaration*> Built() {
  std::vector<const PageDeclaration*> out;
  for (const PageDeclaration* p : FamilyDPages().pages)
    if (p->Built()) out.push_back(p);
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageFit,
    ::testing::Combine(::testing::ValuesIn(Built()),
                       ::testing::Values(Language{"English", plat::Language::English},
                                         Language{"Japanese", plat::Language::Japanese})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param)->className) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace tarnel
