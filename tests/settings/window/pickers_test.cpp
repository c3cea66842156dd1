// The picker dialogs offscreen: picks by double-click, keys, the key-name
// switch, OK's checks and what OK and Cancel write.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <cstring>
#include <memory>

#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/vocab/char_names.h"
#include "settings/core/vocab/symbology_list.h"
#include "settings/window/pickers/char_grid.h"
#include "settings/window/pickers/dlg_isbt128_def.h"
#include "settings/window/pickers/dlg_isbt128_output_tbl.h"
#include "settings/window/pickers/select_ascii.h"
#include "settings/window/pickers/select_ascii2.h"
#include "settings/window/pickers/select_ascii4.h"
#include "tests/support/kit_of.h"

namespace tarnel {
namespace {

// Drives the picker dialogs through their widgets and handlers, then checks both what they show
// and what they hand back. A test fills a caller's array, builds a dialog on it, acts on the
// grids, boxes or buttons, presses OK or Cancel and reads the result. Edits stay inside a dialog
// until the caller asks for them with GetCells, GetFlags or GetTables; the special-key setting
// differs, as OK itself writes it to the settings. Dialogs that can refuse OK or ask a question
// report through the fixture's recording message box, which the tests read by text id.
const FamilyProfile& D() { return FamilyDProfile(); }

// The text shown and the code are set independently, so a test can give a cell a label that
// differs from its key name, such as "E7" for 0xE7.
CHAR_CELL Cell(const char* text, int code) {
  CHAR_CELL c{};
  SetCellText(c, text);
  c.code = code;
  return c;
}

// The end code must suit the picker: kCellEnd where a string stops at its first unused cell,
// kCellEmpty for the end255 string and the code marks.
std::vector<CHAR_CELL> Empty(int n, int end = kCellEnd) {
  return std::vector<CHAR_CELL>(n, Cell("", end));
}

// GoogleTest builds a new fixture for each test, so neither settings nor recorded messages carry
// over from one test to the next.
class Pickers : public ::testing::Test {
 protected:
  void SetUp() override {
    // From all zeros, a test has to set just the options it depends on.
    std::memset(settings.get(), 0, sizeof *settings);
    InitSpecificCharNames();
  }
  // A keyboard-emulation reader over USB that offers special keys.
  void KeyboardReader() {
    settings->Head.interfaceType = 0;
    settings->Bluetooth.profile = 1;
    settings->Keyboard.availSpecific = 1;
  }
  std::unique_ptr<SETTINGS> settings = std::make_unique<SETTINGS>();
  // As a fixture member it outlives the dialogs, which are locals of the test bodies. Answers are
  // queued before the call that asks.
  plat::RecordingMessageBox messages;
};

TEST_F(Pickers, SingleStringPickByDoubleClickAndOk) {
  CSelectAscii dialog(D(), *settings);
  std::vector<CHAR_CELL> caller = Empty(2);
  // Capacity is 1 but the array has two cells: the "Z" shows that GetCells leaves cells past the
  // capacity alone.
  caller[1] = Cell("Z", 'Z');
  PickerOptions o;
  o.capacity = 1;
  dialog.SetCells(o, caller.data());
  dialog.show();
  EXPECT_TRUE(dialog.Box(0)->isVisible());
  EXPECT_FALSE(dialog.Box(1)->isVisible());
  EXPECT_FALSE(dialog.WildCardButton()->isVisible());
  EXPECT_FALSE(dialog.SwitchButton()->isVisible());
  CharGrid* table = dialog.BasicTable();
  // The signal takes row then column, both from 0, while PickAt takes column then row, both from
  // 1. Row 13 of column 1 is code 1 * 16 + 13 = 29.
  emit table->cellDoubleClicked(13, 1);  // column 2, row 14: GS
  EXPECT_EQ(dialog.Box(0)->text(), "GS");
  dialog.OnOK();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  dialog.GetCells(caller.data());
  EXPECT_EQ(caller[0].code, 29);
  EXPECT_EQ(caller[1].code, 'Z');
}

// A gap ends the string: with "B" deleted from A B C D, the caller gets A and then end codes,
// although "C" was never touched.
TEST_F(Pickers, SingleStringDeleteEmptiesTheFocusedBoxAndEndsTheString) {
  CSelectAscii dialog(D(), *settings);
  std::vector<CHAR_CELL> caller = {Cell("A", 'A'), Cell("B", 'B'), Cell("C", 'C'), Cell("D", 'D')};
  PickerOptions o;
  o.capacity = 4;
  dialog.SetCells(o, caller.data());
  dialog.show();
  // Qt gives a widget the keyboard focus only once its window is active.
  dialog.activateWindow();
  dialog.Box(1)->setFocus();
  QTest::keyClick(dialog.Box(1), Qt::Key_Delete);
  EXPECT_EQ(dialog.Box(1)->text(), "");
  dialog.GetCells(caller.data());
  EXPECT_EQ(caller[0].code, 'A');
  EXPECT_EQ(caller[1].code, kCellEnd);
  EXPECT_EQ(caller[2].code, kCellEnd);
}

TEST_F(Pickers, SingleStringHeadingRuleAndWildCard) {
  CSelectAscii dialog(D(), *settings);
  std::vector<CHAR_CELL> caller = Empty(2);
  PickerOptions o;
  o.capacity = 2;
  o.codeType = kCodabar;
  o.heading = true;
  dialog.SetCells(o, caller.data());
  dialog.show();
  ASSERT_TRUE(dialog.WildCardButton()->isVisible());
  // "?" is 63 = 3 * 16 + 15, hence column 4, row 16. The refused pick must also leave the position
  // alone, since the next pick still lands in the first box.
  dialog.BasicTable()->PickAt(4, 16);  // "?" is not offered
  EXPECT_EQ(dialog.Box(0)->text(), "");
  dialog.BasicTable()->PickAt(5, 2);  // "A"
  EXPECT_EQ(dialog.Box(0)->text(), "A");
  // The wild card replaces the "A" just picked instead of going to the second box.
  dialog.WildCardButton()->click();
  EXPECT_EQ(dialog.Box(0)->text(), "?");
  EXPECT_EQ(dialog.Model().Cell(0).code, '?');
}

TEST_F(Pickers, SingleStringSpecialKeysSwitchAndSetting) {
  KeyboardReader();
  std::vector<CHAR_CELL> caller = {Cell("E7", 0xE7)};
  PickerOptions o;
  o.capacity = 1;
  o.specialAvailable = true;
  {
    CSelectAscii dialog(D(), *settings);
    dialog.SetCells(o, caller.data());
    dialog.show();
    ASSERT_TRUE(dialog.KeyTransferBox()->isVisible());
    EXPECT_FALSE(dialog.KeyTransferBox()->isChecked());
    dialog.KeyTransferBox()->click();
    EXPECT_EQ(dialog.Box(0)->text(), "LeftShift");
    // 0xE7 is 14 * 16 + 7, so counted from 1 it stands in column 15, row 8. The switch renames the
    // grid and the box together.
    EXPECT_EQ(dialog.BasicTable()->Table().Text(15, 8), "LeftShift");
    dialog.KeyTransferBox()->click();
    EXPECT_EQ(dialog.Box(0)->text(), "E7");
    // Leaves the box checked before the cancel; otherwise the zero expected below would prove
    // nothing.
    dialog.KeyTransferBox()->click();
    dialog.reject();
  }
  EXPECT_EQ(settings->Keyboard.specialKeyTransfer, 0);  // Cancel writes nothing
  {
    CSelectAscii dialog(D(), *settings);
    dialog.SetCells(o, caller.data());
    dialog.show();
    dialog.KeyTransferBox()->click();
    dialog.OnOK();
  }
  EXPECT_EQ(settings->Keyboard.specialKeyTransfer, 1);
  // The conversion disables the box even though the setting was stored as 1 just above.
  settings->Keyboard.availUtf = 1;
  settings->Keyboard.keyboardType = 8;  // UTF-8 -> UTF-16
  CSelectAscii dialog(D(), *settings);
  dialog.SetCells(o, caller.data());
  dialog.show();
  EXPECT_FALSE(dialog.KeyTransferBox()->isEnabled());
}

// While the keyboard converts to UTF-16 family D greys the special-key box;
// families A and B leave it to the user.
TEST_F(Pickers, Utf16ConversionGreysTheSpecialKeyBoxByFamily) {
  KeyboardReader();
  settings->Keyboard.availUtf = 1;
  settings->Keyboard.keyboardType = 8;  // UTF-8 -> UTF-16
  std::vector<CHAR_CELL> caller = {Cell("E7", 0xE7)};
  PickerOptions o;
  o.capacity = 1;
  o.specialAvailable = true;
  for (auto [family, enabled] :
       {std::pair{Family::D, false}, std::pair{Family::A, true}, std::pair{Family::B, true}}) {
    SCOPED_TRACE(KitOf(family).profile.letter);
    CSelectAscii dialog(KitOf(family).profile, *settings);
    dialog.SetCells(o, caller.data());
    dialog.show();
    // The box is visible for all three families; only its enabled state differs.
    ASSERT_TRUE(dialog.KeyTransferBox()->isVisible());
    EXPECT_EQ(dialog.KeyTransferBox()->isEnabled(), enabled);
  }
}

TEST_F(Pickers, SingleStringSpecialTableOffersOnlyTheModelsKeys) {
  CSelectAscii dialog(D(), *settings);
  std::vector<CHAR_CELL> caller = Empty(4, kCellEmpty);
  PickerOptions o;
  o.capacity = 4;
  o.end255 = true;
  o.tableSwitch = true;
  dialog.SetCells(o, caller.data());
  dialog.show();
  ASSERT_TRUE(dialog.SwitchButton()->isVisible());
  EXPECT_EQ(dialog.BasicTable()->columnCount(), 8);
  dialog.SwitchButton()->click();
  EXPECT_EQ(dialog.SwitchButton()->text(), "<");
  // The refused key must not use up a box: the LeftShift picked next still goes to the first one.
  dialog.SpecialTable()->PickAt(1, 6);  // HOME, not offered
  EXPECT_EQ(dialog.Model().Cell(0).code, kCellEmpty);
  dialog.SpecialTable()->PickAt(1, 8);
  EXPECT_EQ(dialog.Box(0)->text(), "LeftShift");
  dialog.GetCells(caller.data());
  EXPECT_EQ(caller[0].code, 231);
  // With end255 the cells after the last pick read back as kCellEmpty, not kCellEnd.
  EXPECT_EQ(caller[1].code, kCellEmpty);
}

TEST_F(Pickers, PairsPickPackAndRefuseDuplicates) {
  CSelectAscii2 dialog(D(), messages);
  std::vector<CHAR_CELL> search = Empty(16), conversion = Empty(16);
  dialog.SetCells(16, search.data(), conversion.data(), -1, false);
  dialog.show();
  // Turns a code into PickAt's column and row from 1: "A" is 65 = 4 * 16 + 1, so column 5, row 2.
  auto pick = [&](int code) { dialog.LowTable()->PickAt(code / 16 + 1, code % 16 + 1); };
  pick('A');
  pick('B');
  // Each table column is a pair, with the search character in row 0 and its conversion in row 1.
  // Completing a pair moves on to the search cell of the next.
  EXPECT_EQ(dialog.PairTable()->currentColumn(), 1);
  EXPECT_EQ(dialog.PairTable()->currentRow(), 0);
  pick('A');
  pick('C');
  // Both pairs search for "A", so OK is refused, the dialog stays open and the cursor goes to the
  // later duplicate.
  dialog.OnOK();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].textId, 11051);
  EXPECT_EQ(dialog.PairTable()->currentColumn(), 1);  // the second pair
  EXPECT_EQ(dialog.result(), 0);
  dialog.PairTable()->setCurrentCell(0, 1);
  pick('C');
  dialog.PairTable()->setCurrentCell(0, 2);
  pick('D');
  pick('E');
  // Emptying both cells of the middle pair leaves a gap between A to B and D to E. OK accepts it,
  // and GetCells closes it by moving D to E up to index 1.
  dialog.PairTable()->setCurrentCell(0, 1);
  dialog.PairTable()->setFocus();
  QTest::keyClick(dialog.PairTable(), Qt::Key_Delete);
  dialog.PairTable()->setCurrentCell(1, 1);
  QTest::keyClick(dialog.PairTable(), Qt::Key_Delete);
  dialog.OnOK();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  dialog.GetCells(search.data(), conversion.data());
  EXPECT_EQ(search[0].code, 'A');
  EXPECT_EQ(conversion[0].code, 'B');
  EXPECT_EQ(search[1].code, 'D');
  EXPECT_EQ(conversion[1].code, 'E');
  EXPECT_EQ(search[2].code, kCellEnd);
}

