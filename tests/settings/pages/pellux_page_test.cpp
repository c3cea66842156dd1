// The ADF script page: what the edit mode shows, the checks of what is
// typed, and the test run on the page's worker.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "settings/core/files/adf_block_codec.h"
#include "settings/core/files/adf_block_layout.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/adf/frame_pellux.h"
#include "settings/pages/adf/script_page_ids.h"
#include "settings/pages/family_d/family_d_page_classes.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_factory.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/support/layout_fit.h"

namespace tarnel {
namespace {

using namespace script_ctl;
using testing::FakePageHost;

// How long a test run may take to end: far past what a starved machine
// takes, so that only a run that does not end reaches it.
constexpr int kRunEnds = 20000;

// Gives the record what the script page needs to be usable: edit mode 4, the one that shows the
// script view, the four availability flags, and field widths of 3 and 4 characters. Call it before
// MakePage, which loads the record into the page.
void Ready(FakePageHost& host) {
  host.current.Adf.mode = 4;
  auto& a = host.current.Pellux;
  a.availAdfField = a.availAdfCount = a.availAdfScredit = a.availAdfShelp = 1;
  std::strcpy(host.current.Pellux.fieldCounts, "3,4");
}

// Creates the page through the factory and takes it through texts, model choices and settings in
// that order. The cast relies on the family's class list giving this declaration the class
// CFramePellux. The caller owns the page, and the host must outlive it.
std::unique_ptr<CFramePellux> MakePage(FakePageHost& host) {
  auto* page = dynamic_cast<CFramePellux*>(
      CreatePage(*FamilyDPages().Find(PageId::Pellux), host, nullptr, FamilyDPageClasses()));
  page->SetTexts(0);
  page->EnableByModel(&host.current);
  page->LoadSettings(host.current);
  return std::unique_ptr<CFramePellux>(page);
}

// Each test gets a fresh host and a loaded page that is never shown on screen. Run() drives a
// whole test run from script to finish signal, while tests that look at a run in progress click
// the buttons themselves.
class PelluxPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Ready(host);
    page = MakePage(host);
  }
  QPlainTextEdit* Box(int id) const { return qobject_cast<QPlainTextEdit*>(page->Control(id)); }
  // Asks for the control's own hidden flag. isVisible() would be false for each control here,
  // because the page around them is not shown.
  bool Shown(int id) const { return !page->Control(id)->isHidden(); }
  void Run(const std::string& script) {
    Box(kScript)->setPlainText(QString::fromStdString(script));
    // The spy is set up before the click, so that the finish signal cannot be missed.
    QSignalSpy done(page.get(), &CFramePellux::TestFinished);
    page->Button(kTest)->click();
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(done.wait(kRunEnds));
  }
  std::string Result() const { return Box(kResult)->toPlainText().toStdString(); }
  std::vector<int> Messages() const {
    std::vector<int> ids;
    for (const auto& m : host.messages.shown) ids.push_back(m.textId);
    return ids;
  }

  // Declared before the page so that it is destroyed after it: the page holds on to the host for
  // its messages and commands.
  FakePageHost host;
  std::unique_ptr<CFramePellux> page;
};

TEST_F(PelluxPageTest, OnlyTheNoticeShowsUnlessTheEditModeIsAdfScript) {
  for (int mode : {0, 1, 2, 3, 4, 5}) {
    for (bool service : {false, true}) {
      host.current.Adf.mode = mode;
      host.serviceOptions = service;
      page->LoadSettings(host.current);
      const bool script = mode == 4;
      // The edit mode alone decides these controls. The three buttons checked last also need the
      // service options, so mode 4 without them shows the script but no load, save or transmit.
      for (int id : {kScript, kTest, kAbort, kResult, kSyntax, kSplitGroup, kUnitGroup})
        EXPECT_EQ(Shown(id), script) << mode << " " << id;
      for (int id : {kNoticeTop, kNoticeBottom}) EXPECT_EQ(Shown(id), !script) << mode;
      for (int id : {kTransmit, kLoad, kSave}) EXPECT_EQ(Shown(id), script && service) << mode;
    }
  }
}

