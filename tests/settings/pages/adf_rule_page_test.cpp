// The data-editing rule page: the groups of each edit mode, the GTIN rule,
// the code type by name, positions, blocks, block sorting and the
// conversion pairs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QValidator>
#include <set>

#include "settings/core/record/char_cells.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/vocab/symbology_list.h"
#include "settings/pages/adf/adf_rule_ids.h"
#include "settings/pages/family_d/family_d_page_classes.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/flex_grid_ctrl.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_factory.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/support/layout_fit.h"

namespace tarnel {
namespace {

using namespace adf_ctl;
using testing::FakePageHost;

// Each test changes host.current, then calls Load to bring the record into the page, acts on the
// controls, and reads the result from the controls, from Stored or from what the fake host
// recorded. The availability flags live in the same record, but Load does not apply them through
// EnableByModel; Remake does.
class AdfRulePageTest : public ::testing::Test {
 protected:
  // The flags are set before Remake because the page is made and enabled from this record. Tests
  // that need another model set further flags and, where the controls themselves depend on them,
  // call Remake again.
  void SetUp() override {
    AdfAvail& a = host.current.Adf;
    a.availMode = a.availCutKind = a.availCutBlock = a.availCondCode = a.availAiSprt = 1;
    a.availAiMode = a.availCutDigit = a.availVer = a.availCharconv2 = a.availOutputMode = 1;
    a.availSubstituteMode = a.availSeparateCnt = a.availSeparatePos = a.availOutOrder = 1;
    host.current.Head.availPellux = 1;
    // -1 marks an unused block number, the same value the page stores for an edit left blank.
    for (int k = 0; k < 3; ++k) host.current.Adf.extractBlockNumbers[k] = -1;
    ClearCharCells(host.current.Adf.searchChars, 16);
    ClearCharCells(host.current.Adf.convertChars, 16);
    Remake();
  }
  // Builds a new page and destroys the old one, so control pointers taken earlier must be fetched
  // again. It does not load the settings; a test calls Load afterwards when it needs the record's
  // values.
  void Remake() {
    page.reset(CreatePage(*FamilyDPages().Find(PageId::Adf), host, nullptr, FamilyDPageClasses()));
    page->SetTexts(0);
    page->EnableByModel(&host.current);
  }
  void Load() { page->LoadSettings(host.current); }
  // The page writes into a copy of the host's record, so a field the page leaves alone keeps its
  // value from host.current, and storing never changes the host's own record.
  SETTINGS Stored() {
    SETTINGS s = host.current;
    page->StoreSettings(&s);
    return s;
  }
  void Click(int id) { page->Button(id)->click(); }
  // Sends the focus event straight to the control, so the leave check runs without a visible
  // window or real keyboard focus. sendEvent is synchronous: the check is finished when this
  // returns.
  void Leave(int id) {
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(page->Control(id), &out);
  }
  // setCurrentIndex alone does not emit activated, which Qt reserves for a user's choice, so the
  // signal is emitted by hand to imitate one.
  void Choose(int id, int index) {
    auto* box = qobject_cast<QComboBox*>(page->Control(id));
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  std::string Text(int id) { return page->Box(id)->text().toStdString(); }
  // Setting the text from code does not emit textEdited or editingFinished. A test must call Leave
  // or ValidateSettings to have the value checked.
  void SetText(int id, const char* text) { page->Box(id)->setText(text); }
  // Asks for the control's own hidden flag, not isVisible, which would be false for every control
  // as long as the page itself is not shown, as in most of these tests.
  bool Shown(int id) { return !page->Control(id)->isHidden(); }
  // Returns the message ids and empties the list, so each call reports only what appeared since
  // the last one. Tests that compare the message text read host.messages.shown directly instead.
  std::vector<int> Messages() {
    std::vector<int> ids;
    for (const auto& m : host.messages.shown) ids.push_back(m.textId);
    host.messages.shown.clear();
    return ids;
  }

  // The page is given this host, so the host is declared first: members are destroyed in reverse
  // order, and the page goes before it.
  FakePageHost host;
  std::unique_ptr<FramePage> page;
};

TEST_F(AdfRulePageTest, EachEditModeShowsExactlyItsGroups) {
  // Group boxes (and the grid for the conversion, whose box never shows).
  const std::vector<int> groups = {
      kExtractionGroup, kConditionGroup, kStartGroup, kBlocksGroup,  kAiModeGroup,
      kAiSplitGroup,    kGrid,           kCutGroup,   kSortingGroup, kOutputGroup,
      kConversionGroup, kStartStop};
  struct Case {
    int mode, method, aiMode;
    bool ver, cutType, startStop;
    std::set<int> shown;
  };
  // The condition group follows availVer, except in mode 5, which shows it even without the flag.
  // The cut group needs both its flag and method 0, and the start/stop control needs mode 3. Modes
  // 0 and 4 show nothing even with all three flags on. kOutputGroup and kConversionGroup are in no
  // expected set, so they must stay hidden throughout.
  const Case cases[] = {
      {0, 0, 0, true, true, true, {}},
      {4, 0, 0, true, true, true, {}},
      {2, 0, 0, true, false, false, {kConditionGroup}},
      {2, 0, 0, false, false, false, {}},
      {3, 0, 0, true, false, true, {kConditionGroup, kGrid, kStartStop}},
      {3, 0, 0, false, false, false, {kGrid}},
      {5, 0, 0, false, false, false, {kConditionGroup, kSortingGroup}},
      {1, 0, 0, true, false, false, {kExtractionGroup, kConditionGroup, kStartGroup}},
      {1, 0, 0, true, true, false, {kExtractionGroup, kConditionGroup, kStartGroup, kCutGroup}},
      {1, 1, 0, false, true, false, {kExtractionGroup, kBlocksGroup}},
      {1,
       2,
       0,
       true,
       false,
       false,
       {kExtractionGroup, kConditionGroup, kAiModeGroup, kAiSplitGroup}},
      {1, 2, 1, true, false, false, {kExtractionGroup, kConditionGroup, kAiModeGroup}},
  };
  for (const Case& c : cases) {
    host.current.Adf.availVer = c.ver;
    host.current.Adf.availCutType = c.cutType;
    host.current.Adf.availIncludeStsp = c.startStop;
    host.current.Adf.mode = c.mode;
    host.current.Adf.extractMode = c.method;
    host.current.Adf.aiSeparateMode = c.aiMode;
    Load();
    std::set<int> shown;
    for (int id : groups)
      if (Shown(id)) shown.insert(id);
    EXPECT_EQ(shown, c.shown) << c.mode << " " << c.method << " " << c.aiMode;
  }
}

// The groups sharing a place never show together, and every mode's texts
// fit, in both languages.
TEST_F(AdfRulePageTest, EveryModeFitsInBothLanguages) {
  host.current.Adf.availCutType = host.current.Adf.availIncludeStsp = 1;
  for (plat::Language language : {plat::Language::English, plat::Language::Japanese}) {
    // The language is changed before Remake because the texts are set while the page is being
    // made.
    SetLanguage(language);
    host.english = language == plat::Language::English;
    Remake();
    page->show();
    const int cases[][3] = {{1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {1, 2, 1},
                            {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}};
    for (const auto& c : cases) {
      host.current.Adf.mode = c[0];
      host.current.Adf.extractMode = c[1];
      host.current.Adf.aiSeparateMode = c[2];
      // A stored count of 3 means 5 blocks, the largest choice, so the sorting group is measured
      // with all its edits. Switching on all three AIs does the same for the AI groups.
      host.current.Adf.blockCount = 3;
      for (int k = 0; k < 3; ++k) host.current.Adf.aiEnabled[k] = 1;
      Load();
      for (const std::string& problem : testing_support::LayoutProblems(*page))
        ADD_FAILURE() << c[0] << " " << c[1] << " " << c[2] << " (" << host.english
                      << "): " << problem;
    }
  }
  // The language is global and outlives this test. Later tests compare English texts, so it is put
  // back; ADD_FAILURE does not end the test, so this line is still reached after a layout problem.
  SetLanguage(plat::Language::English);
}

TEST_F(AdfRulePageTest, ChoosingAnEditModeEndsGtinConversionOnceWithOneWarning) {
  host.current.Gtin.availRead = 1;
  host.current.Gtin.convert = 1;
  Load();
  // Non-edit does not conflict with GTIN conversion, so it gives no message and leaves the
  // conversion on for the next click.
  Click(kNonEditRadio);
  EXPECT_TRUE(Messages().empty());
  Click(kExtractionRadio);
  EXPECT_EQ(Messages(), std::vector<int>{11226});
  // The conversion is switched off in the host's record at the moment of the click, without
  // waiting for the page to be stored. The host is also told the GTIN page's number with 0.
  EXPECT_EQ(host.current.Gtin.convert, 0);
  EXPECT_EQ(host.icons.back(), std::make_pair(FamilyDPages().Number(PageId::Gtin), 0));
  Click(kConversionRadio);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Stored().Adf.mode, 3);
}

TEST_F(AdfRulePageTest, TheCodeTypeIsChosenByNameAndAMissingNameKeepsItsValue) {
  auto* list = qobject_cast<QComboBox*>(page->Control(kCodeType));
  // Without Aztec, oLV, Code32 and STF the list is shortened.
  ASSERT_EQ(list->count(), 16);
  // Aztec is not in the shortened list, so nothing is selected. Storing must then leave condCode
  // alone; writing the index -1 or a default would lose the user's value.
  host.current.Adf.condCode = kAztec;
  Load();
  EXPECT_EQ(list->currentIndex(), -1);
  EXPECT_EQ(Stored().Adf.condCode, kAztec);
  host.current.Adf.condCode = kUpcaEan13;
  Load();
  EXPECT_EQ(list->currentText(), "UPC-A/EAN-13");
  // In the shortened list an entry's index need not equal its code value, so the entry is found by
  // name and the page must map the name back to the code.
  Choose(kCodeType, list->findText("Code39"));
  EXPECT_EQ(Stored().Adf.condCode, kCode39);
  host.current.Aztec.availFullRead = host.current.Head.availCode93Plus = 1;
  Remake();
  EXPECT_EQ(list = qobject_cast<QComboBox*>(page->Control(kCodeType)), list);
  EXPECT_EQ(list->count(), 18);
  host.current.Adf.condCode = kAztec;
  Load();
  EXPECT_EQ(list->currentText(), "Aztec");
}

TEST_F(AdfRulePageTest, PositionsLoadAndStoreByTheirKinds) {
  struct Case {
    int start, end, startPos, endPos, cutType;
    std::array<const char*, 3> loaded;
    std::array<const char*, 3> typed;
    int storedStart, storedEnd;
  };
  // The record keeps only a start and an end; the digits are derived as end - start + 1. For 10 to
  // 19 that loads 10 digits, and typing 5 stores the end 10 + 5 - 1 = 14. With end mode 2 the
  // typed end counts and the digits are ignored. An end of 0 means up to the last character: start
  // 10 loads 9999 - 10 + 1 = 9990 digits. Start mode 1 shows 1 but stores 0.
  const Case cases[] = {
      // No end reaches the last character: 9999, 99 with zero padding.
      {0, 1, 1, 0, 0, {"1", "9999", "9999"}, {"1", "12", "9999"}, 1, 12},
      {0, 1, 1, 0, 1, {"1", "99", "99"}, {"1", "99", "99"}, 1, 0},
      {1, 1, 0, 8, 0, {"1", "8", "8"}, {"1", "12", "8"}, 0, 12},
      {2, 1, 10, 19, 0, {"10", "10", "19"}, {"10", "5", "19"}, 10, 14},
      {2, 2, 10, 19, 0, {"10", "10", "19"}, {"4", "10", "30"}, 4, 30},
      {2, 0, 10, 0, 0, {"10", "9990", "9999"}, {"7", "1", "1"}, 7, 0},
  };
  for (const Case& c : cases) {
    AdfValues& a = host.current.Adf;
    a.startMode = c.start;
    a.endMode = c.end;
    a.startPosition = c.startPos;
    a.endPosition = c.endPos;
    a.extractType = c.cutType;
    Load();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Text(kPositionEdits[i]), c.loaded[i]) << c.start << c.end << " edit " << i;
      SetText(kPositionEdits[i], c.typed[i]);
    }
    // No edit is left before storing, so the store itself works out the end from the typed texts
    // and the chosen kinds.
    const SETTINGS s = Stored();
    EXPECT_EQ(s.Adf.startPosition, c.storedStart) << c.start << c.end;
    EXPECT_EQ(s.Adf.endPosition, c.storedEnd) << c.start << c.end;
  }
}

TEST_F(AdfRulePageTest, TheFilledBlockNumbersGoToTheFront) {
  Load();
  SetText(kBlocks[0], "5");
  // A blank counts as empty, so the 3 moves up from the third edit to the second and the freed
  // last place becomes -1.
  SetText(kBlocks[1], " ");
  SetText(kBlocks[2], "3");
  const SETTINGS s = Stored();
  EXPECT_EQ(std::vector<int>(s.Adf.extractBlockNumbers, s.Adf.extractBlockNumbers + 3),
            (std::vector<int>{5, 3, -1}));
}

TEST_F(AdfRulePageTest, LeavingABlockNumberChecksItsRangeAndDuplicates) {
  struct Case {
    std::array<const char*, 3> texts;
    int left;
    std::vector<int> messages;
    std::array<const char*, 3> after;
  };
  // Of two equal numbers the later edit is emptied, whichever one was left: in the second case the
  // first edit is left but the third is cleared. An empty edit is accepted silently.
  const Case cases[] = {
      {{"3", "3", ""}, 1, {10527}, {"3", "", ""}},
      {{"3", "", "3"}, 0, {10527}, {"3", "", ""}},
      {{"0", "", ""}, 0, {10024}, {"", "", ""}},
      {{"", "", ""}, 0, {}, {"", "", ""}},
  };
  host.current.Adf.mode = 1;
  host.current.Adf.extractMode = 1;
  Load();
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) SetText(kBlocks[i], c.texts[i]);
    Leave(kBlocks[c.left]);
    EXPECT_EQ(Messages(), c.messages) << c.texts[0] << c.texts[1] << c.texts[2];
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Text(kBlocks[i]), c.after[i]);
  }
}

