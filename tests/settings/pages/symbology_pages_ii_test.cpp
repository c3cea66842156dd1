// The Code 128, GS1-128, GS1 DataBar, Composite, OCR and ISBT 128 pages:
// each page's own rules as tables of cases.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>
#include <set>

#include "settings/core/record/char_cells.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/family_d/family_d_page_classes.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_factory.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

// Finds the page's entry by id and hands it to the factory with the host; the unique_ptr takes
// over the raw pointer that comes back. The lookup result is dereferenced unchecked, so the id
// must belong to this family. The tests declare the host before the page, so the page is destroyed
// first.
std::unique_ptr<FramePage> SymbologyIiMake(PageId id, FakePageHost& host) {
  return std::unique_ptr<FramePage>(
      CreatePage(*FamilyDPages().Find(id), host, nullptr, FamilyDPageClasses()));
}

// Reduces the recorded messages to their ids in the order shown, so one comparison checks
// identity, count and order together. An empty vector means that nothing was shown.
std::vector<int> SymbologyIiTextIds(const FakePageHost& host) {
  std::vector<int> out;
  for (const auto& m : host.messages.shown) out.push_back(m.textId);
  return out;
}

// Value-initialises the cell first, so whatever the text and code do not set is zero. The tests
// use it in two ways: ("GS", 29) for a real character and ("", kCellEnd) for a cell with no
// character.
CHAR_CELL SymbologyIiCell(const char* text, int code) {
  CHAR_CELL c{};
  SetCellText(c, text);
  c.code = code;
  return c;
}

// --- Code 128 and GS1-128 -------------------------------------------------------------

constexpr int kFnc1Group = 1148, kFnc1Gs = 1114, kFnc1User = 1115, kCharBox = 1426,
              kSymbologyIiSelect = 1427, kSymbologyIiClear = 1428;

// Switches on the same functions in both records, so one host serves either page, and leaves just
// the user-defined FNC1 to the caller. Call it before EnableByModel, which reads the record to
// decide what the page offers.
void Code128Model(SETTINGS& s, bool userFnc1) {
  s.Code128.availRead = s.Code128.availReadDigitMin = s.Code128.availReadDigitMax = 1;
  s.Code128.availFnc1 = 1;
  s.Code128.availUserfnc1 = userFnc1;
  s.Ean128.availRead = s.Ean128.availReadDigitMin = s.Ean128.availReadDigitMax = 1;
  s.Ean128.availFnc1 = 1;
  s.Ean128.availUserfnc1 = userFnc1;
}

// Runs four combinations, two pages by two models, with a fresh host for each, so messages and
// queued answers cannot leak from one round to the next.
TEST(Code128Pages, UserDefinedFnc1FollowsTheModelAndTheRadio) {
  for (PageId id : {PageId::Code128, PageId::Ean128}) {
    SCOPED_TRACE(FamilyDPages().Number(id));
    for (bool user : {false, true}) {
      FakePageHost host;
      Code128Model(host.current, user);
      // Value 1 is the GS choice and 2 the user-defined one. Starting from 1 while a character is
      // also stored lets the test tell the stored character apart from what the box displays.
      host.current.Code128.fnc1 = host.current.Ean128.fnc1 = 1;
      host.current.Code128.fnc1Char = host.current.Ean128.fnc1Char = SymbologyIiCell("GS", 29);
      // A range of 1 to 50 keeps the digit checks quiet, so the validation below can fail only
      // because of FNC1.
      host.current.Code128.minDigits = host.current.Ean128.minDigits = 1;
      host.current.Code128.maxDigits = host.current.Ean128.maxDigits = 50;
      auto page = SymbologyIiMake(id, host);
      page->SetTexts(0);
      page->EnableByModel(&host.current);
      page->LoadSettings(host.current);
      // isHidden reads the widget's own flag. isVisible would be false throughout, because the
      // page is never shown on screen.
      EXPECT_EQ(!page->Control(kFnc1User)->isHidden(), user);
      EXPECT_EQ(!page->Control(kCharBox)->isHidden(), user);
      // The reading group's height is the yardstick for a group without the extra row: the FNC1
      // group must be taller when the user-defined row is offered and no taller when it is not.
      const int full = page->Control(ctl::kReadingGroup)->height();  // 34 units
      EXPECT_EQ(page->Control(kFnc1Group)->height() > full, user);
      EXPECT_FALSE(page->Control(kSymbologyIiSelect)->isEnabled());
      // With GS selected the box stays empty although the record holds a character. The next click
      // shows that the character was kept and not lost.
      EXPECT_EQ(page->Box(kCharBox)->text(), "");
      // "User-defined" with no character is refused only where it is shown.
      page->Button(kSymbologyIiClear)->setEnabled(true);
      page->Button(kFnc1User)->click();
      EXPECT_EQ(page->Box(kCharBox)->text(), "<GS>");
      // The answer has to be queued before the click, because clearing asks for confirmation while
      // the click is being handled.
      host.messages.QueueAnswer(plat::MsgAnswer::Ok);
      page->Button(kSymbologyIiClear)->click();
      // Drops the confirmation message, so the list below holds just what validation shows.
      host.messages.shown.clear();
      // The cell is now empty and the user-defined choice selected in both models. With the row
      // shown this is refused with 11684; with the row hidden the same state passes, since the
      // operator could not correct it.
      EXPECT_EQ(page->ValidateSettings(), !user);
      EXPECT_EQ(SymbologyIiTextIds(host), user ? std::vector<int>{11684} : std::vector<int>{});
    }
  }
}