TEST_F(PelluxPageTest, TheScriptViewFitsInBothLanguages) {
  for (plat::Language language : {plat::Language::English, plat::Language::Japanese}) {
    SetLanguage(language);
    FakePageHost other;
    Ready(other);
    other.english = language == plat::Language::English;
    // With the service options on, the three extra buttons are shown too and take part in the
    // check.
    other.serviceOptions = true;
    for (int split : {0, 1}) {
      other.current.Pellux.separateByChars = split;
      // A new page for each split mode, made after the language is set, so its texts are loaded in
      // that language.
      auto shown = MakePage(other);
      shown->show();
      for (const std::string& problem : testing_support::LayoutProblems(*shown))
        ADD_FAILURE() << split << ": " << problem;
    }
  }
  // The language is global, so it is put back for the tests that follow.
  SetLanguage(plat::Language::English);
}

TEST_F(PelluxPageTest, TheSplitRadiosEmptyTheBoxesOfTheOtherMode) {
  host.current.Pellux.separateByChars = 1;
  host.current.Pellux.sepComma = 1;
  std::strcpy(host.current.Pellux.sepOthers, ";");
  page->LoadSettings(host.current);
  EXPECT_EQ(page->Box(kWidths)->text(), "");
  EXPECT_TRUE(page->Button(kComma)->isChecked());
  // Changing to widths clears the comma and the other separators in the controls only; the record
  // still holds both, which the last part of the test relies on.
  page->Button(kByWidths)->click();
  EXPECT_FALSE(page->Button(kComma)->isChecked());
  EXPECT_EQ(page->Box(kOthers)->text(), "");
  EXPECT_FALSE(Shown(kOthers));
  page->Box(kWidths)->setText("5,6");
  page->Button(kBySeparators)->click();
  EXPECT_EQ(page->Box(kWidths)->text(), "");

  // Storing keeps the fields of the mode not chosen.
  SETTINGS stored = host.current;
  // The click before this one left the widths box empty, so the keys typed next give exactly
  // "7,8".
  page->Button(kByWidths)->click();
  QTest::keyClicks(page->Box(kWidths), "7,8");
  // The page's separator controls are empty by now, yet the ";" and the comma flag in the record
  // survive, because only the fields of the chosen mode are written.
  page->StoreSettings(&stored);
  EXPECT_EQ(stored.Pellux.separateByChars, 0);
  EXPECT_STREQ(stored.Pellux.fieldCounts, "7,8");
  EXPECT_STREQ(stored.Pellux.sepOthers, ";");
  EXPECT_EQ(stored.Pellux.sepComma, 1);
}

TEST_F(PelluxPageTest, TenSeparatorsAtMost) {
  host.current.Pellux.separateByChars = 1;
  host.current.Pellux.sepComma = host.current.Pellux.sepSpace = 1;
  // Comma, space and these eight characters make ten separators, which is just allowed.
  std::strcpy(host.current.Pellux.sepOthers, "abcdefgh");
  page->LoadSettings(host.current);
  // Tab would be the eleventh. The radio stays checked and the box gives up its last character
  // instead: comma, space, tab and seven others make ten again.
  page->Button(kTab)->click();
  EXPECT_EQ(Messages(), std::vector<int>{11160});
  EXPECT_TRUE(page->Button(kTab)->isChecked());
  EXPECT_EQ(page->Box(kOthers)->text(), "abcdefg");
  QTest::keyClicks(page->Box(kOthers), "z");
  EXPECT_EQ(Messages(), (std::vector<int>{11160, 11160}));
  EXPECT_EQ(page->Box(kOthers)->text(), "abcdefg");
}