TEST_F(Pickers, CodeMarksSeparateRowsBasicMarksAndConfirmation) {
  settings->Standard.availRead = 1;
  CSelectAscii4 dialog(D(), *settings, messages);
  std::vector<CHAR_CELL> marks = Empty(kCodeMarkCells, kCellEmpty);
  dialog.SetCells(marks.data(), false);
  dialog.show();
  EXPECT_EQ(dialog.MarkTable()->columnCount(), 3);  // CODE, ID1, ID2
  dialog.MarkTable()->setCurrentCell(13, 1);        // a "(Separate)" row
  dialog.CharTableGrid()->PickAt(5, 2);             // "A"
  // The pick made with row 13 current is stored under mark type 16 and shown in table row 16.
  EXPECT_EQ(dialog.Model().Mark(16, 0).code, 'A');
  EXPECT_EQ(dialog.MarkTable()->item(16, 1)->text(), "A");

  messages.QueueAnswer(plat::MsgAnswer::No);
  dialog.OnBasicMarks(false);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].textId, 11320);
  EXPECT_EQ(dialog.Model().Mark(16, 0).code, 'A');  // No keeps the edits

  messages.QueueAnswer(plat::MsgAnswer::Yes);
  dialog.OnBasicMarks(true);
  EXPECT_EQ(dialog.MarkTable()->item(3, 1)->text(), "F");  // EAN-8
  EXPECT_EQ(dialog.MarkTable()->item(3, 2)->text(), "F");
  dialog.OnOK();
  dialog.GetCells(marks.data());
  EXPECT_EQ(marks[3].code, 'F');
  // The array holds the ID1 marks of all types first, then the ID2 marks, so the second mark of
  // type 3 is kCodeMarkTypes further on.
  EXPECT_EQ(marks[kCodeMarkTypes + 3].code, 'F');
}