TEST(Code128Pages, DigitChecksStillWorkAfterTheFnc1Refusal) {
  FakePageHost host;
  Code128Model(host.current, true);
  // The defaults 3 and 40 differ from the current 20 and 30, so a box that reads 3 at the end can
  // only have been reset from the defaults.
  host.defaults.Code128.minDigits = 3;
  host.defaults.Code128.maxDigits = 40;
  host.current.Code128.fnc1 = 2;
  host.current.Code128.fnc1Char = SymbologyIiCell("", kCellEnd);
  host.current.Code128.minDigits = 20;
  host.current.Code128.maxDigits = 30;
  auto page = SymbologyIiMake(PageId::Code128, host);
  page->EnableByModel(&host.current);
  page->LoadSettings(host.current);
  // The digits are valid, so this refusal comes from the empty user-defined character. It sets up
  // the real question: whether a failed validation leaves the later focus check working.
  EXPECT_FALSE(page->ValidateSettings());
  EXPECT_EQ(SymbologyIiTextIds(host), std::vector<int>{11684});
  page->Box(ctl::kMinDigits)->setText("x");
  // The page is never shown and so gets no real focus changes; the event is sent by hand.
  // sendEvent delivers before it returns, so a stack object is enough and the result can be
  // checked at once.
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(page->Box(ctl::kMinDigits), &out);
  // Two messages in total: 11684 from the validation and one more from the digit check on leaving
  // the box.
  EXPECT_EQ(host.messages.shown.size(), 2u);
  EXPECT_EQ(page->Box(ctl::kMinDigits)->text(), "3");  // the model default
}

TEST(Code128Pages, PickedCharacterIsStoredWhateverTheTransmission) {
  FakePageHost host;
  Code128Model(host.current, true);
  host.current.Ean128.fnc1 = 2;
  host.current.Ean128.fnc1Char = SymbologyIiCell("", kCellEnd);
  auto page = SymbologyIiMake(PageId::Ean128, host);
  page->EnableByModel(&host.current);
  page->LoadSettings(host.current);
  // Queued before the click because the page asks for the character while handling it. The cell
  // starts empty, so a stored 29 can only come from this pick.
  host.pickAnswers.push_back(std::vector<CHAR_CELL>{SymbologyIiCell("GS", 29)});
  page->Button(kSymbologyIiSelect)->click();
  EXPECT_TRUE(host.messages.shown.empty());
  // Going back to GS greys the select button but must not discard the pick: the store below writes
  // transmission 1 together with character 29.
  page->Button(kFnc1Gs)->click();
  EXPECT_FALSE(page->Control(kSymbologyIiSelect)->isEnabled());
  // A copy of the loaded record, in which FNC1 is still 2 and the character still empty, so both
  // expected values prove a write by StoreSettings.
  SETTINGS out = host.current;
  page->StoreSettings(&out);
  EXPECT_EQ(out.Ean128.fnc1, 1);
  EXPECT_EQ(out.Ean128.fnc1Char.code, 29);
  ASSERT_EQ(host.pickRequests.size(), 1u);
  // FNC1 is replaced by a single character, so the picker must be limited to one.
  EXPECT_EQ(host.pickRequests[0].options.capacity, 1);
  EXPECT_FALSE(host.pickRequests[0].options.end255);
}

// --- GS1 DataBar -----------------------------------------------------------------

void RssModel(SETTINGS& s, bool detailed) {
  // The cast yields a reference, so the flags are set in the caller's record and not in a copy.
  auto& a = static_cast<RssAvail&>(s.Rss);
  a.availRss14 = a.availRss14Stacked = 1;
  a.availRssDetail14 = a.availRssDetailStacked = a.availRssDetailLimit = 1;
  a.availRssDetailExp = a.availRssDetailExpStacked = 1;
  a.availReadDigitMin = a.availReadDigitMax = 1;
  // This flag alone chooses the form: the detailed one with a switch per variant, or the grouped
  // one with two groups. The other flags are the same for both.
  a.availRssDetail = detailed;
}