TEST_F(AdfRulePageTest, BlockExtractionNeedsOneBlockWithoutDuplicates) {
  struct Case {
    std::array<const char*, 3> texts;
    bool ok;
    std::vector<int> messages;
  };
  // Checking empties the bad edits first and then looks for a remaining block. "x" is cleared with
  // the range message, nothing remains, and 10525 follows.
  const Case cases[] = {
      // Block 3 remains, so no "select a block" follows.
      {{"3", "3", ""}, false, {10527}},
      {{"", "", ""}, false, {10525}},
      {{"x", "", ""}, false, {10024, 10525}},
      {{"5", "", "3"}, true, {}},
  };
  host.current.Adf.mode = 1;
  host.current.Adf.extractMode = 1;
  Load();
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) SetText(kBlocks[i], c.texts[i]);
    EXPECT_EQ(page->ValidateSettings(), c.ok) << c.texts[0] << c.texts[1] << c.texts[2];
    EXPECT_EQ(Messages(), c.messages) << c.texts[0] << c.texts[1] << c.texts[2];
  }
}

TEST_F(AdfRulePageTest, BlockSortingPositionsIncreaseWithRoomForTheLaterOnes) {
  host.current.Adf.mode = 5;
  host.current.Adf.blockCount = 1;  // 3 blocks
  Load();
  SetText(kSeparate[0], "5");
  SetText(kSeparate[1], "5");
  // Three blocks have two boundaries. The second must be greater than the first, so after 5 its
  // range is 6 to 8192, and the page corrects it to 6. The second validation therefore passes.
  EXPECT_FALSE(page->ValidateSettings());
  EXPECT_EQ(Text(kSeparate[1]), "6");
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].text, "Specify a value from 6 to 8192");
  EXPECT_TRUE(page->ValidateSettings());
  // The boundaries take digits only.
  QString typed = QStringLiteral("12a");
  // validate takes the text and cursor position by non-const reference, so both need to be
  // variables.
  int at = 0;
  EXPECT_EQ(page->Box(kSeparate[0])->validator()->validate(typed, at), QValidator::Invalid);
  // Only the edits of the blocks in use show.
  EXPECT_TRUE(Shown(kSeparate[1]));
  // With n blocks there are n - 1 boundaries but n order lists: three blocks show two edits and
  // three lists.
  EXPECT_FALSE(Shown(kSeparate[2]));
  EXPECT_TRUE(Shown(kOrder[2]));
  EXPECT_FALSE(Shown(kOrder[3]));
}