TEST_F(Pickers, IsbtIdTableRefusesNoneAndWorksOnACopy) {
  uint8_t flags[kIsbtStructureFlags] = {};
  flags[0] = flags[66] = 1;
  CDlgISBT128Def dialog(flags, messages);
  EXPECT_EQ(dialog.List()->item(0, 0)->checkState(), Qt::Checked);
  EXPECT_EQ(dialog.List()->item(1, 0)->checkState(), Qt::Unchecked);
  // List rows follow the flag indexes, so row 66 belongs to flags[66].
  EXPECT_EQ(dialog.List()->item(66, 1)->text(), "S002");
  dialog.OnAllClear();
  dialog.OnOK();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].textId, 12052);
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_EQ(flags[0], 1);  // the record's flags are untouched
  dialog.List()->item(5, 0)->setCheckState(Qt::Checked);
  dialog.OnOK();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  dialog.GetFlags(flags);
  EXPECT_EQ(flags[0], 0);
  EXPECT_EQ(flags[5], 1);
}

TEST_F(Pickers, IsbtOutputTablesExplainEnabledAndReadingOrder) {
  Isbt128ConcatEntry tables[kIsbtConcatEntries] = {};
  CDlgISBT128OutputTbl dialog(tables, true, kNoSpecificNames, messages);
  EXPECT_TRUE(dialog.Explanation().isEmpty());
  const std::pair<const char*, const char*> cases[] = {
      {"1014", "<Enabled>\n"},
      {"1008", "<Reading order Any>\nIt can be read in any order."},
      {"1009", "<Reading order Output order>\n"},
  };
  for (const auto& [control, opening] : cases) {
    // The buttons are found by object name, which is their control number as text.
    auto* button = dialog.findChild<QAbstractButton*>(control);
    ASSERT_NE(button, nullptr) << control;
    button->click();
    EXPECT_TRUE(dialog.Explanation().startsWith(opening)) << control;
  }
}

