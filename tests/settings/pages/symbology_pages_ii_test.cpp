// The Code 128, GS1-128, GS1 DataBar, Composite, OCR and ISBT 128 pages:
// each page's own rules as tables of cases.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <memory>

#include "settings/core/record/char_cells.h"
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

CHAR_CELL Cell(const char* text, int code) {
  CHAR_CELL c{};
  SetCellText(c, text);
  c.code = code;
  return c;
}

// --- Code 128 and GS1-128 -------------------------------------------------------------

constexpr int kFnc1Group = 1148, kFnc1Gs = 1114, kFnc1User = 1115, kCharBox = 1426, kSelect = 1427,
              kClear = 1428;

void Code128Model(SETTINGS& s, bool userFnc1) {
  s.Code128.availRead = s.Code128.availReadDigitMin = s.Code128.availReadDigitMax = 1;
  s.Code128.availFnc1 = 1;
  s.Code128.availUserfnc1 = userFnc1;
  s.Ean128.availRead = s.Ean128.availReadDigitMin = s.Ean128.availReadDigitMax = 1;
  s.Ean128.availFnc1 = 1;
  s.Ean128.availUserfnc1 = userFnc1;
}

TEST(Code128Pages, UserDefinedFnc1FollowsTheModelAndTheRadio) {
  for (PageId id : {PageId::Code128, PageId::Ean128}) {
    SCOPED_TRACE(Index(id));
    for (bool user : {false, true}) {
      FakePageHost host;
      Code128Model(host.current, user);
      host.current.Code128.fnc1 = host.current.Ean128.fnc1 = 1;
      host.current.Code128.fnc1Char = host.current.Ean128.fnc1Char = Cell("GS", 29);
      host.current.Code128.minDigits = host.current.Ean128.minDigits = 1;
      host.current.Code128.maxDigits = host.current.Ean128.maxDigits = 50;
      auto page = Make(id, host);
      page->SetTexts(0);
      page->EnableByModel(&host.current);
      page->LoadSettings(host.current);
      EXPECT_EQ(!page->Control(kFnc1User)->isHidden(), user);
      EXPECT_EQ(!page->Control(kCharBox)->isHidden(), user);
      const int full = page->Control(ctl::kReadingGroup)->height();  // 34 units
      EXPECT_EQ(page->Control(kFnc1Group)->height() > full, user);
      EXPECT_FALSE(page->Control(kSelect)->isEnabled());
      EXPECT_EQ(page->Box(kCharBox)->text(), "");
      // "User-defined" with no character is refused only where it is shown.
      page->Button(kClear)->setEnabled(true);
      page->Button(kFnc1User)->click();
      EXPECT_EQ(page->Box(kCharBox)->text(), "<GS>");
      host.messages.QueueAnswer(plat::MsgAnswer::Ok);
      page->Button(kClear)->click();
      host.messages.shown.clear();
      EXPECT_EQ(page->ValidateSettings(), !user);
      EXPECT_EQ(TextIds(host), user ? std::vector<int>{11684} : std::vector<int>{});
    }
  }
}

TEST(Code128Pages, DigitChecksStillWorkAfterTheFnc1Refusal) {
  FakePageHost host;
  Code128Model(host.current, true);
  host.defaults.Code128.minDigits = 3;
  host.defaults.Code128.maxDigits = 40;
  host.current.Code128.fnc1 = 2;
  host.current.Code128.fnc1Char = Cell("", kCellEnd);
  host.current.Code128.minDigits = 20;
  host.current.Code128.maxDigits = 30;
  auto page = Make(PageId::Code128, host);
  page->EnableByModel(&host.current);
  page->LoadSettings(host.current);
  EXPECT_FALSE(page->ValidateSettings());
  EXPECT_EQ(TextIds(host), std::vector<int>{11684});
  page->Box(ctl::kMinDigits)->setText("x");
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(page->Box(ctl::kMinDigits), &out);
  EXPECT_EQ(host.messages.shown.size(), 2u);
  EXPECT_EQ(page->Box(ctl::kMinDigits)->text(), "3");  // the model default
}

TEST(Code128Pages, PickedCharacterIsStoredWhateverTheTransmission) {
  FakePageHost host;
  Code128Model(host.current, true);
  host.current.Ean128.fnc1 = 2;
  host.current.Ean128.fnc1Char = Cell("", kCellEnd);
  auto page = Make(PageId::Ean128, host);
  page->EnableByModel(&host.current);
  page->LoadSettings(host.current);
  host.pickAnswers.push_back(std::vector<CHAR_CELL>{Cell("GS", 29)});
  page->Button(kSelect)->click();
  EXPECT_TRUE(host.messages.shown.empty());
  page->Button(kFnc1Gs)->click();
  EXPECT_FALSE(page->Control(kSelect)->isEnabled());
  SETTINGS out = host.current;
  page->StoreSettings(&out);
  EXPECT_EQ(out.Ean128.fnc1, 1);
  EXPECT_EQ(out.Ean128.fnc1Char.code, 29);
  ASSERT_EQ(host.pickRequests.size(), 1u);
  EXPECT_EQ(host.pickRequests[0].options.capacity, 1);
  EXPECT_FALSE(host.pickRequests[0].options.end255);
}

}  // namespace
}  // namespace tarnel