TEST_F(AdfRulePageTest, OutputOrderSelectionsSwapAndPack) {
  host.current.Adf.mode = 5;
  host.current.Adf.blockCount = 2;        // 4 blocks
  const int order[5] = {2, 1, 3, -1, 0};  // -1: block 4 in slot 4
  std::copy(order, order + 5, host.current.Adf.outputOrder);
  Load();
  // Entry 0 of each list is the empty choice, so a list's index is the block number itself. That
  // is also why five blocks give six entries.
  auto shownOrder = [&] {
    std::vector<int> v;
    for (int id : kOrder) v.push_back(qobject_cast<QComboBox*>(page->Control(id))->currentIndex());
    return v;
  };
  EXPECT_EQ(shownOrder(), (std::vector<int>{2, 1, 3, 4, 0}));
  Choose(kOrder[2], 2);  // block 2 in slot 3: slot 1 takes block 3
  EXPECT_EQ(shownOrder(), (std::vector<int>{3, 1, 2, 4, 0}));
  Choose(kOrder[0], 0);  // emptying slot 1 moves the others forward
  EXPECT_EQ(shownOrder(), (std::vector<int>{1, 2, 4, 0, 0}));
  const SETTINGS s = Stored();
  EXPECT_EQ(std::vector<int>(s.Adf.outputOrder, s.Adf.outputOrder + 5),
            (std::vector<int>{1, 2, 4, 0, 0}));
  Choose(kBlockCount, 3);  // 5 blocks: the order stays
  EXPECT_EQ(shownOrder(), (std::vector<int>{1, 2, 4, 0, 0}));
  EXPECT_EQ(qobject_cast<QComboBox*>(page->Control(kOrder[0]))->count(), 6);
  // The order still names block 4, which no longer exists with 3 blocks. Raising the count cannot
  // cause this, so the step to 5 blocks kept the order.
  Choose(kBlockCount, 1);  // 3 blocks: the order is emptied
  EXPECT_EQ(shownOrder(), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(AdfRulePageTest, TheFirstAiStaysAndTheThirdNeedsTheSecond) {
  host.current.Adf.mode = 1;
  host.current.Adf.extractMode = 2;
  for (int k = 0; k < 3; ++k) host.current.Adf.aiEnabled[k] = 1;
  Load();
  // At least one AI has to stay on, so a click on the first one, already checked, leaves it
  // checked.
  Click(kAiOn[0]);
  EXPECT_TRUE(page->Button(kAiOn[0])->isChecked());
  // Switching off the second AI also unchecks and hides the third, and hides the second one's
  // list.
  Click(kAiOn[1]);
  EXPECT_FALSE(page->Button(kAiOn[2])->isChecked());
  EXPECT_FALSE(Shown(kAiOn[2]));
  EXPECT_FALSE(Shown(kAiList[1]));
  EXPECT_TRUE(Shown(kAiList[0]));
}

TEST_F(AdfRulePageTest, ZeroPaddingCapsTheDigitsAt99) {
  host.current.Adf.availCutType = 1;
  host.current.Adf.mode = 1;
  host.current.Adf.startMode = 2;
  host.current.Adf.endMode = 1;
  host.current.Adf.startPosition = 1;
  // From 1 to 150 loads as 150 digits, above the zero-padding limit, so the click has something to
  // cut.
  host.current.Adf.endPosition = 150;
  Load();
  Click(kZeroPadding);
  EXPECT_EQ(Text(kDigits), "99");
  // Zero padding counts from the first character to a number of digits.
  EXPECT_TRUE(page->Button(kFromFirst)->isChecked());
  EXPECT_TRUE(page->Button(kToDigits)->isChecked());
  EXPECT_FALSE(Shown(kFromPosition));
  // The position maximum is 99 too.
  SetText(kDigits, "150");
  Leave(kDigits);
  EXPECT_EQ(Text(kDigits), "99");
  // The messages were not emptied after the click, so a count of one also shows that the cut from
  // 150 to 99 was silent and only leaving the edit warned.
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].text, "Specify a value from 1 to 99");
}

