/*
 * Drives the MaxiCode and Code 93 pages through clicks, typed text and focus changes against an
 * in-memory host that records messages, icon changes and commits. The tests write the host's
 * current or default record, load it into the page, act on a control, then read back the control,
 * the recorded calls or the stored record. The page works on a reference to the host, so a changed
 * usedElsewhere callback takes effect at the next click, while changed availability keys need
 * another EnableByModel call.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/settings/pages/fake_page_host.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

// The number the page passes to usedElsewhere when asked to disable. It is separate from the icon
// number, which is 10 for this page.
constexpr int kMaxiCodeType = 5;

// The built page of a declaration.
class CFrameMaxiCode : public FramePage {
 public:
  explicit CFrameMaxiCode(IPageHost& host)
      : FramePage(*FamilyDPages().Find(PageId::MaxiCode), host) {}
};
class CFrameCode93 : public FramePage {
 public:
  explicit CFrameCode93(IPageHost& host) : FramePage(*FamilyDPages().Find(PageId::Code93), host) {}
};

TEST(MaxiCodePage, DisablingWhileUsedElsewhereIsRefusedAndKeepsEnabled) {
  FakePageHost host;
  host.current.MaxiCode.read = 1;
  // Answers true for this one type, so a page that asked with another number would be allowed to
  // disable and the test would fail.
  host.usedElsewhere = [](int codeType) { return codeType == kMaxiCodeType; };
  CFrameMaxiCode page(host);
  page.LoadSettings(host.current);
  ASSERT_TRUE(page.Button(ctl::kEnabled)->isChecked());

  // The refusal has to undo the click: Enabled is checked again, no icon change is sent, and
  // storing still gives read 1.
  page.Button(ctl::kDisabled)->click();

  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].kind, plat::MsgKind::Error);
  EXPECT_EQ(host.messages.shown[0].text,
            "You cannot disable the present reading already enabled in another setting.");
  EXPECT_TRUE(page.Button(ctl::kEnabled)->isChecked());
  EXPECT_TRUE(host.icons.empty());
  SETTINGS stored = host.current;
  page.StoreSettings(&stored);
  EXPECT_EQ(stored.MaxiCode.read, 1);

  // Once nothing else uses it, the same click is taken and the icon goes off.
  host.usedElsewhere = nullptr;
  page.Button(ctl::kDisabled)->click();
  EXPECT_EQ(host.messages.shown.size(), 1u);
  // The message count of 1 is left over from the refused click. The pair is icon number and state,
  // so 10 with 0 means switched off.
  ASSERT_EQ(host.icons.size(), 1u);
  EXPECT_EQ(host.icons[0], std::make_pair(10, 0));
  page.StoreSettings(&stored);
  EXPECT_EQ(stored.MaxiCode.read, 0);
}

TEST(MaxiCodePage, EnablingTurnsTheIconOnAtOnceAndAvailabilityGreys) {
  FakePageHost host;
  CFrameMaxiCode page(host);
  page.LoadSettings(host.current);
  page.Button(ctl::kEnabled)->click();
  // Exactly one icon change after a load and a click shows that loading by itself sends none.
  ASSERT_EQ(host.icons.size(), 1u);
  EXPECT_EQ(host.icons[0], std::make_pair(10, 1));
  EXPECT_EQ(host.commits, 0);  // MaxiCode is not a linear symbology

  host.current.MaxiCode.availRead = 0;
  page.EnableByModel(&host.current);
  for (int id : {ctl::kReadingGroup, ctl::kDisabled, ctl::kEnabled})
    EXPECT_FALSE(page.Control(id)->isEnabled()) << id;
  host.current.MaxiCode.availRead = 1;
  page.EnableByModel(&host.current);
  EXPECT_TRUE(page.Control(ctl::kEnabled)->isEnabled());
}

TEST(MaxiCodePage, DefaultIsRefusedOnlyWhenTheDefaultDoesNotReadAndTheCodeIsUsed) {
  struct Case {
    int modelDefault;
    bool used;
    bool accepted;
  };
  // Read default 0 with the code in use is refused. Default 0 with the code unused passes, and so
  // does default 1 with the code in use, since the symbology then stays readable.
  for (Case c : {Case{0, true, false}, Case{0, false, true}, Case{1, true, true}}) {
    FakePageHost host;
    host.defaults.MaxiCode.read = c.modelDefault;
    host.usedElsewhere = [&](int) { return c.used; };
    CFrameMaxiCode page(host);
    EXPECT_EQ(page.CheckDefault(), c.accepted);
    if (!c.accepted) {
      ASSERT_EQ(host.messages.shown.size(), 1u);
      EXPECT_EQ(host.messages.shown[0].textId, 10694);
    }
  }
}

class Code93PageTest : public ::testing::Test {
 protected:
  // The defaults 3 to 40 and the current 5 to 30 share no value, so the text in a box tells which
  // record it came from.
  void SetUp() override {
    host.defaults.Code93.minDigits = 3;
    host.defaults.Code93.maxDigits = 40;
    host.current.Code93.minDigits = 5;
    host.current.Code93.maxDigits = 30;
    page.LoadSettings(host.current);
  }
  // Must stay declared before the page, whose initializer takes a reference to it; members are
  // built in declaration order and destroyed in reverse.
  FakePageHost host;
  CFrameCode93 page{host};
};

TEST_F(Code93PageTest, MinimumZeroTakesTheModelDefaultWithTheRangeWarning) {
  // Zero is below the lowest allowed value, 1. The first validation returns false although it
  // already replaces the text with the default 3; the second then sees 3 to 30 and passes.
  page.Box(ctl::kMinDigits)->setText("0");
  EXPECT_FALSE(page.ValidateSettings());
  EXPECT_EQ(page.Box(ctl::kMinDigits)->text(), "3");
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].kind, plat::MsgKind::Warning);
  EXPECT_EQ(host.messages.shown[0].text, "Specify a value from 1 to 99");
  // Corrected now, so the page may be left.
  EXPECT_TRUE(page.ValidateSettings());
}

TEST_F(Code93PageTest, MaximumBelowMinimumIsRefusedAsTyped) {
  // Both numbers are in range by themselves, but 20 exceeds 10. Neither box is rewritten here,
  // unlike the out-of-range case.
  page.Box(ctl::kMinDigits)->setText("20");
  page.Box(ctl::kMaxDigits)->setText("10");
  EXPECT_FALSE(page.ValidateSettings());
  EXPECT_EQ(page.Box(ctl::kMinDigits)->text(), "20");
  EXPECT_EQ(page.Box(ctl::kMaxDigits)->text(), "10");
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].textId, 10036);
  // Put right, the page may be left.
  page.Box(ctl::kMaxDigits)->setText("25");
  EXPECT_TRUE(page.ValidateSettings());
}

TEST_F(Code93PageTest, FocusLeavingTheMinimumChecksItAndPutsTheFocusBack) {
  page.show();
  // Focus events reach the boxes only in a shown, active window, and the event loop has to run for
  // them to be delivered.
  QApplication::setActiveWindow(&page);
  page.Box(ctl::kMinDigits)->setFocus();
  QApplication::processEvents();
  page.Box(ctl::kMinDigits)->setText("0");
  page.Box(ctl::kMaxDigits)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(page.Box(ctl::kMinDigits)->text(), "3");
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].textId, 10024);
  EXPECT_TRUE(page.Box(ctl::kMinDigits)->hasFocus());
}

TEST_F(Code93PageTest, EnablingCommitsThePageAndDisablingIsRefusedWhenUsed) {
  host.current.Code93.read = 0;
  page.LoadSettings(host.current);
  page.Button(ctl::kEnabled)->click();
  EXPECT_EQ(host.commits, 1);
  EXPECT_EQ(host.icons.back(), std::make_pair(21, 1));

  // Code 93 is type 19 for this query but number 21 for its icon, so the two values must not be
  // swapped.
  host.usedElsewhere = [](int codeType) { return codeType == 19; };
  page.Button(ctl::kDisabled)->click();
  EXPECT_TRUE(page.Button(ctl::kEnabled)->isChecked());
  EXPECT_EQ(host.messages.shown.back().textId, 10530);
}

TEST_F(Code93PageTest, DigitAvailabilityGreysEachSideAndTheGroupWhenBothOff) {
  host.current.Code93.availRead = 1;
  // One side still available keeps the length group enabled. With both sides at 0 the group and
  // the note text go grey too.
  host.current.Code93.availReadDigitMin = 0;
  host.current.Code93.availReadDigitMax = 1;
  page.EnableByModel(&host.current);
  EXPECT_FALSE(page.Control(ctl::kMinDigits)->isEnabled());
  EXPECT_FALSE(page.Control(ctl::kMinLabel)->isEnabled());
  EXPECT_TRUE(page.Control(ctl::kMaxDigits)->isEnabled());
  EXPECT_TRUE(page.Control(ctl::kLengthGroup)->isEnabled());
  host.current.Code93.availReadDigitMax = 0;
  page.EnableByModel(&host.current);
  EXPECT_FALSE(page.Control(ctl::kLengthGroup)->isEnabled());
  EXPECT_FALSE(page.Control(ctl::kNoteStatic)->isEnabled());
}

TEST_F(Code93PageTest, NoteBoxSitsBelowTheFixedControlArea) {
  page.resize(600, 500);
  page.show();
  QWidget* note = page.Control(ctl::kNoteBox);
  // At 600 by 500 the width is 600 less 5 on each side, 590, and the box ends at 385 + 110 = 495,
  // 5 above the bottom edge.
  EXPECT_EQ(note->geometry(), QRect(5, 385, 590, 110));
}

}  // namespace
}  // namespace tarnel
