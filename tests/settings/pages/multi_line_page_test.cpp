// The multi-line reading page: its lines, their headings and digits, the
// readings it switches on and the check of the lines in use.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <memory>

#include "settings/core/checks/symbology_use.h"
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/family_d/family_d_page_classes.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_factory.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using plat::MsgAnswer;
using testing::FakePageHost;

// In the arrays below, index k is the line, matching Stacked.line[k]. The inner index of kHeadings
// is the position of the character within the heading.
constexpr int kDisabled = 1045, kEnabled = 1046, kTwoLines = 1077, kThreeLines = 1078;
constexpr int kLists[] = {1230, 1232, 1234};
constexpr int kHeadings[][2] = {{1015, 1018}, {1016, 1019}, {1017, 1020}};
constexpr int kSelects[] = {1026, 1028, 1030}, kClears[] = {1027, 1029, 1031};
constexpr int kMins[] = {1235, 1072, 1074}, kMaxes[] = {1236, 1073, 1075};
constexpr int kDigitGroups[] = {1147, 1150, 1153};

// The cell starts zeroed, then gets its text and its code separately. With kCellEnd as code it
// stands for an empty place, as the picks of the heading test use it.
CHAR_CELL MultiLineCell(const char* text, int code) {
  CHAR_CELL c{};
  SetCellText(c, text);
  c.code = code;
  return c;
}

class MultiLinePage : public ::testing::Test {
 protected:
  // Switches on the keys for all the symbologies used here, so a test only has to take some away.
  // The defaults are copied last and therefore carry the same keys; later changes to host.current
  // do not reach them.
  MultiLinePage() {
    SETTINGS& s = host.current;
    InitSettings(s, FamilyDProfile());
    s.Stacked.availRead = 1;
    for (auto& b : s.Stacked.availBlockNum) b = 1;
    s.Head.availCode32 = s.Standard.availRead = s.Head.availCode93Plus = 1;
    s.Code128.availRead = s.Ean128.availRead = s.Codabar.availRead = s.Code39.availRead = 1;
    s.Interleaved.availRead = s.Code93.availRead = 1;
    s.Upcean.availReadUpcean = s.Upcean.availReadUpce = s.Upcean.availReadEan8 = 1;
    host.defaults = s;
  }
  // Leaves the heading and the spare field as they are, so values set there stay in place when a
  // line is set again.
  void Line(int k, int code, int min = 0, int max = 0) {
    StackedLine& l = host.current.Stacked.line[k];
    l.code = code;
    l.minDigits = min;
    l.maxDigits = max;
  }
  // Builds the page through the factory with the table of page classes, so that the page gets its
  // own behaviour and not just its declared controls. The helpers below use this page and need
  // Open to run first. A second call replaces the page, dropping anything typed into the old one.
  FramePage& Open() {
    page.reset(
        CreatePage(*FamilyDPages().Find(PageId::Stacked), host, nullptr, FamilyDPageClasses()));
    page->SetTexts(0);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
    return *page;
  }
  QComboBox* List(int k) const { return static_cast<QComboBox*>(page->Control(kLists[k])); }
  std::string Text(int id) const { return page->Box(id)->text().toStdString(); }
  bool Shown(int id) const { return !page->Control(id)->isHidden(); }
  // Setting the index in code does not emit activated, which Qt keeps for a choice by the user, so
  // the signal is sent by hand. A name missing from the list gives index -1 and leaves the list
  // without a choice, with no error here.
  void Choose(int k, const char* name) {
    QComboBox* list = List(k);
    list->setCurrentIndex(list->findText(name));
    Q_EMIT list->activated(list->currentIndex());
  }
  // Choosing and leaving are separate steps, as the page reacts to each differently: a choice
  // changes the line's boxes, and leaving starts the range check or switches a reading on.
  void Leave(int id) {
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(page->Control(id), &out);
  }
  // Starts from the host's record, so a field the page does not write shows up with its old value.
  SETTINGS Stored() {
    SETTINGS s = host.current;
    page->StoreSettings(&s);
    return s;
  }
  std::string Note() const { return page->NoteBox()->toPlainText().toStdString(); }
  // The note box shows line ends as one character.
  static std::string Explanation() {
    std::string text = FixtureText('D', 10562);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
  }
  std::vector<int> ShownIds() const {
    std::vector<int> ids;
    for (const auto& m : host.messages.shown) ids.push_back(m.textId);
    return ids;
  }

