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

constexpr int kOff = 3001, kGs = 3002, kUser = 3003, kBox = 3004, kSelect = 3005, kClear = 3006;
constexpr int kWarning = 11684;

const PageDeclaration& SamplePage() {
  constexpr auto kFnc1 = Field<&SETTINGS::Code128, &Code128Values::fnc1>();
  static const PageDeclaration page{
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
                                .shownWhileChecked = kUser,
                                .emptyWarningId = kWarning})},
  };
  return page;
}

CHAR_CELL Cell(const char* text, int code) {
  CHAR_CELL c{};
  SetCellText(c, text);
  c.code = code;
  return c;
}

class PickedCellsBox : public ::testing::Test {
 protected:
  PickedCellsBox() : page(SamplePage(), host) {
    page.SetTexts(0);
    std::memset(&record, 0, sizeof record);
    record.Code128.fnc1 = 2;
    record.Code128.fnc1Char = Cell("", kCellEnd);
    page.LoadSettings(record);
  }
  std::string BoxText() { return page.Box(kBox)->text().toStdString(); }
  void Select() { page.Button(kSelect)->click(); }
  void Answer(std::optional<CHAR_CELL> cell) {
    if (cell)
      host.pickAnswers.push_back(std::vector<CHAR_CELL>{*cell});
    else
      host.pickAnswers.push_back(std::nullopt);
  }
  int Stored() {
    page.StoreSettings(&record);
    return record.Code128.fnc1Char.code;
  }

  FakePageHost host;
  FramePage page;
  SETTINGS record;
};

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

  Answer(Cell("", kCellEnd));
  host.messages.QueueAnswer(MsgAnswer::Cancel);
  Select();
  ASSERT_EQ(host.messages.shown.size(), 2u);
  EXPECT_EQ(host.messages.shown[1].textId, 10064);
  EXPECT_EQ(BoxText(), "A");  // Cancel keeps the old character
  EXPECT_EQ(Stored(), 'A');

  Answer(std::nullopt);  // the picker's Cancel
  Select();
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

TEST_F(PickedCellsBox, CharacterIsKeptWhileAnotherRadioIsChosen) {
  Answer(Cell("GS", 29));
  Select();
  page.Button(kGs)->click();
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(Stored(), 29);
  page.Button(kUser)->click();
  EXPECT_EQ(BoxText(), "<GS>");
}

TEST_F(PickedCellsBox, EmptyStringIsRefusedOnlyWhileItsRadioIsCheckedAndShown) {
  EXPECT_FALSE(page.ValidateSettings());
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].textId, kWarning);
  EXPECT_EQ(host.messages.shown[0].kind, plat::MsgKind::Warning);

  page.SetVisible(kUser, false);
  EXPECT_TRUE(page.ValidateSettings());
  page.SetVisible(kUser, true);
  page.Button(kGs)->click();
  EXPECT_TRUE(page.ValidateSettings());
  page.Button(kUser)->click();
  Answer(Cell("GS", 29));
  Select();
  EXPECT_TRUE(page.ValidateSettings());
  EXPECT_EQ(host.messages.shown.size(), 1u);
}

}  // namespace
}  // namespace tarnel
