// The character-cell box with its picker: what the page asks before it takes
// a picked string, and when an empty string is refused.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <cstring>

#include "settings/core/record/char_cells.h"
#include "settings/pages/framework/bindings/all.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/settings/pages/fake_page_host.h"

namespace tarnel {
namespace {

using plat::MsgAnswer;
using testing::FakePageHost;

// Ids are local to the sample page and tie its controls to its bindings. The radio order matters:
// the tests load fnc1 = 2 to have kUser, the third radio of the group, checked.
constexpr int kOff = 3001, kGs = 3002, kUser = 3003, kBox = 3004, kSelect = 3005, kClear = 3006;
constexpr int kWarning = 11684;

// Builds the one-box page. Only the confirm policy varies between calls, so a difference in
// behaviour between two such pages comes from that policy alone.
PageDeclaration SamplePageAsking(PickConfirm confirm) {
  constexpr auto kFnc1 = Field<&SETTINGS::Code128, &Code128Values::fnc1>();
  return PageDeclaration{
      .id = PageId::Code128,
      .className = "CFramePickedSample",
      .dialogId = 1,
      .widthDu = 200,
      .heightDu = 200,
      .controls = {{kOff, ControlKind::Radio, 10221, 0, 0, 60, 10},
                   {kGs, ControlKind::Radio, 10222, 0, 12, 60, 10},
                   {kUser, ControlKind::Radio, 10216, 0, 24, 60, 10},
                   {kBox, ControlKind::CellsBox, 0, 0, 40, 44, 12},
                   {kSelect, ControlKind::Button, 10290, 50, 40, 39, 14},
                   {kClear, ControlKind::Button, 10291, 50, 58, 39, 14}},
      .bindings = {Radios({kOff, kGs, kUser}, kFnc1),
                   PickedCells({.boxId = kBox,
                                .selectId = kSelect,
                                .clearId = kClear,
                                .cells = Cells<&SETTINGS::Code128, &Code128Values::fnc1Char>(),
                                .confirm = confirm,
                                .shownWhileChecked = kUser,
                                .emptyWarningId = kWarning})},
  };
}

// Each declaration is built once, on the first call, and lives until the program ends, so the
// returned reference stays valid after the call. Only None selects the taking page; the default
// asks.
const PageDeclaration& PickedCellsSamplePage(PickConfirm confirm = PickConfirm::ReplaceOrDelete) {
  static const PageDeclaration asking = SamplePageAsking(PickConfirm::ReplaceOrDelete);
  static const PageDeclaration taking = SamplePageAsking(PickConfirm::None);
  return confirm == PickConfirm::None ? taking : asking;
}

// Starts from a zeroed cell, then sets text and code. Empty text with the code kCellEnd is how
// these tests spell "no character".
CHAR_CELL Cell(const char* text, int code) {
  CHAR_CELL c{};
  SetCellText(c, text);
  c.code = code;
  return c;
}

class PickedCellsBox : public ::testing::Test {
 protected:
  PickedCellsBox() : page(PickedCellsSamplePage(), host) {
    page.SetTexts(0);
    // SETTINGS has no initial values here, so it is zeroed first; the fields set below are then
    // the only ones that differ from zero.
    std::memset(&record, 0, sizeof record);
    // Checks kUser, the radio named in shownWhileChecked. With another radio chosen the box would
    // show no text, and an empty string would not be refused.
    record.Code128.fnc1 = 2;
    record.Code128.fnc1Char = Cell("", kCellEnd);
    page.LoadSettings(record);
  }
  std::string BoxText() { return page.Box(kBox)->text().toStdString(); }
  void Select() { page.Button(kSelect)->click(); }
  // Queues what the picker returns, so it must run before the Select() that opens the picker. A
  // nullopt means the picker was cancelled; a cell with kCellEnd means the user accepted an empty
  // choice, which can delete the old character.
  void Answer(std::optional<CHAR_CELL> cell) {
    if (cell)
      host.pickAnswers.push_back(std::vector<CHAR_CELL>{*cell});
    else
      host.pickAnswers.push_back(std::nullopt);
  }
  // Writes the page back into the fixture's own record, not a copy, and returns the code that
  // arrived there.
  int Stored() {
    page.StoreSettings(&record);
    return record.Code128.fnc1Char.code;
  }

  // Must stay declared before page: members are constructed in declaration order, and the page's
  // constructor takes the host.
  FakePageHost host;
  FramePage page;
  SETTINGS record;
};

// The picks build on each other: empty becomes GS, GS becomes A, and A then survives two cancelled
// attempts. The message list is never cleared, so the expected counts are running totals.
TEST_F(PickedCellsBox, PickIntoEmptyAsksNothingThenReplaceThenDelete) {
  Answer(Cell("GS", 29));
  Select();
  EXPECT_TRUE(host.messages.shown.empty());
  EXPECT_EQ(BoxText(), "<GS>");
  ASSERT_EQ(host.pickRequests.size(), 1u);
  EXPECT_EQ(host.pickRequests[0].options.capacity, 1);
  EXPECT_EQ(host.pickRequests[0].options.codeType, -1);

  Answer(Cell("A", 'A'));
  host.messages.QueueAnswer(MsgAnswer::Ok);
  Select();
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].textId, 10063);
  EXPECT_EQ(BoxText(), "A");