  // Declared before the page so that it is destroyed after it.
  FakePageHost host;
  std::unique_ptr<FramePage> page;
};

// Six entries come first in both cases, and Code39 and Interleaved 2 of 5 stay even with the three
// keys off. The optional entries have fixed places: Code32 directly after Code39, the other two at
// the end.
TEST_F(MultiLinePage, ListsFollowTheModel) {
  struct Case {
    uint8_t code32, stf, code93;
    std::vector<std::string> tail;
  };
  const Case cases[] = {
      {1,
       1,
       1,
       {"Code39", "Code32(PARAF)", "Interleaved 2 of 5(ITF)", "Standard 2 of 5(STF)", "Code93"}},
      {0, 0, 0, {"Code39", "Interleaved 2 of 5(ITF)"}},
  };
  for (const Case& c : cases) {
    host.current.Head.availCode32 = c.code32;
    host.current.Standard.availRead = c.stf;
    host.current.Head.availCode93Plus = c.code93;
    // A new page is opened for each case, after the keys are set.
    Open();
    for (int k = 0; k < 3; ++k) {
      std::vector<std::string> items;
      for (int i = 0; i < List(k)->count(); ++i)
        items.push_back(List(k)->itemText(i).toStdString());
      std::vector<std::string> want = {"UPC-A/EAN-13", "UPC-E",   "EAN-8",
                                       "Code128",      "GS1-128", "Codabar(NW-7)"};
      want.insert(want.end(), c.tail.begin(), c.tail.end());
      EXPECT_EQ(items, want) << int(c.code32);
    }
  }
}

TEST_F(MultiLinePage, LoadShowsTheLinesAndTheirDigitsOnlyWhileEnabled) {
  host.current.Stacked.enabled = 1;
  host.current.Stacked.thirdLine = 1;
  host.current.Code128.read = host.current.Upcean.readUpce = host.current.Code39.read = 1;
  // The codes name the symbologies: 10 is Code128, 8 is UPC-E and 13 is Code39, as the lists below
  // confirm.
  Line(0, 10, 5, 30);
  Line(1, 8, 7, 9);
  Line(2, 13, 2, 12);
  host.current.Stacked.line[0].heading[0] = MultiLineCell("A", 'A');
  host.current.Stacked.line[0].heading[1] = MultiLineCell("?", '?');
  Open();
  EXPECT_EQ(List(0)->currentText(), "Code128");
  EXPECT_EQ(List(1)->currentText(), "UPC-E");
  EXPECT_EQ(List(2)->currentText(), "Code39");
  EXPECT_EQ(Text(kMins[0]), "5");
  EXPECT_EQ(Text(kMaxes[2]), "12");
  EXPECT_EQ(Text(kHeadings[0][0]), "A");
  EXPECT_EQ(Text(kHeadings[0][1]), "?");
  EXPECT_TRUE(Shown(kDigitGroups[0]));
  EXPECT_FALSE(Shown(kDigitGroups[1]));  // UPC-E has no digit range
  EXPECT_TRUE(page->Button(kThreeLines)->isChecked());
  EXPECT_EQ(Note(), Explanation());
  EXPECT_TRUE(page->Control(kLists[2])->isEnabled());

  // Going down to two lines greys the third list but does not hide it; hiding is left to the
  // disabled state.
  page->Button(kTwoLines)->click();
  EXPECT_FALSE(page->Control(kLists[2])->isEnabled());  // the third line follows the count
  page->Button(kDisabled)->click();
  // One control of every kind is sampled. The button that enables the page has to stay, or there
  // would be no way back.
  for (int id : {kLists[0], kHeadings[1][0], kSelects[2], 1217, kTwoLines, kDigitGroups[0]})
    EXPECT_FALSE(Shown(id)) << id;
  EXPECT_TRUE(Shown(kEnabled));
  EXPECT_TRUE(page->NoteBox()->toPlainText().isEmpty());
}