TEST_F(PelluxPageTest, ARefusedWidthBringsBackTheLastAcceptedText) {
  page->Box(kWidths)->clear();
  // Keys are typed one at a time, so each step passes the check as it would for a user. 8192 is
  // accepted, and 819 is still in range.
  QTest::keyClicks(page->Box(kWidths), "8192,819");
  EXPECT_TRUE(host.messages.shown.empty());
  // Turns 819 into 8193, one above the highest width accepted, so the text before this key comes
  // back.
  QTest::keyClicks(page->Box(kWidths), "3");
  EXPECT_EQ(Messages(), std::vector<int>{11163});
  EXPECT_EQ(page->Box(kWidths)->text(), "8192,819");
  QTest::keyClicks(page->Box(kWidths), "a");
  // The list of messages grows over the test: the first is for the width out of range, the second
  // for a character that is not allowed.
  EXPECT_EQ(Messages(), (std::vector<int>{11163, 11164}));
}

// The page takes what a setting file keeps: a longer script, which the
// record could hold, could never be saved.
TEST_F(PelluxPageTest, AScriptLongerThanASettingFileKeepsIsCut) {
  constexpr int kKept = static_cast<int>(kAdfFileScriptMaxBytes);
  // Exactly the limit is taken without a message; one character more, further down, brings the
  // message and is cut off. All characters are ASCII, so characters and bytes count the same.
  Box(kScript)->setPlainText(QString(kKept, 'a'));
  EXPECT_TRUE(host.messages.shown.empty());
  Box(kScript)->setPlainText(QString(kKept + 1, 'a'));
  EXPECT_EQ(Messages(), std::vector<int>{11167});
  EXPECT_EQ(Box(kScript)->toPlainText().size(), kKept);
  SETTINGS stored = host.current;
  page->StoreSettings(&stored);
  EXPECT_EQ(std::strlen(stored.Pellux.script), static_cast<size_t>(kKept));
  auto form = std::make_unique<ADF_FILE_IMAGE>();
  // The kept length is also one that the conversion to a file image accepts.
  EXPECT_TRUE(SettingsToAdfFileImage({}, stored, *form));
}

TEST_F(PelluxPageTest, TheButtonsAskTheWindow) {
  host.serviceOptions = true;
  page->LoadSettings(host.current);
  // The page passes each click to the host as a command, and the list below expects them in the
  // order of these clicks.
  for (int id : {kLoad, kSave, kTransmit}) page->Button(id)->click();
  EXPECT_EQ(host.commands,
            (std::vector<HostCommand>{HostCommand::OpenAdfFile, HostCommand::SaveAdfFile,
                                      HostCommand::TransmitAdf}));
}

TEST_F(PelluxPageTest, ATestShowsItsResultAndAnEmptyScriptGivesAnEmptyOne) {
  // With widths 3 and 4 the first field is 123 and the second 4567, so the script puts them out in
  // reverse with its own dash between them.
  Run("[2]-[1]");
  EXPECT_EQ(Result(), "4567-123");
  EXPECT_TRUE(page->Button(kTest)->isEnabled());
  EXPECT_FALSE(page->Button(kAbort)->isEnabled());
  EXPECT_FALSE(Shown(kAbortedMark));
  Run("");
  EXPECT_EQ(Result(), "");
  EXPECT_TRUE(host.messages.shown.empty());
}