// Both forms edit the same record through different fields. Each must leave the other's fields
// alone, or storing a page would change readings the operator never saw.
TEST(RssPage, OnlyTheShownFormsReadingsAreLoadedAndStored) {
  for (bool detailed : {false, true}) {
    SCOPED_TRACE(detailed);
    FakePageHost host;
    RssModel(host.current, detailed);
    auto& r = host.current.Rss;
    r.groupNonStacked = r.groupStacked = 1;
    // With all readings on, a field that ends as 0 was switched off through the page, and a field
    // of the hidden form must still be 1.
    r.dataBar = r.stacked = r.limited = r.expanded = r.expandedStacked = 1;
    r.minDigits = 2;
    r.maxDigits = 40;
    auto page = SymbologyIiMake(PageId::Rss, host);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
    EXPECT_EQ(page->Control(1139)->isHidden(), detailed);
    EXPECT_EQ(page->Control(1368)->isHidden(), !detailed);
    // Grouped: 1045 and 1008 turn both groups off, so both group fields become 0 while dataBar
    // keeps its 1. Detailed: 1010 turns dataBar off, while the group fields keep their 1.
    page->Button(detailed ? 1010 : 1045)->click();  // Disabled
    page->Button(detailed ? 1012 : 1008)->click();
    SETTINGS out = host.current;
    page->StoreSettings(&out);
    EXPECT_EQ(out.Rss.groupNonStacked, detailed ? 1 : 0);
    EXPECT_EQ(out.Rss.groupStacked, detailed ? 1 : 0);
    EXPECT_EQ(out.Rss.dataBar, detailed ? 0 : 1);
    EXPECT_EQ(out.Rss.expanded, 1);
    EXPECT_EQ(out.Rss.minDigits, 2);  // stored in both forms
  }
}

TEST(RssPage, DigitChecksOnlyInTheDetailedForm) {
  for (bool detailed : {false, true}) {
    FakePageHost host;
    RssModel(host.current, detailed);
    host.defaults.Rss.minDigits = 1;
    host.defaults.Rss.maxDigits = 50;
    // Keeps the user-defined FNC1 check out of the way, so the result depends on the digits.
    host.current.Rss.fnc1 = 0;
    auto page = SymbologyIiMake(PageId::Rss, host);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
    // 60 is above the default maximum of 50. The detailed form must refuse it; the grouped form
    // passes the same text because it does not check digits there, even though it still stores
    // them.
    page->Box(ctl::kMinDigits)->setText("60");
    EXPECT_EQ(page->ValidateSettings(), !detailed) << detailed;
  }
}

// One run of clicks with its full expected outcome. Each icon entry pairs the icon's number with
// its state, 0 for off and 1 for on. The lists are compared whole, so an extra message or icon
// change fails too.
struct RssRefusalCase {
  bool detailed;
  std::vector<int> clicks;  // radios clicked in order
  bool usedElsewhere;
  std::vector<int> messages;
  std::vector<std::pair<int, int>> icons;
};

// The icon goes off with the last reading, not the first. In the grouped form 1045 alone changes
// nothing because the other group is still on; adding 1008 gives {22, 0}, or message 10530 and no
// icon change if the code is used elsewhere. In the detailed form it takes 1010, 1014 and 1006
// together, and switching one variant off and on again records a single {22, 1}.
TEST(RssPage, RefusalsAndIconFollowTheForm) {
  const RssRefusalCase cases[] = {
      // Grouped: the last "Disabled" is refused while DataBar is used elsewhere.
      {false, {1045}, true, {}, {}},
      {false, {1045, 1008}, true, {10530}, {}},
      {false, {1045, 1008}, false, {}, {{22, 0}}},
      {false, {1046}, false, {}, {{22, 1}}},
      // Detailed: never refused; the stacked switches leave the icon alone.
      {true, {1010, 1014, 1006}, true, {}, {{22, 0}}},
      {true, {1012, 1373}, false, {}, {}},
      {true, {1010, 1011}, false, {}, {{22, 1}}},
  };
  for (const RssRefusalCase& c : cases) {
    FakePageHost host;
    RssModel(host.current, c.detailed);
    auto& r = host.current.Rss;
    r.groupNonStacked = r.groupStacked = 1;
    r.dataBar = r.stacked = r.limited = r.expanded = r.expandedStacked = 1;
    // Answers yes for type 17 alone, so a page that asked about another type would miss the
    // expected refusal.
    host.usedElsewhere = [&](int type) { return c.usedElsewhere && type == 17; };
    auto page = SymbologyIiMake(PageId::Rss, host);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
    for (int id : c.clicks) page->Button(id)->click();
    EXPECT_EQ(SymbologyIiTextIds(host), c.messages);
    EXPECT_EQ(host.icons, c.icons);
  }
}

TEST(RssPage, StackedVariantsGreyWithTheirBaseVariant) {
  FakePageHost host;
  RssModel(host.current, true);
  auto& r = host.current.Rss;
  r.dataBar = r.expanded = 1;
  auto page = SymbologyIiMake(PageId::Rss, host);
  page->EnableByModel(&host.current);
  page->LoadSettings(host.current);
  // Checked before the click to show that the greying is caused by switching the base variant off
  // and was not there after loading.
  EXPECT_TRUE(page->Control(1012)->isEnabled());
  page->Button(1010)->click();
  EXPECT_FALSE(page->Control(1012)->isEnabled());
  // The same rule for the second pair: 1006 switches the expanded variant off, which greys its
  // stacked switch 1018.
  page->Button(1006)->click();
  EXPECT_FALSE(page->Control(1018)->isEnabled());
}

