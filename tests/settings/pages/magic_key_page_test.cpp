// The magic key page: the functions the model and the trigger mode allow,
// the switching codes, the characters to transfer and the Bluetooth groups.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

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

// The position of a radio here is the Magickey.mode value it stands for, so mode 3 is 1089 and
// mode 7 is 1093. The order is also the one expected from top to bottom on the page. The ids are
// not in numeric order (1091 comes before 1090), so sorting the array would break both uses.
constexpr int kFunctionRadios[] = {1187, 1188, 1072, 1089, 1091, 1090, 1092, 1093};

class MagicKeyPageTest : public ::testing::Test {
 protected:
  // Starts from a model that has each function and optional symbology the tests rely on, so a test
  // only has to take something away. The value -1 in both read codes means that no switching code
  // is chosen.
  MagicKeyPageTest() {
    auto& m = host.current.Magickey;
    m.availMagicKeycontorl = m.availMagicDataretransmode = m.availMagicReadonoffmode = 1;
    m.availMagicReadcodechmode = m.availMagicMarkerswmode = m.availMagicBarreaderchmode = 1;
    m.availMagicAutosensechmode = m.availMagicSelchtransmode = 1;
    m.availIfchanged = m.availKeyreset = 1;
    m.readCode1 = m.readCode2 = -1;
    ClearCharCells(m.chars, 10);
    auto& h = host.current.Head;
    h.availOcr = h.availCode93Plus = h.availCode32 = 1;
    host.current.Standard.availRead = host.current.Aztec.availFullRead = 1;
    host.current.oLV.availSquareRead = 1;
  }
  // Builds a new page from the present state of host.current, so a test that changes a setting or
  // a model flag has to call this again to see the effect. The model flags are applied before the
  // settings are loaded. The link goes only to the texts; Head.interfaceType has to be set
  // separately.
  FramePage& Open(int link = 0) {
    page.reset(
        CreatePage(*FamilyDPages().Find(PageId::Magickey), host, nullptr, FamilyDPageClasses()));
    page->SetTexts(link);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
    return *page;
  }
  // Lets the page write into a copy, so host.current keeps its values and a later Open still loads
  // the original settings. A field the page does not write comes back as the host has it.
  SETTINGS Stored() {
    SETTINGS s = host.current;
    page->StoreSettings(&s);
    return s;
  }
  // Asks for the widget's own hidden flag, because isVisible would be false for every control
  // while the page is not on screen.
  bool Shown(int id) const { return !page->Control(id)->isHidden(); }
  bool Enabled(int id) const { return page->Control(id)->isEnabled(); }
  int Top(int id) const { return page->Control(id)->y(); }
  std::string Note() const { return page->NoteBox()->toPlainText().toStdString(); }
  QComboBox* List(int id) const { return static_cast<QComboBox*>(page->Control(id)); }
  // Delivers the focus loss directly and synchronously, so no window or real keyboard focus is
  // needed.
  void Leave(int id) {
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(page->Control(id), &out);
  }

  // The page is created with a reference to the host, so the host is declared first and therefore
  // destroyed last.
  FakePageHost host;
  std::unique_ptr<FramePage> page;
};

TEST_F(MagicKeyPageTest, RadiosOfFunctionsTheModelLacksAreHiddenAndTheOthersCloseUp) {
  Open();
  // Positions with all eight radios present, used below as the reference slots.
  std::vector<int> rows;
  for (int id : kFunctionRadios) rows.push_back(Top(id));
  host.current.Magickey.availMagicReadcodechmode = 0;
  Open();
  EXPECT_FALSE(Shown(1089));
  // With the fourth radio gone, those below it move up one slot: 1091 goes from slot 4 to slot 3
  // and 1093 from slot 7 to slot 6, while 1188 above the gap stays put.
  EXPECT_EQ(Top(1091), rows[3]);
  EXPECT_EQ(Top(1093), rows[6]);
  EXPECT_EQ(Top(1188), rows[1]);

  auto& m = host.current.Magickey;
  m.availMagicDataretransmode = m.availMagicReadonoffmode = m.availMagicMarkerswmode = 0;
  m.availMagicBarreaderchmode = m.availMagicAutosensechmode = m.availMagicSelchtransmode = 0;
  Open();
  EXPECT_TRUE(Shown(1187));
  EXPECT_EQ(Top(1187), rows[0]);
  for (int id : kFunctionRadios) EXPECT_EQ(Shown(id), id == 1187) << id;
  // Without key control even the radio for no function disappears, although it survived the loss
  // of all the other functions.
  m.availMagicKeycontorl = 0;
  Open();
  EXPECT_FALSE(Enabled(1139));
  EXPECT_FALSE(Shown(1187));
}