TEST_F(Pickers, IsbtOutputTablesKeepEachItemAndCheckEveryTable) {
  Isbt128ConcatEntry tables[kIsbtConcatEntries] = {};
  // Kind 2 marks a character item whose value is its code; kind 1 marks an entry of the ISBT list.
  tables[0] = {.enabled = 1, .itemCount = 2};
  tables[0].itemKinds[0] = tables[0].itemKinds[1] = 2;
  tables[0].itemValues[0] = 5;
  tables[0].itemValues[1] = 0xE5;
  tables[3] = {.enabled = 1, .itemCount = 1};
  tables[3].itemKinds[0] = 1;
  tables[3].itemValues[0] = 1;
  CDlgISBT128OutputTbl dialog(tables, false, 229, messages);
  // A specific character shows its key name in the list as in the grid.
  EXPECT_EQ(dialog.OrderList()->item(1)->text().toStdString(), SpecificCharName(0xE5));
  // Grid items count from 0 here: row 5, column 14 is 14 * 16 + 5 = 229, which is 0xE5.
  EXPECT_EQ(dialog.OrderList()->item(1)->text(), dialog.Grid()->item(5, 14)->text());

  dialog.IsbtList()->selectRow(4);  // "005" against ASCII code 5
  dialog.OnAddIsbt();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].textId, 12152);
  EXPECT_EQ(dialog.OrderList()->count(), 2);

  // Removes the character 5, leaving 0xE5 alone in the table.
  dialog.OrderList()->setCurrentRow(0);
  dialog.OnDelete();
  dialog.IsbtList()->selectRow(39);
  dialog.OrderList()->setCurrentRow(0);
  dialog.OnAddIsbt();  // "U001" before the selected item
  // OK checks the tables that are not on display too. An enabled table with one item is refused,
  // and the dialog switches to it: index 3 is table number 4.
  dialog.OnOK();       // table 4, not shown, still holds one item
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].textId, 12080);
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_EQ(dialog.TableNumber()->value(), 4);
  EXPECT_EQ(tables[0].itemValues[0], 5);  // the caller's tables are untouched

  // Without a selected item the new one is appended, which is why it ends up at index 1.
  dialog.OrderList()->clearSelection();
  dialog.IsbtList()->selectRow(1);
  dialog.OnAddIsbt();
  dialog.OnOK();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  dialog.GetTables(tables);
  EXPECT_EQ(tables[0].itemCount, 2);
  EXPECT_EQ(tables[0].itemKinds[0], 1);
  // The stored value is not the list row: row 39, "U001", gives 101, while row 1 gives 2.
  EXPECT_EQ(tables[0].itemValues[0], 101);
  EXPECT_EQ(tables[0].itemKinds[1], 2);
  EXPECT_EQ(tables[0].itemValues[1], 0xE5);
  EXPECT_EQ(tables[3].itemValues[1], 2);
}

}  // namespace
}  // namespace tarnel
