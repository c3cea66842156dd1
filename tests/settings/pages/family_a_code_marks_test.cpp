// Family A's code mark page, its grid lists and the code-mark picker's slots.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "settings/core/family_a/family_a_profile.h"
#include "settings/core/pickers/code_mark_picker_model.h"
#include "settings/core/pickers/select_ascii_model.h"
#include "settings/core/record/char_cells.h"
#include "settings/pages/family_a/code_mark_lists.h"
#include "settings/pages/framework/flex_grid_ctrl.h"
#include "tests/settings/pages/family_a_form_rig.h"
#include "tests/support/kit_of.h"

namespace tarnel {
namespace {

using family_a::CodeMarkGridRows;
using family_a::MarkModel;

const FamilyProfile& A() { return FamilyAProfile(); }

// A model record with every optional symbology of the slot rule on or off.
std::unique_ptr<SETTINGS> Options(bool on) {
  auto s = std::make_unique<SETTINGS>();
  // Starts from zero so that the flags set below are the only ones on. For LM5 this gives 47 rows
  // with `on` false and 57 with it true.
  std::memset(s.get(), 0, sizeof *s);
  const uint8_t v = on ? 1 : 0;
  s->Standard.availRead = v;
  s->Head.availCode39ascii = s->Head.availCode32 = v;
  s->oLV.availSquareRead = s->oLV.availRectRead = s->oLV.availOlvEdit = v;
  s->Aztec.availFullRead = v;
  s->rMQR.availRead = v;
  // Code 93 and the DataBar family are kept by default: the 47 fixed rows.
  s->Head.availCode93Plus = 1;
  s->FamilyA.availRssCmpsScrt = 1;
  return s;
}

// Family A's own texts (the rMQR row) for the tests without a page.
class FamilyATexts : public ::testing::Test {
 protected:
  // Built before each test body and destroyed after it, so family A's string rows are in place
  // while the labels are looked up.
  const ScopedLibraryTexts texts_{FamilyAKit().stringRows};
};
using FamilyACodeMarkLists = FamilyATexts;
using FamilyACodeMarkPicker = FamilyATexts;

// Takes one column out of the grid rows: 0 is the label, 1 the mark. Other values of `col` are out
// of range.
std::vector<std::string> Column(const std::vector<std::array<std::string, 2>>& rows, int col) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r[col]);
  return out;
}

TEST_F(FamilyACodeMarkLists, RowCountsByGroupAndType) {
  struct Case {
    const char* name;
    MarkModel model;
    bool options;
    // Index of the mark type, from 0; -1 stands for no choice and gives an empty list.
    int type;
    size_t rows;
  };
  const Case cases[] = {
      {"LM5 first letters, every option", {"LM5", true}, true, 0, 57},
      {"LM5 first letters, no option", {"LM5", true}, false, 0, 47},
      {"LM5 third type runs over the slots", {"LM5", true}, true, 2, 57},
      {"LM41 never lists the LM5-only slots", {"LM41", true}, true, 0, 49},
      {"RV52 adds oLV", {"RV52", true}, true, 1, 53},
      {"WP5 adds Aztec", {"WP5", true}, true, 3, 54},
      {"WP43 first letters", {"WP43", false}, false, 0, 16},
      // Mend: builders without a list for the group show the group's rows.
      {"WP43 AIM marks keep the rows", {"WP43", false}, false, 1, 16},
      {"HN second letters keep the rows", {"HN", false}, false, 2, 31},
      {"HN with the optional Code 39 rows", {"HN", false}, true, 0, 33},
      {"an unknown series lists the slots", {"", false}, false, 0, 47},
      {"no type chosen", {"LM5", true}, true, -1, 0},
  };
  for (const Case& c : cases) {
    auto s = Options(c.options);
    // No user marks are passed, as none of these cases asks for type 4, the type that shows them.
    EXPECT_EQ(CodeMarkGridRows(A(), c.model, *s, nullptr, c.type).size(), c.rows) << c.name;
  }
}