TEST_F(MagicKeyPageTest, AFunctionTheTriggerModeCannotServeLoadsAsNoFunction) {
  struct Case {
    int function, triggerMode;
    uint8_t continuousOnly;
    bool kept;
  };
  // Function 2 is refused in trigger mode 0 only when the continuous-only flag is set, and trigger
  // mode 3 satisfies that flag. Function 6 is refused in trigger modes 5 and 6 but kept in 4.
  const Case cases[] = {{2, 0, 1, false}, {2, 3, 1, true},  {2, 0, 0, true},
                        {6, 5, 0, false}, {6, 6, 0, false}, {6, 4, 0, true}};
  for (const Case& c : cases) {
    host.current.Magickey.mode = c.function;
    host.current.Triger.mode = c.triggerMode;
    host.current.Magickey.availMagicReadonoffContonly = c.continuousOnly;
    Open();
    // For {2, 0, 1, false} this gives 0: radio 1187 is checked, 1072 is disabled and 0 is stored,
    // although host.current still holds 2.
    const int shown = c.kept ? c.function : 0;
    EXPECT_TRUE(page->Button(kFunctionRadios[shown])->isChecked()) << c.function << c.triggerMode;
    EXPECT_EQ(Enabled(kFunctionRadios[c.function]), c.kept) << c.function << c.triggerMode;
    EXPECT_EQ(Stored().Magickey.mode, shown);
  }
}

TEST_F(MagicKeyPageTest, ReadyStandbyCaptionAndNoteFollowTheContinuousOnlyFlag) {
  host.current.Magickey.mode = 2;
  // Trigger mode 3 keeps function 2 selectable for both values of the flag, so the note shown is
  // always the one of this function.
  host.current.Triger.mode = 3;
  for (uint8_t only : {0, 1}) {
    host.current.Magickey.availMagicReadonoffContonly = only;
    Open();
    EXPECT_EQ(page->Button(1072)->text().toStdString(),
              only ? FixtureText('D', 10524) + FixtureText('D', 10591) : FixtureText('D', 11777));
    EXPECT_EQ(Note(), FixtureText('D', only ? 10568 : 11779));
  }
}

TEST_F(MagicKeyPageTest, SwitchingCodesListTheModelsSymbologiesWithOneUpcEanEntry) {
  host.current.Magickey.mode = 3;
  host.current.Magickey.readCode1 = 7;
  host.current.Magickey.readCode2 = 13;
  Open();
  QStringList items;
  for (int i = 0; i < List(1230)->count(); ++i) items << List(1230)->itemText(i);
  EXPECT_EQ(items.join(",").toStdString(),
            "QR,oLV,PDF417,DataMatrix,MaxiCode,Aztec,UPC/EAN,Code128,GS1-128,Codabar(NW-7),Code39,"
            "Code32(PARAF),Interleaved 2 of 5(ITF),Standard 2 of 5(STF),GS1 DataBar(RSS),"
            "GS1 Composite,Code93,ISBT 128,OCR");
  EXPECT_EQ(List(1230)->currentText(), "UPC/EAN");
  EXPECT_EQ(List(1232)->currentText(), "Code39");
  EXPECT_TRUE(Shown(1230) && Shown(1214) && Shown(1232));
  EXPECT_FALSE(Shown(1129));
  // The stored values are code numbers and not list positions: UPC/EAN is at index 6 but stores 7,
  // and Code39 is at index 10 but stores 13.
  SETTINGS s = Stored();
  EXPECT_EQ(s.Magickey.readCode1, 7);
  EXPECT_EQ(s.Magickey.readCode2, 13);

  // UPC-E alone has no entry; a model without the optional codes lists fewer.
  host.current.Magickey.readCode1 = 8;
  // Clearing these four flags shortens the list from 19 entries to 15.
  host.current.Head.availOcr = host.current.Head.availCode93Plus = 0;
  host.current.Standard.availRead = host.current.Aztec.availFullRead = 0;
  Open();
  EXPECT_EQ(List(1230)->currentIndex(), -1);
  EXPECT_EQ(List(1230)->count(), 15);
  EXPECT_EQ(List(1230)->findText("Aztec"), -1);
  EXPECT_EQ(List(1230)->findText("ISBT 128"), -1);
  // The copy starts out with 8, so reading -1 shows that the page overwrites a code it could not
  // select.
  EXPECT_EQ(Stored().Magickey.readCode1, -1);
}