// The third line of a two-line record keeps no symbology whose reading is
// off, whatever the page held before.
TEST_F(MultiLinePage, ThirdLineFollowsTheLoadedLineCountNotThePagesHistory) {
  struct Case {
    int thirdLine;
    int code39Read;
    bool kept;
  };
  // The third line is dropped only when the record has two lines and Code39 is not read. Either a
  // third line in use or the reading being on is enough to keep it.
  for (const Case& c : {Case{0, 0, false}, Case{0, 1, true}, Case{1, 0, true}}) {
    for (int before : {0, 1}) {
      host.current.Stacked.enabled = 1;
      host.current.Code39.read = c.code39Read;
      Line(2, 13, 3, 20);
      // The page is first loaded with the other or the same line count. The outcome must be the
      // same for both, since only the record loaded last may count.
      host.current.Stacked.thirdLine = before;
      Open();
      SETTINGS record = host.current;
      record.Stacked.thirdLine = c.thirdLine;
      page->LoadSettings(record);
      // A dropped line shows no choice, index -1, and its digit boxes are empty as well.
      EXPECT_EQ(List(2)->currentIndex() >= 0, c.kept) << c.thirdLine << " " << before;
      EXPECT_EQ(Text(kMins[2]), c.kept ? "3" : "") << c.thirdLine << " " << before;
    }
  }
}

TEST_F(MultiLinePage, StoreTakesTheControlsAndUpcEanDigitsFromTheReference) {
  host.current.Stacked.enabled = 1;
  host.current.Stacked.thirdLine = 0;
  host.current.Code128.read = host.current.Code39.read = 1;
  Line(0, 10, 5, 30);
  Line(1, 8, 7, 9);
  Line(2, 13, 4, 20);
  host.current.Stacked.line[0].spare = 77;
  host.current.Stacked.line[1].spare = 66;
  // The order is code, heading, minimum, maximum, spare. The numbers differ from the record's 7, 9
  // and 66, so the check below can tell where the stored ones came from.
  host.defaults.Stacked.line[1] = {8, {}, 11, 22, 33};
  Open();
  page->Box(kMins[0])->setText("12");
  // An empty box is stored as 0, which the last check sees on the third line although only two
  // lines are in use.
  page->Box(kMaxes[2])->setText("");
  const SETTINGS s = Stored();
  EXPECT_EQ(s.Stacked.line[0].minDigits, 12);
  EXPECT_EQ(s.Stacked.line[0].maxDigits, 30);
  // For a line with digits, the spare value stays as the record had it. For the UPC-E line it
  // comes from the defaults, together with the digits.
  EXPECT_EQ(s.Stacked.line[0].spare, 77);
  const StackedLine& upce = s.Stacked.line[1];
  EXPECT_EQ(upce.code, 8);
  EXPECT_EQ(std::make_tuple(upce.minDigits, upce.maxDigits, upce.spare),
            std::make_tuple(11, 22, 33));
  // Two lines still store the third as it shows.
  EXPECT_EQ(s.Stacked.line[2].code, 13);
  EXPECT_EQ(s.Stacked.line[2].maxDigits, 0);
}

TEST_F(MultiLinePage, EnablingPicksTwoLinesClearsUnreadLinesAndEndsReaderMode) {
  struct Case {
    uint8_t readerModeKey;
    int readerMode;
    bool warned;
  };
  // The warning needs both the model's key and the mode being on. With the key missing, a mode of
  // 1 is left alone and nothing is said.
  for (const Case& c : {Case{1, 1, true}, Case{0, 1, false}, Case{1, 0, false}}) {
    host.messages.shown.clear();
    host.current.Stacked.enabled = 0;
    // A value of -1 matches neither count button, so none is checked at first and enabling has to
    // choose two lines.
    host.current.Stacked.thirdLine = -1;
    host.current.Code128.read = 1;
    host.current.Codabar.read = 0;
    Line(0, 10, 5, 30);
    // Code 12 is Codabar, whose reading is off. Enabling the page therefore empties this line with
    // its heading and digits, while the Code128 line beside it keeps its choice.
    Line(1, 12, 5, 30);
    host.current.Stacked.line[1].heading[0] = MultiLineCell("A", 'A');
    host.current.BarCodeRdrMode.availRead = c.readerModeKey;
    host.current.BarCodeRdrMode.read = c.readerMode;
    Open();
    EXPECT_FALSE(page->Button(kTwoLines)->isChecked());
    page->Button(kEnabled)->click();
    EXPECT_TRUE(page->Button(kTwoLines)->isChecked());
    EXPECT_EQ(List(0)->currentText(), "Code128");
    EXPECT_EQ(List(1)->currentIndex(), -1);  // Codabar is not read
    EXPECT_EQ(Text(kHeadings[1][0]), "");
    EXPECT_EQ(Text(kMins[1]), "");
    EXPECT_TRUE(Shown(kLists[1]));
    EXPECT_EQ(Note(), Explanation());
    EXPECT_EQ(ShownIds(), c.warned ? std::vector<int>{10535} : std::vector<int>{});
    if (c.warned) {
      EXPECT_EQ(host.messages.shown[0].kind, plat::MsgKind::Warning);
    }
    // The mode is switched off directly in the host's record, without storing the page.
    EXPECT_EQ(host.current.BarCodeRdrMode.read, c.warned ? 0 : c.readerMode);
  }
}