TEST_F(FamilyACodeMarkLists, Rv4WithEveryFlagListsTheCompositesThenCode93AndOcr) {
  auto s = Options(false);
  s->Head.availOcr = 1;
  const auto rows = CodeMarkGridRows(A(), {"RV4", false}, *s, nullptr, 0);
  // Seven more than the 25 rows of the plain list at the end of this test, where the Code 93,
  // composite and OCR flags are all off.
  ASSERT_EQ(rows.size(), 32u);
  const auto labels = Column(rows, 0);
  const auto gs1 = std::find(labels.begin(), labels.end(), "GS1-128") - labels.begin();
  const std::vector<std::string> marks = Column(rows, 1);
  // Six marks counted from the GS1-128 row: its own W, three more rows, then L for Code 93 at gs1
  // + 4 and O for OCR at gs1 + 5. Comparing the run as a whole pins the order as well as the
  // marks.
  EXPECT_EQ(std::vector<std::string>(marks.begin() + gs1, marks.begin() + gs1 + 6),
            (std::vector<std::string>{"W", "R", "V", "V", "L", "O"}));
  EXPECT_EQ(labels[gs1 + 4], "Code 93");
  EXPECT_EQ(labels[gs1 + 5], "OCR");
  // The RV4 lists repeat the first letters as second letters; OCR has none.
  const auto second = Column(CodeMarkGridRows(A(), {"RV4", false}, *s, nullptr, 2), 1);
  EXPECT_EQ(second[1], "C");
  EXPECT_EQ(second[gs1 + 5], "-");
  // Without any flag the RV4 list has 25 rows and numbered add-on AIM marks.
  auto plain = Options(false);
  // OCR is already off in Options(false), so clearing these two leaves RV4 with no optional rows.
  plain->Head.availCode93Plus = plain->FamilyA.availRssCmpsScrt = 0;
  const auto aim = CodeMarkGridRows(A(), {"RV4", false}, *plain, nullptr, 1);
  ASSERT_EQ(aim.size(), 25u);
  EXPECT_EQ(aim[4][1], "]X1");
  EXPECT_EQ(aim[11][1], "]E6");
}

TEST_F(FamilyACodeMarkLists, MarksOfTheTypesByGroup) {
  struct Case {
    const char* name;
    MarkModel model;
    int type;
    const char* label;
    const char* mark;
  };
  // One type number can mean different lists. Type 1 gives second letters for LM5 but AIM marks
  // for HN, whose second letters come under type 2; LM5 has its AIM marks under type 3.
  const Case cases[] = {
      {"second letters", {"LM5", true}, 1, "EAN-8", "FF"},
      {"third type of rMQR", {"LM5", true}, 2, "rMQR", "P01"},
      {"AIM of the EAN/UPC composites", {"LM5", true}, 3, "EAN-13 Composite (combined)", "Note 2"},
      {"AIM of oLV on RV52", {"RV52", true}, 3, "oLV(Unedited)", "S"},
      {"AIM of oLV on WP5", {"WP5", true}, 3, "oLV(Unedited)", "]Qm"},
      {"HN third radio gives second letters", {"HN", false}, 2, "UPC-E", "E"},
      {"HN AIM of the UPC/EAN composite", {"HN", false}, 1, "UPC/EAN Composite(Coupling)", "注"},
  };
  for (const Case& c : cases) {
    auto s = Options(true);
    s->oLV.availSquareRead = 1;
    // Guards against an empty pass: if no row had the wanted label, the loop would compare nothing
    // and the case would seem to hold.
    bool found = false;
    for (const auto& [label, mark] : CodeMarkGridRows(A(), c.model, *s, nullptr, c.type))
      if (label == c.label) {
        EXPECT_EQ(mark, c.mark) << c.name;
        found = true;
      }
    EXPECT_TRUE(found) << c.name;
  }
}