TEST(RssPage, EmptyUserFnc1IsRefusedOnlyInTheDetailedForm) {
  for (bool detailed : {false, true}) {
    FakePageHost host;
    RssModel(host.current, detailed);
    host.current.Rss.fnc1 = 2;
    host.current.Rss.fnc1Char = SymbologyIiCell("", kCellEnd);
    // Digits 1 to 20 are in order, so 11684 is the one message the detailed form can give. The
    // grouped form accepts the same empty character.
    host.current.Rss.minDigits = 1;
    host.current.Rss.maxDigits = 20;
    auto page = SymbologyIiMake(PageId::Rss, host);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
    EXPECT_EQ(page->ValidateSettings(), !detailed);
    EXPECT_EQ(SymbologyIiTextIds(host), detailed ? std::vector<int>{11684} : std::vector<int>{});
  }
}

// --- GS1 Composite ---------------------------------------------------------------

void CompositeModel(SETTINGS& s, bool fnc1) {
  // The reading flags are always on; the parameter decides whether the page offers the FNC1 group
  // at all.
  auto& a = static_cast<CompositeAvail&>(s.Composite);
  a.availRead = a.availReadRss = a.availReadUpcean = a.availReadEan128 = 1;
  a.availFnc1 = fnc1;
}

// The expected outcome of one validation. The commit count is 1 when all checks pass and 0 after a
// refusal, so nothing is committed halfway.
struct CompositeCase {
  const char* name;
  int read;
  std::vector<int> ticked;  // check boxes ticked in the record
  int fnc1;
  std::vector<int> messages;
  int commits;
};

// Each case passes the checks ahead of the one it targets: the FNC1 case ticks 1021 and 1024, a
// linear code with its 2D part, so that neither 10692 nor 10676 comes first. A linear code without
// a 2D part is refused even with reading off, whereas an empty FNC1 is ignored then.
TEST(CompositePage, ChecksRunInOrderAndCommitOnlyAfterAllPassed) {
  const CompositeCase cases[] = {
      {"reading without linear", 1, {}, 0, {10692}, 0},
      {"linear without 2D", 1, {1014, 1018, 1019}, 0, {10676}, 0},
      {"linear without 2D while off", 0, {1021}, 0, {10676}, 0},
      {"user FNC1 empty", 1, {1021, 1024}, 2, {11684}, 0},
      {"complete", 1, {1014, 1016}, 1, {}, 1},
      {"off and empty FNC1 hidden", 0, {}, 2, {}, 1},
  };
  for (const CompositeCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakePageHost host;
    CompositeModel(host.current, true);
    host.current.Composite.read = c.read;
    host.current.Composite.fnc1 = c.fnc1;
    // The character is empty in all cases, yet it matters just where FNC1 is 2 and reading is on.
    // With FNC1 1, or with reading off, the same cell passes.
    host.current.Composite.fnc1Char = SymbologyIiCell("", kCellEnd);
    auto page = SymbologyIiMake(PageId::Composite, host);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
    // Ticked on the page after loading. setChecked also works on a disabled or hidden box, which
    // the cases with reading off need; click would do nothing on a disabled one.
    for (int id : c.ticked) page->Button(id)->setChecked(true);
    EXPECT_EQ(page->ValidateSettings(), c.messages.empty());
    EXPECT_EQ(SymbologyIiTextIds(host), c.messages);
    EXPECT_EQ(host.commits, c.commits);
  }
}

TEST(CompositePage, ReadingShowsComponentsAndDisablingDropsIncompleteOnes) {
  FakePageHost host;
  // Without FNC1 on the model its group 1148 must stay hidden both before and after reading is
  // switched on.
  CompositeModel(host.current, false);
  auto& r = host.current.Composite;
  r.read = 0;
  r.dataBar = 1;
  r.dataBarCcA = 1;  // complete
  r.upcEan = 1;      // no 2D
  r.gs1128CcB = 1;   // 2D without its linear box
  auto page = SymbologyIiMake(PageId::Composite, host);
  page->EnableByModel(&host.current);
  page->LoadSettings(host.current);
  EXPECT_TRUE(page->Control(1228)->isHidden());
  EXPECT_TRUE(page->Control(1148)->isHidden());
  page->Button(ctl::kEnabled)->click();
  EXPECT_FALSE(page->Control(1228)->isHidden());
  EXPECT_FALSE(page->Control(1015)->isHidden());
  EXPECT_TRUE(page->Control(1022)->isHidden());  // GS1-128 not ticked
  EXPECT_TRUE(page->Control(1148)->isHidden());  // no FNC1 on this model
  // Enabling must set the icon once; a second entry, even an equal one, would fail the comparison.
  EXPECT_EQ(host.icons, (std::vector<std::pair<int, int>>{{23, 1}}));
  // Disabling keeps complete pairs and drops the rest: dataBar with its CC-A stays 1 and 1, upcEan
  // without a 2D part becomes 0, and gs1128CcB without its linear code becomes 0.
  page->Button(ctl::kDisabled)->click();
  // The copy still has upcEan and gs1128CcB at 1, so the zeros below must be written by
  // StoreSettings.
  SETTINGS out = host.current;
  page->StoreSettings(&out);
  EXPECT_EQ(out.Composite.dataBar, 1);
  EXPECT_EQ(out.Composite.dataBarCcA, 1);
  EXPECT_EQ(out.Composite.upcEan, 0);
  EXPECT_EQ(out.Composite.gs1128CcB, 0);
  EXPECT_TRUE(page->Control(1014)->isHidden());
}

