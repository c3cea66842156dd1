// Every built page fits its texts in both languages and for every link type.
#include <gtest/gtest.h>

#include <QLabel>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/bindings/format_strip.h"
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

auto Languages() {
  return ::testing::Values(Language{"English", plat::Language::English},
                           Language{"Japanese", plat::Language::Japanese});
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<KitPage, Language>>& info) {
  const KitPage& page = std::get<0>(info.param);
  return std::string(page.family.family) + "_" + page.declaration->className + "_" +
         std::get<1>(info.param).name;
}

class PageFit : public ::testing::TestWithParam<std::tuple<KitPage, Language>> {
 protected:
  // The case's page shown in its language and its family's wording.
  std::unique_ptr<FramePage> ShownPage() {
    const auto& [kitPage, language] = GetParam();
    SetLanguage(language.language);
    texts_.emplace(kitPage.family.kit->stringRows);
    host.english = language.language == plat::Language::English;
    host.profile = &kitPage.family.kit->profile;
    host.rules = &kitPage.family.kit->modelRules;
    std::unique_ptr<FramePage> page(
        CreatePage(*kitPage.declaration, host, nullptr, kitPage.family.classes));
    page->show();  // places the note box below the controls
    return page;
  }
  // What a problem is reported with.
  std::string Case() const {
    const auto& [kitPage, language] = GetParam();
    return std::string(kitPage.declaration->className) + " (" + language.name;
  }
  void TearDown() override {
    texts_.reset();
    SetLanguage(plat::Language::English);
  }

  FakePageHost host;

 private:
  std::optional<ScopedLibraryTexts> texts_;
};

TEST_P(PageFit, TextsFitAndControlsDoNotOverlap) {
  std::unique_ptr<FramePage> page = ShownPage();
  for (int link : {0, 1, 2}) {
    page->SetTexts(link);
    for (const std::string& problem : testing_support::LayoutProblems(*page))
      ADD_FAILURE() << Case() << ", link " << link << "): " << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageFit,
                         ::testing::Combine(::testing::ValuesIn(testing::BuiltKitPages()),
                                            Languages()),
                         CaseName);

// The pages with the message-layout strip, as models show them: with and
// without the scanner id cell (narrower cells), the code ID mark before or
// after the prefix, the BCC cell shown.
std::vector<KitPage> StripPages() {
  std::vector<KitPage> out;
  for (const KitPage& page : testing::BuiltKitPages())
    for (const ControlDecl& c : page.declaration->controls)
      if (c.id == strip::kGroup && c.kind == ControlKind::GroupBox) out.push_back(page);
  return out;
}

class StripFit : public PageFit {};

TEST_P(StripFit, EveryLayoutOfTheStripShowsItsNamesWhole) {
  std::unique_ptr<FramePage> page = ShownPage();
  page->SetTexts(0);
  for (int scannerId : {0, 1})
    for (int markPosition : {0, 1}) {
      host.current.ScannerId.availScanMode = scannerId;
      host.current.Markdig.availBccTrans = 1;
      host.current.Markdig.markPosition = markPosition;
      // Laid out again after the texts are in, as a loaded page is enabled.
      page->LoadSettings(host.current);
      page->EnableByModel(&host.current);
      for (const std::string& problem : testing_support::LayoutProblems(*page))
        ADD_FAILURE() << Case() << ", scanner id " << scannerId << ", code ID mark position "
                      << markPosition << "): " << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, StripFit,
                         ::testing::Combine(::testing::ValuesIn(StripPages()), Languages()),
                         CaseName);

// A wrapped label keeps its Japanese words whole where they fit its width,
// and breaks one inside where the label is placed too narrow for it: shown
// whole, yet a fault of the layout, which the page has room to mend.
TEST(LabelWrap, APlacedLabelWrapsItsJapaneseTextForItsNewWidth) {
  constexpr int kCell = 2001;
  static const PageDeclaration declaration{
      .id = PageId::Keyboard,
      .className = "CFrameSample",
      .dialogId = 1,
      .widthDu = 120,
      .heightDu = 40,
      .controls = {{kCell, ControlKind::Cell, 0, 0, 0, 60, 20}}};
  FakePageHost host;
  host.english = false;
  FramePage page(declaration, host);
  page.show();
  page.SetText(kCell, "プリフィックス");
  auto* cell = qobject_cast<QLabel*>(page.Control(kCell));
  ASSERT_TRUE(cell);
  const int line = cell->heightForWidth(cell->width());
  struct Step {
    int widthDu;
    bool oneLine;
  };
  for (const Step step : {Step{40, false}, Step{60, true}}) {
    page.Place(kCell, -1, -1, step.widthDu, -1);
    std::vector<std::string> problems = testing_support::LayoutProblems(page);
    if (!step.oneLine) {
      ASSERT_EQ(problems.size(), 1u) << step.widthDu;
      EXPECT_NE(problems[0].find("breaks \"プリフィックス\""), std::string::npos) << problems[0];
      problems.clear();
    }
    for (const std::string& problem : problems) ADD_FAILURE() << step.widthDu << ": " << problem;
    EXPECT_EQ(cell->heightForWidth(cell->width()) == line, step.oneLine) << step.widthDu;
  }
}

}  // namespace
}  // namespace tarnel