  // An accepted empty pick over "A" raises the delete question 10064, not the replace question
  // 10063.
  Answer(Cell("", kCellEnd));
  host.messages.QueueAnswer(MsgAnswer::Cancel);
  Select();
  ASSERT_EQ(host.messages.shown.size(), 2u);
  EXPECT_EQ(host.messages.shown[1].textId, 10064);
  EXPECT_EQ(BoxText(), "A");  // Cancel keeps the old character
  EXPECT_EQ(Stored(), 'A');

  Answer(std::nullopt);  // the picker's Cancel
  Select();
  // The total stays at 2: a cancelled picker ends the matter before any question is asked.
  EXPECT_EQ(host.messages.shown.size(), 2u);
  EXPECT_EQ(Stored(), 'A');
}

TEST_F(PickedCellsBox, ClearAsksOnlyOverAShownCharacter) {
  page.Button(kClear)->click();
  EXPECT_TRUE(host.messages.shown.empty());
  Answer(Cell("GS", 29));
  Select();
  host.messages.QueueAnswer(MsgAnswer::Ok);
  page.Button(kClear)->click();
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].textId, 10064);
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(Stored(), kCellEnd);
}

// Leaving kUser blanks the box but not the value behind it. Code 29 is still stored, and it
// reappears as "<GS>" when kUser is checked again.
TEST_F(PickedCellsBox, CharacterIsKeptWhileAnotherRadioIsChosen) {
  Answer(Cell("GS", 29));
  Select();
  page.Button(kGs)->click();
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(Stored(), 29);
  page.Button(kUser)->click();
  EXPECT_EQ(BoxText(), "<GS>");
}

// A page that asks asks only over a shown string ("Replace?" for a new
// one, "Delete?" for none); a page that does not ask takes every result.
TEST(PickConfirmPolicy, AsksOnlyOverAShownStringAndOnlyWhereThePageAsks) {
  struct Step {
    const char* name;
    std::optional<CHAR_CELL> picked;  // nullopt: the CLEAR button
    int question;                     // asked by the asking page; 0: none
    const char* shown;                // the box afterwards
  };
  // The steps run in order on one page, each starting from the box the previous one left. "clear
  // an empty box", for example, relies on the step before it having deleted "A"; reordering the
  // rows changes the expected questions.
  const Step steps[] = {
      {"pick into an empty box", Cell("GS", 29), 0, "<GS>"},
      {"pick over a shown string", Cell("A", 'A'), 10063, "A"},
      {"pick nothing over a shown string", Cell("", kCellEnd), 10064, ""},
      {"clear an empty box", std::nullopt, 0, ""},
      {"pick again", Cell("B", 'B'), 0, "B"},
      {"clear a shown string", std::nullopt, 10064, ""},
  };
  for (PickConfirm policy : {PickConfirm::ReplaceOrDelete, PickConfirm::None}) {
    FakePageHost host;
    FramePage page(PickedCellsSamplePage(policy), host);
    SETTINGS record;
    std::memset(&record, 0, sizeof record);
    record.Code128.fnc1 = 2;
    record.Code128.fnc1Char = Cell("", kCellEnd);
    page.LoadSettings(record);
    const bool asks = policy == PickConfirm::ReplaceOrDelete;
    for (const Step& step : steps) {
      SCOPED_TRACE(std::string(step.name) + (asks ? ", asking page" : ", taking page"));
      host.messages.shown.clear();
      // Queued for each step, even where no question is expected. All answers are Ok, so one left
      // over cannot change the outcome of a later step.
      host.messages.QueueAnswer(MsgAnswer::Ok);
      if (step.picked) {
        host.pickAnswers.push_back(std::vector<CHAR_CELL>{*step.picked});
        page.Button(kSelect)->click();
      } else {
        page.Button(kClear)->click();
      }
      // The taking page expects no question at any step, while the expected box text is the same
      // for both policies because each question is answered with Ok.
      const int expected = asks ? step.question : 0;
      if (expected) {
        ASSERT_EQ(host.messages.shown.size(), 1u);
        EXPECT_EQ(host.messages.shown[0].textId, expected);
      } else {
        EXPECT_TRUE(host.messages.shown.empty());
      }
      EXPECT_EQ(page.Box(kBox)->text().toStdString(), step.shown);
    }
  }
}

// Three conditions must meet for a refusal: kUser is checked, kUser is shown and the string is
// empty. The test removes one at a time and expects validation to pass.
TEST_F(PickedCellsBox, EmptyStringIsRefusedOnlyWhileItsRadioIsCheckedAndShown) {
  EXPECT_FALSE(page.ValidateSettings());
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].textId, kWarning);
  EXPECT_EQ(host.messages.shown[0].kind, plat::MsgKind::Warning);

  // Hiding the radio does not uncheck it, so this isolates visibility. It is shown again before
  // the next condition is tried.
  page.SetVisible(kUser, false);
  EXPECT_TRUE(page.ValidateSettings());
  page.SetVisible(kUser, true);
  page.Button(kGs)->click();
  EXPECT_TRUE(page.ValidateSettings());
  page.Button(kUser)->click();
  Answer(Cell("GS", 29));
  Select();
  EXPECT_TRUE(page.ValidateSettings());
  // Still only the first warning: the three passing validations added none, and picking into the
  // empty box asked nothing.
  EXPECT_EQ(host.messages.shown.size(), 1u);
}

}  // namespace
}  // namespace tarnel