TEST_F(MultiLinePage, LeavingAListSwitchesItsReadingOn) {
  host.current.Stacked.enabled = 1;
  host.current.Head.availCode32 = 1;
  host.current.Code39.availCode32 = 0;  // Code 32 goes on from the list all the same
  Open();
  Choose(0, "Code32(PARAF)");
  Leave(kLists[0]);
  // Leaving the list changes the host's record at once; StoreSettings is not called in this test.
  EXPECT_EQ(host.current.Code39.read, 1);
  EXPECT_EQ(host.current.Code39.toCode32, 1);
  Choose(1, "Codabar(NW-7)");
  Leave(kLists[1]);
  EXPECT_EQ(host.current.Codabar.read, 1);
  // The pairs come in the order in which the lists were left. Code 32 sets two fields, the Code 39
  // reading and its conversion, but reports a single icon.
  EXPECT_EQ(host.icons, (std::vector<std::pair<int, int>>{{18, 1}, {17, 1}}));
  // The same symbology again changes nothing.
  Leave(kLists[1]);
  EXPECT_EQ(host.icons.size(), 2u);
}

TEST_F(MultiLinePage, DigitBoxesAreCheckedWhenLeftWithTheLinesLimits) {
  host.current.Stacked.enabled = 1;
  host.current.Codabar.read = host.current.Upcean.readUpce = 1;
  // The default minimum 6 is neither the loaded 5 nor the lowest value allowed, 3, so the box
  // shows which of them replaced the rejected entry.
  host.defaults.Codabar.minDigits = 6;
  host.defaults.Codabar.maxDigits = 32;
  Line(0, 12, 5, 30);
  Line(1, 8, 5, 30);
  Open();
  page->Box(kMins[0])->setText("2");
  Leave(kMins[0]);
  EXPECT_EQ(Text(kMins[0]), "6");
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].text, "Specify a value from 3 to 99");
  // A maximum below the minimum stays as typed: the pair waits for the
  // page check.
  page->Box(kMaxes[0])->setText("4");
  Leave(kMaxes[0]);
  EXPECT_EQ(Text(kMaxes[0]), "4");
  EXPECT_EQ(host.messages.shown.size(), 1u);
  // A UPC/EAN line has no range to check.
  page->Box(kMins[1])->setText("0");
  Leave(kMins[1]);
  EXPECT_EQ(host.messages.shown.size(), 1u);
}

// A newly chosen symbology shows the digit range the page keeps for it,
// enabled or not: what the boxes show is what is stored and shown again.
TEST_F(MultiLinePage, AChosenSymbologyShowsTheDigitsThePageKeeps) {
  struct Case {
    const char* name;
    bool enabled;
    const char *min, *max;
  };
  // The minimum depends on the symbology: 1 for Code128, 3 for Codabar and Standard 2 of 5, 4 for
  // Interleaved 2 of 5. The maximum is 99 in all four cases.
  const Case cases[] = {
      {"Code128", true, "1", "99"},
      {"Codabar(NW-7)", true, "3", "99"},
      {"Interleaved 2 of 5(ITF)", true, "4", "99"},
      {"Standard 2 of 5(STF)", false, "3", "99"},
  };
  for (const Case& c : cases) {
    host.current.Stacked.enabled = 1;
    host.current.Stacked.thirdLine = 0;
    host.current.Code128.read = host.current.Code39.read = 1;
    // Each round starts from Code39 with 5 to 30, so every choice below is a real change and the
    // old digits must give way.
    Line(0, 13, 5, 30);
    Line(1, 10, 5, 30);
    Open();
    Choose(0, c.name);
    EXPECT_EQ(Text(kMins[0]), c.min) << c.name;
    EXPECT_EQ(Text(kMaxes[0]), c.max) << c.name;
    // The last case disables the page before the check, to show that the digits of a disabled page
    // are stored and come back too.
    if (!c.enabled) page->Button(kDisabled)->click();
    EXPECT_TRUE(page->ValidateSettings()) << c.name;
    const SETTINGS stored = Stored();
    page->LoadSettings(stored);
    EXPECT_EQ(Text(kMins[0]), c.min) << c.name;
    EXPECT_EQ(Text(kMaxes[0]), c.max) << c.name;
  }
}