TEST_F(AdfRulePageTest, LeavingThePositionsKeepsThemConsistent) {
  host.current.Adf.mode = 1;
  host.current.Adf.startMode = 2;
  host.current.Adf.endMode = 1;
  host.current.Adf.startPosition = 10;
  host.current.Adf.endPosition = 20;
  Load();
  // 9995 digits from position 10 would end at 10004. The most that fits is 9999 - 10 + 1 = 9990,
  // and the end edit is worked out again as 9999.
  SetText(kDigits, "9995");
  Leave(kDigits);
  EXPECT_EQ(Text(kDigits), "9990");
  EXPECT_EQ(Text(kEnd), "9999");
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].text, "Specify a value from 1 to 9990");
}

TEST_F(AdfRulePageTest, ThePairPickerEditsTheGridAndChangesAreConfirmed) {
  Load();
  auto pick = [](const char* search, const char* replace) {
    return [=](PairPickRequest& r) {
      ClearCharCells(r.search.data(), 16);
      ClearCharCells(r.conversion.data(), 16);
      for (int i = 0; search[i]; ++i) {
        r.search[i].code = search[i];
        SetCellText(r.search[i], std::string(1, search[i]));
        r.conversion[i].code = replace[i];
        SetCellText(r.conversion[i], std::string(1, replace[i]));
      }
      return true;
    };
  };
  host.pickPairs = pick("A", "b");
  Click(kSelect);
  EXPECT_TRUE(Messages().empty());  // nothing was there to replace
  // The first index is the pair, with 0 for the headings; the second is 0 for the search character
  // and 1 for its replacement.
  EXPECT_EQ(page->GridText(kGrid, 1, 0), "A");
  EXPECT_EQ(page->GridText(kGrid, 1, 1), "b");
  EXPECT_EQ(page->GridText(kGrid, 0, 0), "Search chr");
  EXPECT_FALSE(host.pairRequests.back().start.has_value());
  EXPECT_EQ(Stored().Adf.searchCount, 1);

  host.pickPairs = pick("AC", "bd");
  // The question is asked during the click, so its answer has to be queued beforehand. After
  // Cancel the grid keeps its single pair, which is why the second place is still empty.
  host.messages.QueueAnswer(plat::MsgAnswer::Cancel);
  Click(kSelect);
  EXPECT_EQ(Messages(), std::vector<int>{10063});
  EXPECT_EQ(page->GridText(kGrid, 2, 0), "");

  // An empty pick would remove all pairs, so it asks the delete question 10064 instead of the
  // replace question 10063.
  host.pickPairs = pick("", "");
  host.messages.QueueAnswer(plat::MsgAnswer::Ok);
  Click(kSelect);
  EXPECT_EQ(Messages(), std::vector<int>{10064});
  EXPECT_EQ(page->GridText(kGrid, 1, 0), "");

  // The grid is empty again, so this pick asks nothing; the single 10064 expected below comes from
  // the clear button alone.
  host.pickPairs = pick("A", "b");
  Click(kSelect);
  host.messages.QueueAnswer(plat::MsgAnswer::Ok);
  Click(adf_ctl::kClear);
  EXPECT_EQ(Messages(), std::vector<int>{10064});
  EXPECT_EQ(page->GridText(kGrid, 1, 0), "");
  EXPECT_EQ(Stored().Adf.searchCount, 0);
}