// --- OCR --------------------------------------------------------------------------

void OcrModel(SETTINGS& s) {
  auto& a = static_cast<OcrAvail&>(s.Ocr);
  a.availIsbn = a.availT = a.availMethod = a.availPassport = 1;
  a.availReadkind = a.availQuestion = a.availOutput = 1;
}

struct PassportCase {
  int inverted;  // black-and-white inverted reading
  bool mirror;   // the model's mirror function
  int reverse;   // reverse-code reading
  bool allowed;
};

// Passport reading is allowed when inverted reading is off and reverse-code reading equals the
// model's mirror function. So mirror 0 with reverse 0 passes, and mirror 1 with reverse 1 passes,
// but either one alone is refused, and inverted reading refuses in all cases.
TEST(OcrPage, PassportReadingFollowsTheReversedAndInvertedPages) {
  const PassportCase cases[] = {
      {0, false, 0, true}, {1, false, 0, false}, {0, false, 1, false},
      {0, true, 0, false}, {0, true, 1, true},   {1, true, 1, false},
  };
  for (const PassportCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.inverted << c.mirror << c.reverse);
    FakePageHost host;
    OcrModel(host.current);
    host.current.WbReversal.mode = c.inverted;
    host.current.Head.availMirror = c.mirror;
    host.current.FrReversal.mode = c.reverse;
    auto page = SymbologyIiMake(PageId::Ocr, host);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
    std::string note = FixtureText('D', 12106);
    // The text box returns its lines separated by a bare newline, so the fixture's carriage
    // returns have to go before the two can be equal.
    std::erase(note, '\r');
    EXPECT_EQ(page->NoteBox()->toPlainText().toStdString(), note);
    EXPECT_TRUE(page->Control(1433)->isHidden());
    // A refused click must not stick: 1249 is selected again, the scan level 1433 stays hidden and
    // 12105 is shown. An accepted click reveals the level.
    page->Button(1260)->click();
    EXPECT_EQ(page->Button(1260)->isChecked(), c.allowed);
    EXPECT_EQ(page->Button(1249)->isChecked(), !c.allowed);
    EXPECT_EQ(page->Control(1433)->isHidden(), !c.allowed);
    EXPECT_EQ(SymbologyIiTextIds(host), c.allowed ? std::vector<int>{} : std::vector<int>{12105});
  }
}

// The three starting readings, one click and its result. A lastIcon of 0 or 1 is the state the
// icon must end in.
struct OcrReadingCase {
  const char* name;
  int isbn, t, passport;
  bool usedElsewhere;
  int click;
  std::vector<int> messages;
  int lastIcon;  // -1: none set
};

// ISBN and T count as one code for the in-use refusal: switching ISBN off is fine while T is on,
// but gives 10530 when T is off too and the code is used elsewhere. The icon also counts passport
// reading, so it goes to 0 only when all three are off.
TEST(OcrPage, IsbnAndTRefuseTogetherAndTheIconSumsAllThree) {
  const OcrReadingCase cases[] = {
      {"ISBN off while T on", 1, 1, 0, true, 1234, {}, 1},
      {"ISBN off, T off, used", 1, 0, 0, true, 1234, {10530}, -1},
      {"ISBN off, T off", 1, 0, 0, false, 1234, {}, 0},
      {"ISBN off, passport on", 1, 0, 1, false, 1234, {}, 1},
      {"passport off, ISBN on", 1, 0, 1, false, 1249, {}, 1},
      {"passport off alone", 0, 0, 1, false, 1249, {}, 0},
  };
  for (const OcrReadingCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakePageHost host;
    OcrModel(host.current);
    host.current.Ocr.readIsbn = c.isbn;
    host.current.Ocr.readT = c.t;
    host.current.Ocr.passportRead = c.passport;
    // Only type 21 counts as used, which ties the refusal to the code the page must ask about.
    host.usedElsewhere = [&](int type) { return c.usedElsewhere && type == 21; };
    auto page = SymbologyIiMake(PageId::Ocr, host);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
    page->Button(c.click)->click();
    EXPECT_EQ(SymbologyIiTextIds(host), c.messages);
    if (c.lastIcon < 0) {
      // After the refusal the page must have put the selection back to on.
      EXPECT_TRUE(page->Button(1235)->isChecked());
    } else {
      ASSERT_FALSE(host.icons.empty());
      // Only the final state matters here; earlier icon changes during the click are not checked.
      EXPECT_EQ(host.icons.back().second, c.lastIcon);
    }
  }
}