TEST_F(MultiLinePage, ValidationChecksTheLinesInUse) {
  struct Case {
    const char* name;
    int line0;  // code of the first line
    const char *min, *max;
    bool threeLines;
    bool result;
    std::vector<int> shown;
    const char *minAfter, *maxAfter;
  };
  // The message ids stand for a value out of range, a minimum above its maximum, and a line in use
  // without a symbology.
  const int range = 10024, pair = 10036, designate = 10526;
  // An empty minimum is quietly filled with the lowest value allowed, 3 for Codabar, and passes. A
  // typed 2 is refused and replaced by the default 6. A reversed pair such as 20 and 10 is refused
  // but left as typed, and the letters on the UPC-A line are not looked at.
  const Case cases[] = {
      {"empty Codabar minimum", 12, "", "20", false, true, {}, "3", "20"},
      {"Codabar minimum 2", 12, "2", "20", false, false, {range}, "6", "20"},
      {"ITF minimum 3", 15, "3", "20", false, false, {range}, "4", "20"},
      {"minimum above maximum", 10, "20", "10", false, false, {pair}, "20", "10"},
      {"no symbology", -1, "", "", false, false, {designate}, "", ""},
      {"UPC-A line", 7, "x", "y", false, true, {}, "x", "y"},
      {"third line without symbology", 10, "5", "10", true, false, {designate}, "5", "10"},
  };
  for (const Case& c : cases) {
    host.messages.shown.clear();
    host.commits = 0;
    host.current.Stacked.enabled = 1;
    host.current.Stacked.thirdLine = c.threeLines ? 1 : 0;
    host.current.Codabar.read = host.current.Interleaved.read = host.current.Code128.read = 1;
    host.current.Upcean.readUpcaEan13 = host.current.Code39.read = 1;
    host.defaults.Codabar.minDigits = 6;
    Line(0, c.line0);
    Line(1, 13, 1, 50);
    // The third line has no symbology in any case, which counts as a fault only in the case with
    // three lines.
    Line(2, -1);
    Open();
    page->Box(kMins[0])->setText(c.min);
    page->Box(kMaxes[0])->setText(c.max);
    EXPECT_EQ(page->ValidateSettings(), c.result) << c.name;
    EXPECT_EQ(ShownIds(), c.shown) << c.name;
    EXPECT_EQ(Text(kMins[0]), c.minAfter) << c.name;
    EXPECT_EQ(Text(kMaxes[0]), c.maxAfter) << c.name;
    // A missing symbology stops before the commit; a digit fault after it.
    EXPECT_EQ(host.commits, c.shown == std::vector<int>{designate} ? 0 : 1) << c.name;
  }
}

TEST_F(MultiLinePage, ValidationSwitchesOnTheReadingOfTheLinesInUseOnly) {
  host.current.Stacked.enabled = 1;
  host.current.Stacked.thirdLine = 0;
  Line(0, 10, 1, 20);
  Line(1, 11, 1, 20);
  Line(2, 19, 1, 20);
  host.current.Code128.read = host.current.Ean128.read = host.current.Code93.read = 1;
  Open();
  // The readings are on while the page loads, so the lines keep their symbologies, and go off
  // behind its back afterwards. Any reading that is on later was switched on by the check.
  host.current.Code128.read = host.current.Ean128.read = host.current.Code93.read = 0;
  EXPECT_TRUE(page->ValidateSettings());
  EXPECT_EQ(host.current.Code128.read, 1);
  EXPECT_EQ(host.current.Ean128.read, 1);
  EXPECT_EQ(host.current.Code93.read, 0);
  EXPECT_EQ(host.icons, (std::vector<std::pair<int, int>>{{14, 1}, {15, 1}}));
  // Disabled, the page is only committed.
  host.icons.clear();
  page->Button(kDisabled)->click();
  EXPECT_TRUE(page->ValidateSettings());
  EXPECT_TRUE(host.icons.empty());
  // One commit for each of the two checks: the disabled page is still committed though it switches
  // nothing on.
  EXPECT_EQ(host.commits, 2);
}