TEST_F(MagicKeyPageTest, SwitchingCodesWhoseReadingIsOffAreDroppedAndLeavingAListSwitchesItOn) {
  host.current.Magickey.readCode1 = 13;  // Code 39, read
  host.current.Magickey.readCode2 = 10;  // Code 128, not read
  host.current.Code39.read = 1;
  host.current.Code128.availRead = 1;
  Open();
  page->Button(1089)->click();
  EXPECT_EQ(List(1230)->currentText(), "Code39");
  EXPECT_EQ(List(1232)->currentIndex(), -1);
  EXPECT_EQ(Note(), FixtureText('D', 10570));

  // Code128 is in the list although its reading is off. Leaving the list after choosing it sets
  // the flag in host.current itself, not just in a stored copy.
  List(1232)->setCurrentIndex(List(1232)->findText("Code128"));
  Leave(1232);
  EXPECT_EQ(host.current.Code128.read, 1);
  // Comparing the whole vector also fails if the icon is updated more than once.
  EXPECT_EQ(host.icons, (std::vector<std::pair<int, int>>{{14, 1}}));
  EXPECT_TRUE(page->ValidateSettings());
  EXPECT_EQ(host.commits, 1);
}

TEST_F(MagicKeyPageTest, ValidationWantsTwoSwitchingCodesOrOneCharacterToTransfer) {
  host.current.Magickey.mode = 3;
  // The second code stays at -1 from the fixture, so only one of the two is chosen.
  host.current.Magickey.readCode1 = 1;
  host.current.QrCode.readOff = 0;
  Open();
  EXPECT_FALSE(page->ValidateSettings());
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].text, "Select two switching codes.");
  EXPECT_EQ(host.messages.shown[0].kind, plat::MsgKind::Error);

  page->Button(1093)->click();
  EXPECT_TRUE(Shown(1184) && Shown(1197) && Shown(1185) && Shown(1044));
  EXPECT_FALSE(Shown(1230));
  // All ten character cells are still cleared, so this function fails for its own reason, and
  // neither failure may commit.
  EXPECT_FALSE(page->ValidateSettings());
  EXPECT_EQ(host.messages.shown.back().text, "Input a transmission character.");
  EXPECT_EQ(host.commits, 0);

  page->Button(1092)->click();
  EXPECT_TRUE(Shown(1129) && Shown(1021));
  EXPECT_FALSE(Shown(1184));
  // Function 6 needs neither codes nor characters, so the incomplete switching codes no longer
  // matter.
  EXPECT_TRUE(page->ValidateSettings());
  EXPECT_EQ(host.commits, 1);
}