TEST(OcrPage, CountryCheckIsStoredInvertedAndLevelsAreTen) {
  FakePageHost host;
  OcrModel(host.current);
  host.current.Ocr.countryCheck = 1;
  host.current.Ocr.passportScanLevel = 9;
  auto page = SymbologyIiMake(PageId::Ocr, host);
  page->SetTexts(0);
  page->EnableByModel(&host.current);
  page->LoadSettings(host.current);
  // The record says 1 and the box is clear, because the box has the opposite sense. The store must
  // turn it back, so a clear box gives 1 again.
  EXPECT_FALSE(page->Button(1014)->isChecked());
  // The index counts from zero, so level 9 is the tenth entry; a shorter list could not hold it.
  EXPECT_EQ(page->Index(1433), 9);
  SETTINGS out = host.current;
  // 7 is a value the page would not write, so reading 1 afterwards proves that the field was
  // stored and not merely left alone.
  out.Ocr.countryCheck = 7;
  page->StoreSettings(&out);
  EXPECT_EQ(out.Ocr.countryCheck, 1);
  EXPECT_EQ(out.Ocr.passportScanLevel, 9);
}

TEST(OcrPage, IsbnAndTAreAbsentWhenNeitherIsOffered) {
  FakePageHost host;
  OcrModel(host.current);
  // Must come after OcrModel, which switches both on.
  host.current.Ocr.availIsbn = host.current.Ocr.availT = 0;
  auto page = SymbologyIiMake(PageId::Ocr, host);
  // No settings are loaded: what the model offers is enough to decide which groups appear.
  page->EnableByModel(&host.current);
  EXPECT_TRUE(page->Control(1232)->isHidden());
  EXPECT_TRUE(page->Control(1233)->isHidden());
  EXPECT_FALSE(page->Control(1238)->isHidden());  // the method follows its own key
}

// --- settings the reader's parameters do not carry ------------------------------------

// Shown greyed with a note: an edit could be neither sent nor saved.
TEST(UncarriedSettings, AreShownGreyedWithANote) {
  // One page with a setting of this kind: a function that makes the model offer it, the radios
  // that show it and the note beside them. The model is a plain function pointer, so its lambdas
  // cannot capture anything.
  struct Case {
    PageId page;
    void (*model)(SETTINGS&);
    std::vector<int> radios;
    int note;
  };
  const Case cases[] = {
      {PageId::DataMatrix,
       [](SETTINGS& s) { s.DataMatrix.availMultiread = 1; },
       {1006, 1007, 1008},
       1272},
      {PageId::Rss,
       [](SETTINGS& s) {
         // The limit type belongs to the detailed form, so that form is chosen first and the extra
         // flag added on top.
         RssModel(s, true);
         s.Rss.availRssDetailLimitType = 1;
       },
       {1019, 1020},
       1431},
      {PageId::QrCode,
       [](SETTINGS& s) {
         s.QrCode.availRead = s.QrCode.availReadVeqa = s.QrCode.availAdmin = 1;
         s.QrCode.readVeqa = 2;
       },
       {1230, 1231},
       1232},
  };
  // Collects the note texts across the cases; equal texts collapse into one entry, which the final
  // count relies on.
  std::set<std::string> notes;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.page));
    FakePageHost host;
    host.serviceOptions = true;
    c.model(host.current);
    auto page = SymbologyIiMake(c.page, host);
    page->SetTexts(1);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
    int checked = 0;
    for (int id : c.radios) {
      // Stops the test before the lines below would dereference a null button.
      ASSERT_NE(page->Button(id), nullptr) << id;
      EXPECT_FALSE(page->Button(id)->isHidden()) << id;
      EXPECT_FALSE(page->Button(id)->isEnabled()) << id;
      checked += page->Button(id)->isChecked();
    }
    // Greyed does not mean blank: exactly one radio must still show the current value.
    EXPECT_EQ(checked, 1);
    ASSERT_NE(page->Control(c.note), nullptr);
    EXPECT_FALSE(page->Control(c.note)->isHidden());
    const std::string note = page->Text(c.note);
    EXPECT_FALSE(note.empty());
    notes.insert(note);
  }
  EXPECT_EQ(notes.size(), 1u);  // one note says it everywhere
}

// --- ISBT 128 -----------------------------------------------------------------------