TEST_F(FamilyACodeMarkLists, UserMarksFollowTheSlots) {
  auto s = Options(false);
  // Each cell starts out marked empty rather than zeroed, so only the two slots filled below carry
  // a mark.
  std::vector<CHAR_CELL> marks(kCodeMarkCells, CHAR_CELL{{}, kCellEmpty});
  // A slot owns four cells, so slot 56 starts at cell 224. The code is set separately from the
  // text, and both are filled in for a used cell.
  SetCellText(marks[56 * 4], "R");
  marks[56 * 4].code = 'R';
  SetCellText(marks[0], "U");
  marks[0].code = 'U';
  s->rMQR.availRead = 1;
  const auto rows = CodeMarkGridRows(A(), {"HN", false}, *s, marks.data(), 4);
  // The 47 fixed slots plus rMQR. HN's own list has 31 rows without options, so the count shows
  // which list was used.
  ASSERT_EQ(rows.size(), 48u);  // the slots, not HN's own list
  EXPECT_EQ(rows.front()[1].substr(0, 1), "U");
  EXPECT_EQ(rows.back()[0], "rMQR");
  EXPECT_EQ(rows.back()[1].substr(0, 1), "R");
  EXPECT_EQ(rows[12][1], "-");  // the separate add-on rows take no marks
}

TEST_F(FamilyACodeMarkPicker, ListsTheSameSlotsAsThePage) {
  auto s = Options(false);
  s->Head.availCode93Plus = 0;
  s->FamilyA.availRssCmpsScrt = 0;
  std::vector<CHAR_CELL> marks(kCodeMarkCells, CHAR_CELL{{}, kCellEmpty});
  CodeMarkPickerModel picker(A());
  picker.SetCells(*s, marks.data());
  // The 47 fixed rows less the 16 that depend on the two flags cleared above. The page's list for
  // user marks must shrink by the same rows, or a mark would be shown beside a different symbology
  // than the one picked.
  EXPECT_EQ(picker.RowCount(), 31);
  EXPECT_EQ(static_cast<size_t>(picker.RowCount()),
            CodeMarkGridRows(A(), {"LM5", true}, *s, nullptr, 4).size());
  auto all = Options(true);
  picker.SetCells(*all, marks.data());
  EXPECT_EQ(picker.RowCount(), 57);
  // Labels count from 1 and slots from 0, so label 57 and slot 56 are the same rMQR row.
  EXPECT_EQ(picker.Label(57), "rMQR");
  // The presets cover slot 56 with Q.
  picker.ApplyBasicMarks(true);
  EXPECT_EQ(picker.Mark(56, 0).code, 'Q');
}

TEST(FamilyASpecificCharSetting, OneSettingForEveryInterface) {
  auto record = std::make_unique<SETTINGS>();
  SETTINGS& s = *record;
  std::memset(&s, 0, sizeof s);
  for (const auto& [family, shared] : {std::pair{Family::A, true}, std::pair{Family::D, false}}) {
    const FamilyProfile& p = KitOf(family).profile;
    // Both fields start at 0, so a true value read back can only come from the write below.
    s.Keyboard.specialKeyTransfer = s.Bluetooth.specialKeyTransfer = 0;
    s.Head.interfaceType = 2;  // a picker opened from a Bluetooth setting
    WriteSpecialKeyTransferSetting(p, s, true);
    s.Head.interfaceType = 0;  // one opened from the keyboard page
    // Written as Bluetooth, read as keyboard. Family A has one setting and gives true; family D
    // keeps two, and its keyboard one is still false.
    EXPECT_EQ(SpecialKeyTransferSetting(p, s), shared) << p.letter;
    WriteSpecialKeyTransferSetting(p, s, false);
    s.Head.interfaceType = 2;
    // The keyboard write of false reaches the Bluetooth reading in family A only. Family D still
    // gives the true written first, hence the inverted expectation.
    EXPECT_EQ(SpecialKeyTransferSetting(p, s), !shared) << p.letter;
  }
}

// The page on its stand-in window.
struct PageCase {
  const char* series;
  int type;
  // Rows without the heading; the grid is expected to have one more.
  size_t dataRows;
  const char* thirdCaption;
};

