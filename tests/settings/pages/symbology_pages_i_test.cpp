// The 2 of 5, 2D, UPC/EAN, Codabar and Code 39 pages: each page's own rules
// as tables of cases.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/flex_grid_ctrl.h"
#include "settings/pages/page_factory.h"
#include "settings/pages/page_set.h"
#include "tests/settings/pages/fake_page_host.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

std::unique_ptr<FramePage> Make(PageId id, FakePageHost& host) {
  return std::unique_ptr<FramePage>(CreatePage(*FamilyDPages().Find(id), host, nullptr));
}

std::vector<int> TextIds(const FakePageHost& host) {
  std::vector<int> out;
  for (const auto& m : host.messages.shown) out.push_back(m.textId);
  return out;
}

// --- 2 of 5 -------------------------------------------------------------------------

struct TwoOfFiveCase {
  PageId page;
  bool code39Read;  // a second linear symbology read
  const char* min;
  const char* warning;  // the range warning, filled with the lower limit
  int information;      // the multi-read explanation after it, or 0
};

TEST(TwoOfFivePages, TheLowerLimitFollowsTheNumberOfReadSymbologies) {
  const TwoOfFiveCase cases[] = {
      {PageId::Interleaved, false, "1", "Specify a value from 2 to 99", 0},
      {PageId::Interleaved, true, "3", "Specify a value from 4 to 99", 10065},
      {PageId::Standard, true, "2", "Specify a value from 3 to 99", 10066},
      {PageId::Standard, false, "0", "Specify a value from 1 to 99", 0},
  };
  for (const TwoOfFiveCase& c : cases) {
    SCOPED_TRACE(Index(c.page));
    FakePageHost host;
    host.current.Interleaved.read = c.page == PageId::Interleaved;
    host.current.Standard.read = c.page == PageId::Standard;
    host.current.Code39.read = c.code39Read;
    host.defaults.Interleaved.minDigits = host.defaults.Standard.minDigits = 6;
    host.defaults.Interleaved.maxDigits = host.defaults.Standard.maxDigits = 30;
    host.current.Interleaved.minDigits = host.current.Standard.minDigits = 8;
    host.current.Interleaved.maxDigits = host.current.Standard.maxDigits = 20;
    auto page = Make(c.page, host);
    page->LoadSettings(host.current);
    page->Box(ctl::kMinDigits)->setText(c.min);
    EXPECT_FALSE(page->ValidateSettings());
    ASSERT_FALSE(host.messages.shown.empty());
    EXPECT_EQ(host.messages.shown[0].text, c.warning);
    EXPECT_EQ(host.messages.shown[0].kind, plat::MsgKind::Warning);
    if (c.information) {
      ASSERT_EQ(host.messages.shown.size(), 2u);
      EXPECT_EQ(host.messages.shown[1].textId, c.information);
      EXPECT_EQ(host.messages.shown[1].kind, plat::MsgKind::Information);
    } else {
      EXPECT_EQ(host.messages.shown.size(), 1u);
    }
    EXPECT_EQ(page->Box(ctl::kMinDigits)->text(), "6");  // the model default
  }
}

TEST(TwoOfFivePages, DisablingDropsTheLimitAtOnceAndEnablingCommits) {
  FakePageHost host;
  host.current.Interleaved.read = 1;
  host.current.Code39.read = 1;
  auto page = Make(PageId::Interleaved, host);
  page->LoadSettings(host.current);
  page->Button(ctl::kDisabled)->click();
  EXPECT_EQ(host.icons.back(), std::make_pair(19, 0));
  page->Box(ctl::kMinDigits)->setText("2");
  page->Box(ctl::kMaxDigits)->setText("10");
  EXPECT_TRUE(page->ValidateSettings());  // Code 39 alone is read now
  page->Button(ctl::kEnabled)->click();
  EXPECT_EQ(host.icons.back(), std::make_pair(19, 1));
  EXPECT_EQ(host.commits, 1);
  EXPECT_FALSE(page->ValidateSettings());
}

TEST(TwoOfFivePages, MaximumBelowMinimumAndTheNoteBoxAndTheLengthGroup) {
  for (PageId id : {PageId::Interleaved, PageId::Standard}) {
    SCOPED_TRACE(Index(id));
    FakePageHost host;
    auto page = Make(id, host);
    page->show();
    QApplication::setActiveWindow(page.get());
    page->LoadSettings(host.current);
    page->Box(ctl::kMinDigits)->setText("8");
    page->Box(ctl::kMaxDigits)->setFocus();
    page->Box(ctl::kMaxDigits)->setText("5");
    page->Box(ctl::kMinDigits)->setFocus();  // leaving the maximum checks it
    EXPECT_EQ(page->Box(ctl::kMaxDigits)->text(), "8");
    EXPECT_EQ(TextIds(host), std::vector<int>{10036});
    EXPECT_TRUE(page->Box(ctl::kMaxDigits)->hasFocus());

    // The Standard page empties its note box at every load.
    page->NoteBox()->setPlainText("x");
    page->LoadSettings(host.current);
    EXPECT_EQ(page->NoteBox()->toPlainText().isEmpty(), id == PageId::Standard);

    // Without both digit keys Interleaved hides the length group and
    // Standard greys it.
    host.current.Interleaved.availRead = host.current.Standard.availRead = 1;
    page->EnableByModel(&host.current);
    QWidget* group = page->Control(ctl::kLengthGroup);
    EXPECT_FALSE(group->isVisible() && group->isEnabled());
    EXPECT_EQ(group->isHidden(), id == PageId::Interleaved);
    EXPECT_EQ(group->isEnabled(), id == PageId::Interleaved);
  }
}

}  // namespace
}  // namespace tarnel