void IsbtModel(SETTINGS& s, bool merge, bool advanced) {
  // Two flags give the three forms tested below: neither for no concatenation, merge alone for the
  // basic form, and both for the advanced form.
  auto& a = static_cast<ISBT128Avail&>(s.ISBT128);
  a.availRead = a.availReadDigitMin = a.availReadDigitMax = a.availFnc1 = 1;
  a.availMergeread = merge;
  a.availMergeadvanced = advanced;
}

struct IsbtTableCase {
  const char* name;
  int output;  // 0 as read, 1 both, 2 as specified
  bool concat;
  bool anyTable;
  bool refused;
};

// Refusal needs three things at once: concatenation on, an output other than 0, and no enabled
// table. Changing any one of them, as the last three cases do, lets validation pass.
TEST(Isbt128Page, ConcatenationNeedsAnEnabledTableWhenOutputFollowsThem) {
  const IsbtTableCase cases[] = {
      {"as specified, no table", 2, true, false, true},
      {"both, no table", 1, true, false, true},
      {"as read, no table", 0, true, false, false},
      {"as specified, a table", 2, true, true, false},
      {"concatenation off", 2, false, false, false},
  };
  for (const IsbtTableCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakePageHost host;
    IsbtModel(host.current, true, true);
    auto& v = host.current.ISBT128;
    // The digits, time-out 5 and count 3 are all within range, so 12151 can only come from the
    // missing table.
    v.minDigits = 1;
    v.maxDigits = 50;
    v.concatRead = c.concat;
    v.concatOutput = c.output;
    v.concatTimeout = 5;
    v.concatCount = 3;
    // A single entry away from the start is enabled, so a check that looked at the first table
    // alone would fail the fourth case.
    v.concatEntries[4].enabled = c.anyTable;
    auto page = SymbologyIiMake(PageId::ISBT128, host);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
    EXPECT_EQ(page->ValidateSettings(), !c.refused);
    EXPECT_EQ(SymbologyIiTextIds(host), c.refused ? std::vector<int>{12151} : std::vector<int>{});
  }
}

TEST(Isbt128Page, IdTableCancelLeavesTheFlagsAndOkWritesThem) {
  FakePageHost host;
  IsbtModel(host.current, false, false);
  // ID selection must be on for the table button 1026 to be enabled; a click on a disabled button
  // would never open the table.
  host.current.ISBT128.idSelect = 1;
  host.current.ISBT128.structureFlags[3] = 1;
  auto page = SymbologyIiMake(PageId::ISBT128, host);
  page->EnableByModel(&host.current);
  page->LoadSettings(host.current);
  EXPECT_TRUE(page->Control(1026)->isEnabled());
  // The fake edits the flags it is given and then reports Cancel. Flag 3 must survive, so edits
  // made before a Cancel may not reach the record.
  host.idTable = [](uint8_t* flags) {
    std::fill(flags, flags + kIsbtStructureFlags, 0);  // all unchecked, then Cancel
    return false;
  };
  page->Button(1026)->click();
  EXPECT_EQ(host.current.ISBT128.structureFlags[3], 1);
  host.idTable = [](uint8_t* flags) {
    flags[3] = 0;
    flags[7] = 1;
    return true;
  };
  // OK takes effect at once: the flags are read from the host's current settings with no
  // StoreSettings call in between. The output tables are tested through the store instead.
  page->Button(1026)->click();
  EXPECT_EQ(host.current.ISBT128.structureFlags[3], 0);
  EXPECT_EQ(host.current.ISBT128.structureFlags[7], 1);
}

// What is stored depends on the form. Without merging nothing is written, so count 9 and table 0
// stay. The basic form writes a fixed count of 2 and the advanced form the loaded 7; both write
// table 2 back as 1.
TEST(Isbt128Page, ConcatenationStoresByTheModelAndKeepsTablesAsRead) {
  for (int form = 0; form < 3; ++form) {  // no merge, basic, advanced
    SCOPED_TRACE(form);
    FakePageHost host;
    IsbtModel(host.current, form > 0, form == 2);
    auto& v = host.current.ISBT128;
    v.concatRead = 1;
    v.concatOutput = 0;
    v.concatCount = 7;
    v.concatTimeout = 4;
    v.concatEntries[2].enabled = 1;
    auto page = SymbologyIiMake(PageId::ISBT128, host);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
    EXPECT_EQ(page->Control(1495)->isHidden(), form == 0);
    SETTINGS out = host.current;
    // The target is changed after loading so that a written field and an untouched one give
    // different results.
    out.ISBT128.concatCount = 9;
    out.ISBT128.concatEntries[2].enabled = 0;
    page->StoreSettings(&out);
    EXPECT_EQ(out.ISBT128.concatCount, form == 0 ? 9 : form == 1 ? 2 : 7);
    EXPECT_EQ(out.ISBT128.concatEntries[2].enabled, form == 0 ? 0 : 1);
  }
}