TEST_F(MagicKeyPageTest, PickedCharactersShowOneInEachBoxAndClearAsksFirst) {
  host.current.Magickey.mode = 7;
  Open();
  // Ten cells match the capacity the page asks for. Those after the two characters hold the end
  // mark, which is why the third box stays empty.
  std::vector<CHAR_CELL> picked(10, CHAR_CELL{{}, kCellEnd});
  picked[0] = CHAR_CELL{{'A'}, 'A'};
  picked[1] = CHAR_CELL{{'B'}, 'B'};
  // The answer must be queued before the click, since the page asks for the characters while
  // handling it.
  host.pickAnswers.push_back(picked);
  page->Button(1185)->click();
  ASSERT_EQ(host.pickRequests.size(), 1u);
  EXPECT_EQ(host.pickRequests[0].options.capacity, 10);
  EXPECT_EQ(page->Box(1184)->text(), "A");
  EXPECT_EQ(page->Box(1186)->text(), "B");
  EXPECT_EQ(page->Box(1189)->text(), "");
  EXPECT_TRUE(page->ValidateSettings());

  // Cancel must leave the characters alone, so the second cell still holds B; only Ok puts the end
  // mark in the first cell.
  host.messages.QueueAnswer(plat::MsgAnswer::Cancel);
  page->Button(1044)->click();
  EXPECT_EQ(host.messages.shown.back().text, FixtureText('D', 10064));
  EXPECT_EQ(Stored().Magickey.chars[1].code, 'B');
  host.messages.QueueAnswer(plat::MsgAnswer::Ok);
  page->Button(1044)->click();
  EXPECT_EQ(page->Box(1184)->text(), "");
  EXPECT_EQ(Stored().Magickey.chars[0].code, kCellEnd);
}

TEST_F(MagicKeyPageTest, InterfaceSwitchingCaptionAndNoteFollowTheLinkAndTheModel) {
  struct Case {
    int interfaceType;
    uint8_t noDriver, discon;
    int caption, note;
  };
  // A Bluetooth link without the cut keeps the switching at power-on: a
  // choice always says what it chooses.
  const Case cases[] = {{0, 0, 0, 11439, 11440},
                        {1, 1, 0, 11735, 11736},
                        {2, 0, 1, 11487, 11855},
                        {2, 0, 0, 11439, 11440},
                        {2, 1, 0, 11735, 11736}};
  for (const Case& c : cases) {
    host.current.Head.interfaceType = c.interfaceType;
    host.current.Magickey.availNodriver = c.noDriver;
    host.current.Magickey.availBluetoothDiscon = c.discon;
    // Starting from the power-on choice makes the click on 1024 a real change of selection, which
    // brings up the note.
    host.current.Magickey.ifSwitchAtPowerOn = 1;
    Open(c.interfaceType);
    const std::string caption = static_cast<QGroupBox*>(page->Control(1288))->title().toStdString();
    EXPECT_EQ(caption, FixtureText('D', c.caption)) << c.interfaceType;
    page->Button(1024)->click();
    // The note text is a format, completed here with text 10120 before it is compared.
    const std::string note =
        plat::FormatMessageText(FixtureText('D', c.note), {FixtureText('D', 10120)});
    EXPECT_EQ(Note(), note) << c.interfaceType;
  }
}

TEST_F(MagicKeyPageTest, AfterDisconnectionGroupsFollowTheInterfaceSwitch) {
  auto& m = host.current.Magickey;
  m.availBluetoothAfteroperation = 1;
  m.ifSwitchAtPowerOn = 1;
  host.current.Head.interfaceType = 2;
  Open(2);
  // This group is hidden until 1024 is chosen, and going back to 1010 hides it again and empties
  // the note.
  EXPECT_FALSE(Shown(1290));
  page->Button(1024)->click();
  EXPECT_TRUE(Shown(1290) && Shown(1028) && Shown(1029));
  page->Button(1029)->click();
  EXPECT_EQ(Note(), FixtureText('D', 11854));
  page->Button(1010)->click();
  EXPECT_FALSE(Shown(1290));
  EXPECT_EQ(Note(), "");

  m.availBluetoothAfteroperation = 0;
  m.availBluetoothSlavemodetransition = 1;
  Open(2);
  // The group for this flag behaves differently: it is visible from the start, but its choices
  // stay disabled until 1024 is selected.
  EXPECT_TRUE(Shown(1291) && Shown(1026));
  EXPECT_FALSE(Enabled(1026));
  page->Button(1024)->click();
  EXPECT_TRUE(Enabled(1026) && Enabled(1012));
  page->Button(1026)->click();
  SETTINGS s = Stored();
  EXPECT_EQ(s.Magickey.ifSwitchAtPowerOn, 0);
  EXPECT_EQ(s.Magickey.btAfterDisconnect2, 0);
}

}  // namespace
}  // namespace tarnel