TEST_F(PelluxPageTest, AbortEndsARunawayScriptWhileTheWindowStaysResponsive) {
  // Puts out AB and then loops for ever, so the text written before the abort can be checked
  // afterwards.
  Box(kScript)->setPlainText("AB[W1,]");
  QSignalSpy done(page.get(), &CFramePellux::TestFinished);
  page->Button(kTest)->click();
  // The buttons must have changed by the time click() returns, with no event processed in between.
  EXPECT_FALSE(page->Button(kTest)->isEnabled());
  EXPECT_TRUE(page->Button(kAbort)->isEnabled());
  // Counts timer events on the window's thread. If the script ran on that thread, the count could
  // not rise while it loops.
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(5);
  // Events are processed while the script runs. The stop holds whenever it
  // comes, before the worker has begun the run or during it.
  QElapsedTimer waited;
  waited.start();
  while (ticks < 5 && waited.elapsed() < kRunEnds) QTest::qWait(5);
  EXPECT_GE(ticks, 5);
  // No finish signal yet, so the ticks were counted during the run and not after it.
  EXPECT_TRUE(done.isEmpty());
  page->Button(kAbort)->click();
  // The script never ends by itself: the result is the abort's. The wait is
  // far past what a starved machine takes.
  ASSERT_TRUE(done.wait(kRunEnds));
  EXPECT_EQ(Result(), "AB");
  EXPECT_TRUE(Shown(kAbortedMark));
  EXPECT_TRUE(page->Button(kTest)->isEnabled());
  EXPECT_TRUE(host.messages.shown.empty());
  // Clear drops the result and its mark.
  page->Button(kClear)->click();
  EXPECT_EQ(Result(), "");
  EXPECT_FALSE(Shown(kAbortedMark));
}

TEST_F(PelluxPageTest, AnErrorShowsOneMessageAndSelectsItsCharacter) {
  // The two Japanese letters take six bytes but two characters, and the line end is the third, so
  // the bracket is at position 3 counted in characters and at 7 counted in bytes. The selection
  // has to use characters.
  Run("\xE3\x81\x82\xE3\x81\x84\n]");  // "あい", a line end, then a stray bracket
  // Asserted because the lines below read the first message.
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].kind, plat::MsgKind::Error);
  EXPECT_FALSE(host.messages.shown[0].text.empty());
  const QTextCursor cursor = Box(kScript)->textCursor();
  EXPECT_EQ(cursor.selectionStart(), 3);
  EXPECT_EQ(cursor.selectedText(), "]");
}

TEST_F(PelluxPageTest, LeavingThePageStopsARunningTest) {
  Box(kScript)->setPlainText("[W1,]");
  QSignalSpy done(page.get(), &CFramePellux::TestFinished);
  page->Button(kTest)->click();
  SETTINGS stored = host.current;
  // Storing is what asks the run to stop. The finish signal arrives later through the event loop,
  // which is why the wait after it can still catch it.
  page->StoreSettings(&stored);
  ASSERT_TRUE(done.wait(kRunEnds));
  EXPECT_TRUE(Shown(kAbortedMark));
}

// Pages destroyed during a run (the window closing) end their worker;
// pages side by side run their own tests.
TEST(PelluxPageLife, ClosingDuringARunAndTwoPagesAtOnce) {
  for (int round = 0; round < 10; ++round) {
    // Declared ahead of the pages, so both hosts are still there when the pages are destroyed.
    FakePageHost a, b;
    Ready(a);
    Ready(b);
    auto runaway = MakePage(a);
    auto quick = MakePage(b);
    qobject_cast<QPlainTextEdit*>(runaway->Control(kScript))
        ->setPlainText("[W1,]");  // never ends by itself
    qobject_cast<QPlainTextEdit*>(quick->Control(kScript))->setPlainText("[1]");
    QSignalSpy done(quick.get(), &CFramePellux::TestFinished);
    runaway->Button(kTest)->click();
    quick->Button(kTest)->click();
    // Waits 0, 1 or 2 milliseconds in turn, so that the page is closed at different moments of its
    // worker's run.
    QTest::qWait(round % 3);
    // The page's end waits for its worker, which its stop ends.
    runaway.reset();
    // The quick page may have finished during the short wait above, and wait() only sees signals
    // that come after it is called; the count covers the earlier ones.
    ASSERT_TRUE(done.count() == 1 || done.wait(kRunEnds));
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(quick->Control(kResult))->toPlainText(), "123");
    // Lets events still queued be handled after the first page is gone, before the next round
    // begins.
    QApplication::processEvents();
  }
}

}  // namespace
}  // namespace tarnel