// The time-out and stored-count boxes are read-only, set by their arrows
// within 1..10 and 2..10, and checked only where the model offers them.
TEST(Isbt128Page, ConcatenationBoxesAreSetByTheirArrowsAndCheckedWhereOffered) {
  constexpr int kTimeout = 1015, kTimeoutSpin = 1469, kCount = 1016, kCountSpin = 1496;
  for (int form = 0; form < 3; ++form) {  // no merge, basic, advanced
    SCOPED_TRACE(form);
    FakePageHost host;
    IsbtModel(host.current, form > 0, form == 2);
    auto& v = host.current.ISBT128;
    v.minDigits = 1;
    v.maxDigits = 50;
    v.concatRead = 1;
    v.concatTimeout = 0;  // neither value is one the boxes take
    v.concatCount = 0;
    // Copied after the bad zeros are set, then given 3 and 2, so the defaults differ from the
    // current settings just in the two values that a refused box falls back to.
    host.defaults = host.current;
    host.defaults.ISBT128.concatTimeout = 3;
    host.defaults.ISBT128.concatCount = 2;
    auto page = SymbologyIiMake(PageId::ISBT128, host);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
    EXPECT_TRUE(page->Box(kTimeout)->isReadOnly());
    EXPECT_TRUE(page->Box(kCount)->isReadOnly());
    const bool refused = form > 0;
    // The first validation stops at the time-out: one message, and the box is reset to 3. Without
    // merging the same zeros pass, because the boxes are not offered.
    EXPECT_EQ(page->ValidateSettings(), !refused);
    EXPECT_EQ(SymbologyIiTextIds(host), refused ? std::vector<int>{10024} : std::vector<int>{});
    if (!refused) continue;
    EXPECT_EQ(host.messages.shown[0].text, "Specify a value from 1 to 10");
    EXPECT_EQ(page->Box(kTimeout)->text(), "3");
    host.messages.shown.clear();
    // The time-out is now valid, so the second run gets past it. The basic form passes with its
    // count still 0; the advanced form refuses the count and resets it to 2.
    EXPECT_EQ(page->ValidateSettings(), form == 1);  // the count is the advanced form's
    if (form == 2) {
      EXPECT_EQ(host.messages.shown.at(0).text, "Specify a value from 2 to 10");
      EXPECT_EQ(page->Box(kCount)->text(), "2");
    }
    auto* timeoutSpin = qobject_cast<QAbstractSlider*>(page->Control(kTimeoutSpin));
    ASSERT_NE(timeoutSpin, nullptr);
    EXPECT_EQ(timeoutSpin->minimum(), 1);
    EXPECT_EQ(timeoutSpin->maximum(), 10);
    // The box holds 3 here, so 10 is a real change; a slider does not signal when it is set to the
    // value it already has.
    timeoutSpin->setValue(10);
    EXPECT_EQ(page->Box(kTimeout)->text(), "10");
    auto* countSpin = qobject_cast<QAbstractSlider*>(page->Control(kCountSpin));
    ASSERT_NE(countSpin, nullptr);
    EXPECT_EQ(countSpin->minimum(), 2);
    EXPECT_EQ(countSpin->maximum(), 10);
  }
}

TEST(Isbt128Page, OutputTablesCancelLeavesThemAndOkKeepsThemForTheStore) {
  FakePageHost host;
  IsbtModel(host.current, true, false);
  // Concatenation on and output as specified are set so that the table button 1027 is enabled and
  // the clicks below take effect.
  host.current.ISBT128.concatRead = 1;
  host.current.ISBT128.concatOutput = 2;
  host.current.ISBT128.concatEntries[1].enabled = 1;
  auto page = SymbologyIiMake(PageId::ISBT128, host);
  page->EnableByModel(&host.current);
  page->LoadSettings(host.current);
  ASSERT_TRUE(page->Control(1027)->isEnabled());
  // Starts with the wrong answer: it becomes false only if the callback ran and was told that the
  // model has the basic form.
  bool advanced = true;
  host.outputTables = [&](Isbt128ConcatEntry* tables, bool form) {
    advanced = form;
    tables[1].enabled = 0;
    return false;
  };
  page->Button(1027)->click();
  EXPECT_FALSE(advanced);
  SETTINGS out = host.current;
  page->StoreSettings(&out);
  // The record copy already holds 1, and a leaked edit would be stored as 0, so this shows that
  // Cancel discarded the change.
  EXPECT_EQ(out.ISBT128.concatEntries[1].enabled, 1);
  host.outputTables = [](Isbt128ConcatEntry* tables, bool) {
    tables[1].enabled = 0;
    tables[4].enabled = 1;
    return true;
  };
  page->Button(1027)->click();
  // The accepted tables reach the record through this store. The same copy is used again, so entry
  // 1 must go from 1 to 0 and entry 4 must be switched on.
  page->StoreSettings(&out);
  EXPECT_EQ(out.ISBT128.concatEntries[1].enabled, 0);
  EXPECT_EQ(out.ISBT128.concatEntries[4].enabled, 1);
}

}  // namespace
}  // namespace tarnel