TEST_F(MultiLinePage, HeadingIsPickedForTheLinesSymbologyAndAskedBeforeItChanges) {
  host.current.Stacked.enabled = 1;
  host.current.Code128.read = 1;
  Line(0, 10, 1, 20);
  Open();
  page->Button(kSelects[1])->click();  // no symbology on line 2
  EXPECT_EQ(ShownIds(), std::vector<int>{10526});
  // The missing symbology is reported before the picker is opened, since the picker has to be told
  // the code type.
  EXPECT_TRUE(host.pickRequests.empty());
  host.messages.shown.clear();

  // The fake host hands out queued picks, so the answer must be in place before the click.
  host.pickAnswers.push_back(
      std::vector<CHAR_CELL>{MultiLineCell("A", 'A'), MultiLineCell("?", '?')});
  page->Button(kSelects[0])->click();
  ASSERT_EQ(host.pickRequests.size(), 1u);
  const PickerOptions& o = host.pickRequests[0].options;
  // The capacity matches the two heading boxes of a line, and the code type is the line's own
  // code, 10 for Code128.
  EXPECT_EQ(o.capacity, 2);
  EXPECT_EQ(o.codeType, 10);
  EXPECT_TRUE(o.heading);
  EXPECT_TRUE(host.messages.shown.empty());  // nothing to replace yet
  EXPECT_EQ(Text(kHeadings[0][0]), "A");
  EXPECT_EQ(Text(kHeadings[0][1]), "?");

  struct Step {
    std::vector<CHAR_CELL> pick;
    MsgAnswer answer;
    int question;
    const char* after;
  };
  // The question depends on what was picked: 10063 when another heading replaces the old one,
  // 10064 when the pick is empty and would clear it. It can thus come only after the picker has
  // closed. Cancel keeps "A", and the next two steps go on to "B" and to empty.
  const Step steps[] = {
      {{MultiLineCell("B", 'B'), MultiLineCell("", kCellEnd)}, MsgAnswer::Cancel, 10063, "A"},
      {{MultiLineCell("B", 'B'), MultiLineCell("", kCellEnd)}, MsgAnswer::Ok, 10063, "B"},
      {{MultiLineCell("", kCellEnd), MultiLineCell("", kCellEnd)}, MsgAnswer::Ok, 10064, ""},
  };
  for (const Step& s : steps) {
    host.messages.shown.clear();
    host.pickAnswers.push_back(s.pick);
    host.messages.QueueAnswer(s.answer);
    page->Button(kSelects[0])->click();
    EXPECT_EQ(ShownIds(), std::vector<int>{s.question});
    EXPECT_EQ(Text(kHeadings[0][0]), s.after);
  }
  // Clearing an empty heading asks nothing; a changed symbology empties it.
  host.messages.shown.clear();
  page->Button(kClears[0])->click();
  EXPECT_TRUE(host.messages.shown.empty());
  host.pickAnswers.push_back(
      std::vector<CHAR_CELL>{MultiLineCell("C", 'C'), MultiLineCell("", kCellEnd)});
  page->Button(kSelects[0])->click();
  // Queued only now, as the pick before it fills an empty heading and asks nothing. The refusal is
  // meant for the clear button, and "C" must survive it.
  host.messages.QueueAnswer(MsgAnswer::Cancel);
  page->Button(kClears[0])->click();
  EXPECT_EQ(ShownIds(), std::vector<int>{10064});
  EXPECT_EQ(Text(kHeadings[0][0]), "C");
  Choose(0, "GS1-128");
  EXPECT_EQ(Text(kHeadings[0][0]), "");
  EXPECT_EQ(Text(kMins[0]), "1");
  // An empty heading is stored with the end mark in its first cell, not with a code of zero.
  EXPECT_EQ(Stored().Stacked.line[0].heading[0].code, kCellEnd);
}

}  // namespace
}  // namespace tarnel