// A click on the grid names the cell the picker starts at, for one SELECT.
TEST_F(AdfRulePageTest, TheClickedGridCellIsWhereThePickerStarts) {
  host.current.Adf.mode = 3;
  Load();
  page->show();
  auto* grid = qobject_cast<CFlexGridCtrl*>(page->Control(kGrid));
  QPoint at(-1, -1);
  // Searches for a point inside the wanted cell instead of assuming cell sizes, which depend on
  // font and layout. Both loops stop at the first hit, and the page has to be shown first so that
  // the viewport has its real size.
  for (int y = 0; y < grid->viewport()->height() && at.x() < 0; y += 2)
    for (int x = 0; x < grid->viewport()->width() && at.x() < 0; x += 4)
      if (grid->CellAt(QPoint(x, y)) == std::make_pair(2, 1)) at = QPoint(x, y);
  ASSERT_GE(at.x(), 0);
  // The event goes to the viewport because a Qt scroll area receives its mouse input there, and
  // the position is in viewport coordinates.
  QMouseEvent press(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(grid->viewport(), &press);
  Click(kSelect);
  ASSERT_TRUE(host.pairRequests.back().start.has_value());
  EXPECT_EQ(*host.pairRequests.back().start, (PairCell{2, kConversionRow}));
  // The first SELECT used up the clicked cell, so the second request has no start.
  Click(kSelect);
  EXPECT_FALSE(host.pairRequests.back().start.has_value());
}

}  // namespace
}  // namespace tarnel