TEST(FamilyACodeMarkPage, GridCaptionsAndButtonsFollowTheModel) {
  const PageCase cases[] = {{"LM52", 0, 57, "Type3"},
                            {"HN57", 2, 33, "Type3 (KARVO 2)"},
                            {"WP43", 1, 16, "Type3 (KARVO 2)"},
                            {"LM52", 4, 57, "Type3"}};
  for (const PageCase& c : cases) {
    testing::FamilyAFormRig rig(PageId::Markdig, c.series);
    SETTINGS& s = rig.host.current;
    auto opts = Options(true);
    // Standard and oLV are copied whole, while the other parts get single flags, so their
    // remaining fields keep what the rig put there.
    s.Standard = opts->Standard;
    s.Head.availCode39ascii = s.Head.availCode32 = s.Head.availCode93Plus = 1;
    s.FamilyA.availRssCmpsScrt = 1;
    s.oLV = opts->oLV;
    s.Aztec.availFullRead = 1;
    s.rMQR.availRead = 1;
    s.Markdig.availType = s.Markdig.availCodetype3 = s.Markdig.availCodetype4 = 1;
    s.Markdig.availCodetypeuser = 1;
    s.Markdig.markType = c.type;
    // The record is complete before the page opens, so the grid is checked as first built, without
    // a later refresh.
    rig.Open();
    auto* grid = qobject_cast<CFlexGridCtrl*>(rig.page->Control(1191));
    ASSERT_NE(grid, nullptr);
    // The extra row is the heading. HN57, for example, has 31 rows plus the two optional Code 39
    // ones, so the grid holds 34.
    EXPECT_EQ(static_cast<size_t>(grid->GetRows()), c.dataRows + 1) << c.series << " " << c.type;
    EXPECT_EQ(rig.page->Button(1038)->text().toStdString(), c.thirdCaption) << c.series;
    EXPECT_EQ(rig.Shown(1185), c.type == 4) << c.series;
    EXPECT_EQ(rig.Shown(1148), c.type == 3) << c.series;
  }
}

// The older models' fourth type would show the AIM marks of their second
// and be kept by the reader as that type: their page does not offer it.
TEST(FamilyACodeMarkPage, TheFourthTypeIsOfferedWhereTheReaderKeepsIt) {
  struct Case {
    const char* series;
    uint8_t key;
    bool shown;
  };
  // LM52 with key 0 shows that the key is needed; RV41, RV46, HN57 and WP43 with key 1 show that
  // it is not enough, as the model must keep the type too.
  for (const Case& c : {Case{"LM52", 1, true}, Case{"RV52", 1, true}, Case{"WP52", 1, true},
                        Case{"LM52", 0, false}, Case{"RV41", 1, false}, Case{"RV46", 1, false},
                        Case{"HN57", 1, false}, Case{"WP43", 1, false}}) {
    testing::FamilyAFormRig rig(PageId::Markdig, c.series);
    SETTINGS& s = rig.host.current;
    s.Markdig.availType = s.Markdig.availCodetypeuser = 1;
    s.Markdig.availCodetype4 = c.key;
    rig.Open();
    EXPECT_EQ(rig.Shown(1039), c.shown) << c.series << " " << int(c.key);
    // The user type depends on its own key, so it stays on offer where the fourth type is
    // withheld.
    EXPECT_TRUE(rig.Shown(1040)) << c.series;
  }
}

TEST(FamilyACodeMarkPage, HnInvertsThePositionKeyAndBccFollowsItsKeyAlone) {
  struct Case {
    const char* series;
    uint8_t position;
    bool shown;
  };
  // The same key value has opposite effects: 1 shows control 1163 on LM52 and hides it on HN57,
  // and 0 does the reverse.
  for (const Case& c : {Case{"HN57", 1, false}, Case{"HN57", 0, true}, Case{"LM52", 1, true},
                        Case{"LM52", 0, false}}) {
    testing::FamilyAFormRig rig(PageId::Markdig, c.series);
    rig.host.current.Markdig.availPosition = c.position;
    rig.host.current.Markdig.availBccTrans = 1;
    rig.host.current.Bluetooth.profile = 1;  // a keyboard link keeps the BCC in family A
    rig.Open();
    EXPECT_EQ(rig.Shown(1163), c.shown) << c.series << " " << int(c.position);
    // Expected for both models and both position values, so neither may affect the BCC control.
    EXPECT_TRUE(rig.Shown(1166));
  }
}

}  // namespace
}  // namespace tarnel
