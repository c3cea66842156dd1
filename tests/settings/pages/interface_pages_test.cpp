// The interface pages: serial line, USB keyboard and the scanner id page
// with its message-layout strip.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include "settings/core/record/char_cells.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

// Drives the reader's settings pages, from the serial line to the code marks, as real FramePage
// objects over a fake host. A typical rig fills host.current, builds the page and calls SetTexts
// and then EnableByModel; the test loads the record, works the controls by id, validates and
// stores into a copy. Pages may also write host.current directly, so some results are read there.
// Visibility is tested with isHidden, because isVisible would be false for any control of a page
// that was not shown.
bool InterfaceShown(const FramePage& page, int id) { return !page.Control(id)->isHidden(); }
// The cast is unchecked, so the id must belong to a combo box.
QComboBox* InterfaceList(const FramePage& page, int id) {
  return static_cast<QComboBox*>(page.Control(id));
}
// Delivers the focus-out event straight to the box, since a page that is not shown cannot take or
// lose real focus. sendEvent returns after delivery, so the box's leaving check has run by then.
void LeaveBox(FramePage& page, int id) {
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(page.Box(id), &out);
}

// An RS-232C reader with the usual line offers.
void SerialModel(SETTINGS& s, int link = 1) {
  // The tests use link 0 for USB COM and 1 for the serial line; the rig passes the same number to
  // SetTexts.
  s.Head.interfaceType = link;
  auto& a = s.Serial;
  a.availBps = a.availParity = a.availDatabit = a.availStopbit = 1;
  a.availCts = a.availCtsTime = a.availAcknak = a.availAcknakRectime = a.availRts = 1;
  a.avail4800bps = 1;
  s.Serial.ctsTime = 5;
  s.Serial.ackNakTime = 7;
}

struct SerialRig {
  FakePageHost host;
  std::unique_ptr<FramePage> page;
  explicit SerialRig(int link = 1) {
    SerialModel(host.current, link);
    // Copied after SerialModel has run, so the defaults hold 5 for ctsTime and 7 for ackNakTime.
    // Those are the values a refused or emptied box returns to.
    host.defaults = host.current;
    page = std::make_unique<FramePage>(*FamilyDPages().Find(PageId::Serial), host);
    page->SetTexts(link);
    page->EnableByModel(&host.current);
  }
};

TEST(SerialPage, SpeedListStartsAtTheModelsSlowestSpeedAndStoresFullListIndexes) {
  SerialRig rig;
  rig.host.current.Serial.avail4800bps = 0;
  // The rig built the list while 4800 was still offered, so it has to be built again after the
  // flag changes.
  rig.page->SetTexts(1);
  QComboBox* speeds = InterfaceList(*rig.page, 1028);
  ASSERT_EQ(speeds->count(), 5);
  EXPECT_EQ(speeds->itemText(0), "9600");

  rig.host.current.Serial.baudIndex = 7;
  rig.page->LoadSettings(rig.host.current);
  EXPECT_EQ(speeds->currentText(), "115200");
  // The record counts in the full speed list, where 9600 is index 3, while this model's list
  // begins at 9600. Shown entry 0 is therefore stored as 0 + 3 = 3, and the 7 loaded above was
  // shown as entry 7 - 3 = 4, the last of five.
  speeds->setCurrentIndex(0);
  SETTINGS stored = rig.host.current;
  rig.page->StoreSettings(&stored);
  EXPECT_EQ(stored.Serial.baudIndex, 3);

  // A speed the model does not list (1200) shows no choice and is kept.
  rig.host.current.Serial.baudIndex = 0;
  rig.page->LoadSettings(rig.host.current);
  EXPECT_EQ(speeds->currentIndex(), -1);
  // The target is given another value first, so the 0 found afterwards must have been written by
  // the page from what it loaded.
  stored.Serial.baudIndex = 5;
  rig.page->StoreSettings(&stored);
  EXPECT_EQ(stored.Serial.baudIndex, 0);
}

TEST(SerialPage, SpeedListOffsetFollowsTheSlowSpeedFlags) {
  struct Case {
    uint8_t b1200, b2400, b4800;
    const char* first;
  };
  // The list begins just above the highest slow speed that is not offered. With flags 1,0,1 the
  // gap is at 2400, so it starts at 4800; with 1,1,0 it starts at 9600, although 1200 and 2400 are
  // flagged.
  for (const Case& c : {Case{1, 1, 1, "1200"}, Case{1, 0, 1, "4800"}, Case{0, 1, 1, "2400"},
                        Case{1, 1, 0, "9600"}}) {
    SerialRig rig;
    auto& a = rig.host.current.Serial;
    a.avail1200bps = c.b1200;
    a.avail2400bps = c.b2400;
    a.avail4800bps = c.b4800;
    rig.page->SetTexts(1);
    EXPECT_EQ(InterfaceList(*rig.page, 1028)->itemText(0).toStdString(), c.first);
  }
}

TEST(SerialPage, UsbComHidesTheLineAndRtsAndLeavesThemStoredAsTheyAre) {
  SerialRig rig(0);
  for (int id : {1121, 1028, 1122, 1029, 1123, 1030, 1124, 1005, 1172, 1034, 1035})
    EXPECT_FALSE(InterfaceShown(*rig.page, id)) << id;
  // Taken while the line controls are hidden. Once they return, control 1155 has to sit lower than
  // this.
  const int usbTop = rig.page->Control(1155)->y();
  rig.host.current.Serial.baudIndex = 6;
  rig.host.current.Serial.rtsControl = 1;
  rig.page->LoadSettings(rig.host.current);
  SETTINGS stored = rig.host.current;
  // Unlike an unlisted speed on a shown line, a hidden line is not written at all: 6 was loaded,
  // the target holds 2, and 2 has to survive the store.
  stored.Serial.baudIndex = 2;
  rig.page->StoreSettings(&stored);
  EXPECT_EQ(stored.Serial.baudIndex, 2);
  EXPECT_EQ(stored.Serial.ackNakTime, 7);

  rig.host.current.Head.interfaceType = 1;
  // The same page object changes form here, with no rebuild and no new load.
  rig.page->SetTexts(1);
  for (int id : {1121, 1028, 1122, 1029, 1123, 1030, 1124, 1005, 1172, 1034, 1035})
    EXPECT_TRUE(InterfaceShown(*rig.page, id)) << id;
  EXPECT_GT(rig.page->Control(1155)->y(), usbTop);
}

TEST(SerialPage, TimeOutBoxesRestoreTheModelDefault) {
  SerialRig rig;
  rig.page->LoadSettings(rig.host.current);
  QLineEdit* cts = rig.page->Box(1037);
  // setText alone does not run the range check; leaving the box does. 0 is below the range, so one
  // message appears and the default 5 comes back.
  cts->setText("0");
  LeaveBox(*rig.page, 1037);
  ASSERT_EQ(rig.host.messages.shown.size(), 1u);
  EXPECT_EQ(rig.host.messages.shown[0].text, "Specify a value from 1 to 99");
  EXPECT_EQ(cts->text(), "5");

  cts->setText("");
  LeaveBox(*rig.page, 1037);
  EXPECT_EQ(rig.host.messages.shown.size(), 1u);  // an empty box is refilled quietly
  EXPECT_EQ(cts->text(), "5");

  rig.page->Box(1038)->clear();
  QTest::keyClicks(rig.page->Box(1038), "100");  // the box takes two typed digits: "10"
  EXPECT_EQ(rig.page->Box(1038)->text(), "10");
  rig.page->Box(1038)->setText("0");
  // ValidateSettings makes the same check without the focus leaving the box. It also puts the
  // default 7 back while refusing, which is why the second call passes with no further input.
  EXPECT_FALSE(rig.page->ValidateSettings());
  EXPECT_EQ(rig.page->Box(1038)->text(), "7");
  EXPECT_TRUE(rig.page->ValidateSettings());
}

TEST(SerialPage, RtsDataReadyNeedsTheModelTheRecordOrTheServiceSwitch) {
  struct Case {
    uint8_t real;
    int loaded;
    bool service, enabled;
  };
  // One source is enough to enable the choice: the model flag, a 1 already in the record, or the
  // host's service switch. Only the second row has none of them and is greyed.
  for (const Case& c : {Case{1, 0, false, true}, Case{0, 0, false, false}, Case{0, 1, false, true},
                        Case{0, 0, true, true}}) {
    SerialRig rig;
    rig.host.serviceOptions = c.service;
    rig.host.current.Serial.availRtsReal = c.real;
    rig.host.current.Serial.rtsControl = c.loaded;
    rig.page->LoadSettings(rig.host.current);
    rig.page->EnableByModel(&rig.host.current);
    EXPECT_EQ(rig.page->Control(1035)->isEnabled(), c.enabled) << int(c.real) << c.loaded;
  }
}

// --- USB keyboard --------------------------------------------------------------

struct KeyboardRig {
  FakePageHost host;
  std::unique_ptr<FramePage> page;
  KeyboardRig() {
    SETTINGS& s = host.current;
    s.Head.interfaceType = 0;
    s.Keyboard.availNumkey = s.Keyboard.availUtf = s.Keyboard.availCzech = 1;
    s.Keyboard.availSpecific = s.Keyboard.availType = s.Keyboard.availScanCode = 1;
    page = std::make_unique<FramePage>(*FamilyDPages().Find(PageId::Keyboard), host);
    page->SetTexts(0);
    page->EnableByModel(&host.current);
  }
};

TEST(KeyboardPage, LoadingSwitchesOffWhatKeyboardOutputCannotUse) {
  KeyboardRig rig;
  rig.host.current.Triger.mode = 4;
  rig.host.current.Menu.restrictQrMenu = 1;
  // Both corrections go into host.current and not just into the controls: the trigger mode changes
  // from 4 to 3 and the menu restriction from 1 to 0, each with its own message. The second load
  // then finds nothing to correct, so the count stays at 2.
  rig.page->LoadSettings(rig.host.current);
  ASSERT_EQ(rig.host.messages.shown.size(), 2u);
  EXPECT_EQ(rig.host.messages.shown[0].textId, 11848);
  EXPECT_EQ(rig.host.messages.shown[0].kind, plat::MsgKind::Warning);
  EXPECT_EQ(rig.host.messages.shown[1].textId, 11999);
  EXPECT_EQ(rig.host.current.Triger.mode, 3);
  EXPECT_EQ(rig.host.current.Menu.restrictQrMenu, 0);
  rig.page->LoadSettings(rig.host.current);
  EXPECT_EQ(rig.host.messages.shown.size(), 2u);
}

TEST(KeyboardPage, TypeListFollowsTheModelAndTheLink) {
  KeyboardRig rig;
  QComboBox* types = InterfaceList(*rig.page, 1002);
  ASSERT_EQ(types->count(), 10);
  EXPECT_EQ(types->itemText(8).toStdString(), FixtureText('D', 11733));
  // Only the argument changes, as Head.interfaceType is still 0. The wording of entry 8 therefore
  // follows the link given to SetTexts.
  rig.page->SetTexts(1);
  EXPECT_EQ(types->itemText(8).toStdString(), FixtureText('D', 10172));
}

TEST(KeyboardPage, Utf16TypeSwitchesSpecialKeysOffWithAWarning) {
  KeyboardRig rig;
  rig.host.current.Keyboard.specialKeyTransfer = 1;
  rig.page->LoadSettings(rig.host.current);
  EXPECT_TRUE(rig.page->Button(1093)->isChecked());
  QComboBox* types = InterfaceList(*rig.page, 1002);
  types->setCurrentIndex(8);
  // Qt emits activated for a user's choice but not for setCurrentIndex, so the test sends it by
  // hand to set off the page's reaction.
  emit types->activated(8);
  ASSERT_EQ(rig.host.messages.shown.size(), 1u);
  EXPECT_EQ(rig.host.messages.shown[0].textId, 11996);
  EXPECT_TRUE(rig.page->Button(1094)->isChecked());
  EXPECT_FALSE(rig.page->Control(1093)->isEnabled());
  SETTINGS stored = rig.host.current;
  rig.page->StoreSettings(&stored);
  EXPECT_EQ(stored.Keyboard.specialKeyTransfer, 0);
  EXPECT_EQ(stored.Keyboard.keyboardType, 8);

  // Leaving type 8 makes the special keys available again but does not bring back the earlier
  // choice: 1094 stays checked.
  types->setCurrentIndex(0);
  emit types->activated(0);
  EXPECT_TRUE(rig.page->Control(1093)->isEnabled());
  EXPECT_TRUE(rig.page->Button(1094)->isChecked());
}

TEST(KeyboardPage, RemoteWakeupBoxWritesBothValues) {
  KeyboardRig rig;
  rig.host.current.Keyboard.availRemoteWakeup = 1;
  // The rig ran before the model had this key. SetTexts and LoadSettings are enough to bring the
  // box up; EnableByModel is not called again.
  rig.page->SetTexts(0);
  rig.page->LoadSettings(rig.host.current);
  EXPECT_TRUE(InterfaceShown(*rig.page, 1014));
  rig.page->Button(1014)->click();
  SETTINGS stored = rig.host.current;
  rig.page->StoreSettings(&stored);
  EXPECT_EQ(stored.Keyboard.remoteWakeup, 1);
  EXPECT_EQ(stored.Keyboard.remoteWakeupCom, 1);
}

// --- scanner id and the strip ----------------------------------------------------

TEST(ScannerIdPage, StripFollowsTheCodeMarkPositionTheScannerIdAndTheBcc) {
  FakePageHost host;
  host.current.ScannerId.availScanMode = 1;
  host.current.Markdig.availBccTrans = 1;
  FramePage page(*FamilyDPages().Find(PageId::ScannerId), host);
  page.SetTexts(1);
  page.EnableByModel(&host.current);
  // Position 0 puts text 10335 in the first strip cell and 10336 in the second; position 1 brings
  // 10336 to the front. The scanner id cell is compared by its x position because its place in the
  // strip matters as well as its visibility.
  host.current.Markdig.markPosition = 0;
  page.LoadSettings(host.current);
  EXPECT_EQ(page.Text(1200), FixtureText('D', 10335));
  EXPECT_EQ(page.Text(1201), FixtureText('D', 10336));
  EXPECT_TRUE(InterfaceShown(page, 1207));
  EXPECT_TRUE(InterfaceShown(page, 1206));
  EXPECT_LT(page.Control(1207)->x(), page.Control(1200)->x());

  host.current.Markdig.markPosition = 1;
  host.current.Bluetooth.profile = 1;  // keyboard output: no BCC
  page.LoadSettings(host.current);
  EXPECT_EQ(page.Text(1200), FixtureText('D', 10336));
  EXPECT_FALSE(InterfaceShown(page, 1206));

  host.current.ScannerId.availScanMode = 0;
  // The availability key takes effect through this call alone, with no load after it.
  page.EnableByModel(&host.current);
  EXPECT_FALSE(InterfaceShown(page, 1207));
  EXPECT_FALSE(InterfaceShown(page, 1240));
}

// --- trigger and reading mode -----------------------------------------------------

namespace trigger {

// A reader with the trigger modes offered and the indirect, external, exposure and timing keys
// off. The defaults are copied once the record is filled, so shutterTime is 10 in both. The page
// is enabled from the record here, so a test that later changes one of these trigger keys has to
// call EnableByModel again.
struct TriggerRig {
  FakePageHost host;
  std::unique_ptr<FramePage> page;
  TriggerRig() {
    auto& t = host.current.Triger;
    t.availMode = t.availHandsFree = t.availIfchanged = t.availContinuous1 = 1;
    t.availContinuous2 = t.availAutopowlevel = t.availStandMode = 1;
    t.availIndirect = t.availExternal = t.availExposure = t.availTiming = 0;
    host.current.Triger.shutterTime = 10;
    host.defaults = host.current;
    page = std::make_unique<FramePage>(*FamilyDPages().Find(PageId::Triger), host);
    page->SetTexts(host.current.Head.interfaceType);
    page->EnableByModel(&host.current);
  }
};

TEST(TriggerPage, AutoSenseOnABluetoothReaderSwitchesAutoPowerOffOffOnce) {
  TriggerRig rig;
  rig.host.current.Head.interfaceType = 2;
  rig.host.current.ConsCurrent.autoPowerOff = 30;
  rig.page->LoadSettings(rig.host.current);
  // Choosing auto sense on link 2 sets autoPowerOff from 30 to 0 in host.current straight away.
  // Going to another mode and back then finds 0 already there, so no second message appears.
  rig.page->Button(1019)->click();
  ASSERT_EQ(rig.host.messages.shown.size(), 1u);
  EXPECT_EQ(rig.host.messages.shown[0].textId, 10985);
  EXPECT_EQ(rig.host.current.ConsCurrent.autoPowerOff, 0);
  rig.page->Button(1111)->click();
  rig.page->Button(1019)->click();
  EXPECT_EQ(rig.host.messages.shown.size(), 1u);

  // A wired reader keeps its power-off time.
  TriggerRig wired;
  wired.host.current.ConsCurrent.autoPowerOff = 30;
  wired.page->LoadSettings(wired.host.current);
  wired.page->Button(1019)->click();
  EXPECT_TRUE(wired.host.messages.shown.empty());
  EXPECT_EQ(wired.host.current.ConsCurrent.autoPowerOff, 30);
}

TEST(TriggerPage, StoringAModeSwitchesOffAMagicKeyFunctionItCannotServe) {
  struct Case {
    int mode, function, stored;
    uint8_t contOnly;
  };
  // Storing the mode may also change Magickey.mode, a field of another section. Function 6 is
  // dropped to 0 in modes 5 and 6 but kept in mode 4. With contOnly set, function 2 is kept in
  // mode 3 and dropped in mode 0.
  for (const Case& c :
       {Case{5, 6, 0, 0}, Case{6, 6, 0, 0}, Case{3, 2, 2, 1}, Case{0, 2, 0, 1}, Case{4, 6, 6, 0}}) {
    TriggerRig rig;
    rig.host.current.Triger.mode = c.mode;
    rig.host.current.Magickey.mode = c.function;
    rig.host.current.Magickey.availMagicReadonoffContonly = c.contOnly;
    rig.page->LoadSettings(rig.host.current);
    SETTINGS stored = rig.host.current;
    rig.page->StoreSettings(&stored);
    EXPECT_EQ(stored.Triger.mode, c.mode);
    EXPECT_EQ(stored.Magickey.mode, c.stored) << c.mode << " " << c.function;
  }
}

TEST(TriggerPage, AnalogGainIsChosenByExactValueAndAnUnknownValueIsKept) {
  for (int gain : {0, 6, 12, 1, 3}) {
    TriggerRig rig;
    rig.host.current.Triger.analogGain = gain;
    rig.page->LoadSettings(rig.host.current);
    const int index = InterfaceList(*rig.page, 1004)->currentIndex();
    // Only exact values select an entry: 0, 6 and 12 give entries 0, 1 and 2, while 1 and 3 give
    // -1 rather than the nearest one.
    EXPECT_EQ(index, gain == 0 ? 0 : gain == 6 ? 1 : gain == 12 ? 2 : -1) << gain;
    SETTINGS stored = rig.host.current;
    // 99 is none of the tried gains, so a store that left the field alone would be noticed. For
    // gains 1 and 3 the page has to write back the value it loaded, as the list holds no choice.
    stored.Triger.analogGain = 99;
    rig.page->StoreSettings(&stored);
    EXPECT_EQ(stored.Triger.analogGain, gain);
  }
}

TEST(TriggerPage, TheChosenModeShowsItsOptionGroups) {
  TriggerRig rig;
  rig.host.current.Triger.availNgErrsend = 1;
  rig.host.current.Triger.standOperation = 1;  // auto sense on the stand
  rig.page->EnableByModel(&rig.host.current);
  rig.host.current.Triger.mode = 1;
  rig.page->LoadSettings(rig.host.current);
  for (int id : {1129, 1222, 1375}) EXPECT_FALSE(InterfaceShown(*rig.page, id)) << id;
  // The groups follow the click itself. Under mode 1 all three are hidden, 1171 shows them all,
  // and 1019 then hides 1222 again while 1129 stays.
  rig.page->Button(1171)->click();
  for (int id : {1129, 1222, 1375}) EXPECT_TRUE(InterfaceShown(*rig.page, id)) << id;
  rig.page->Button(1019)->click();
  EXPECT_FALSE(InterfaceShown(*rig.page, 1222));
  EXPECT_TRUE(InterfaceShown(*rig.page, 1129));
  // Power save "Disabled" stores 0 whatever the slider shows.
  rig.page->Button(1025)->click();
  SETTINGS stored = rig.host.current;
  rig.page->StoreSettings(&stored);
  EXPECT_EQ(stored.Triger.autoSensePowerSave, 0);
  EXPECT_EQ(stored.Triger.mode, 5);
}

TEST(TriggerPage, AModelWithoutModeKeyHidesTheModesAndStillStoresTheMode) {
  TriggerRig rig;
  rig.host.current.Triger.availMode = 0;
  rig.page->EnableByModel(&rig.host.current);
  rig.host.current.Triger.mode = 7;
  rig.page->LoadSettings(rig.host.current);
  for (int id : {1153, 1111, 1120}) EXPECT_FALSE(InterfaceShown(*rig.page, id));
  SETTINGS stored = rig.host.current;
  // Clearing the target shows that the hidden mode is really written: the loaded 7 has to replace
  // this 0.
  stored.Triger.mode = 0;
  rig.page->StoreSettings(&stored);
  EXPECT_EQ(stored.Triger.mode, 7);
}

// The camera boxes of a model without them hold no value the page checks.
TEST(TriggerPage, HiddenExposureBoxesDoNotHoldThePage) {
  TriggerRig rig;
  rig.host.current.Triger.shutterTime = 0;
  rig.page->LoadSettings(rig.host.current);
  EXPECT_FALSE(InterfaceShown(*rig.page, 1448));
  EXPECT_TRUE(rig.page->ValidateSettings());
  EXPECT_TRUE(rig.host.messages.shown.empty());
}

}  // namespace trigger

// --- prefix and suffix, header and terminator ---------------------------------------

namespace format {

// Returns ten cells whatever the text, with those after the text holding the end code. Chars("AB",
// 5, kCellEnd) gives 'A', 'B' and eight end cells. Text beyond the capacity is cut, and the
// capacity must not exceed ten, or the loop could write past the vector.
std::vector<CHAR_CELL> Chars(const std::string& text, int capacity, int end) {
  std::vector<CHAR_CELL> cells(10, CHAR_CELL{{}, end});
  for (size_t i = 0; i < text.size() && i < static_cast<size_t>(capacity); ++i) {
    SetCellText(cells[i], std::string(1, text[i]));
    cells[i].code = static_cast<unsigned char>(text[i]);
  }
  return cells;
}

// Overwrites exactly count cells, so old characters after a shorter text are replaced by end
// codes. The count must be at most ten, the size of what Chars returns, and the target must have
// that many cells.
void Put(CHAR_CELL* cells, int count, const std::string& text, int end) {
  const auto c = Chars(text, count, end);
  std::copy(c.begin(), c.begin() + count, cells);
}

// Starts with both strings empty and already loaded, so a test can pick characters at once.
// availPrefix3 is not set here, which leaves the prefix at five characters.
struct PsfixRig {
  FakePageHost host;
  std::unique_ptr<FramePage> page;
  PsfixRig() {
    host.current.Psfix.availPrefix = host.current.Psfix.availSuffix = 1;
    Put(host.current.Psfix.prefix, 8, "", kCellEnd);
    Put(host.current.Psfix.suffix, 8, "", kCellEnd);
    page = std::make_unique<FramePage>(*FamilyDPages().Find(PageId::Psfix), host);
    page->SetTexts(1);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
  }
  void Pick(const std::string& text) {
    // The answer has to be queued before the click, because the click asks the host for the picked
    // cells and uses them at once. An empty text stands for a picker closed with nothing chosen.
    host.pickAnswers.push_back(Chars(text, 5, kCellEnd));
    page->Button(1026)->click();
  }
};

TEST(PrefixSuffixPage, PickingAsksReplaceOrDeleteOnlyOverAChangedString) {
  PsfixRig rig;
  auto& shown = rig.host.messages.shown;
  rig.Pick("AB");  // over an empty string: nothing asked
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(rig.page->Box(1092)->text(), "AB");
  rig.Pick("AB");  // the same again: nothing asked
  EXPECT_TRUE(shown.empty());
  rig.Pick("XY");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Replace?");
  EXPECT_EQ(shown[0].kind, plat::MsgKind::Confirmation);
  // Queued for the next question only. "Replace?" had no queued answer, and XY was still taken
  // over, as the check after Cancel shows.
  rig.host.messages.QueueAnswer(plat::MsgAnswer::Cancel);
  rig.Pick("");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].text, "Delete?");
  EXPECT_EQ(rig.page->Box(1092)->text(), "XY");  // Cancel keeps the string
  EXPECT_EQ(rig.host.pickRequests.back().options.capacity, 5);

  SETTINGS stored = rig.host.current;
  // The stored count comes from the cells: 'X', 'Y' and then the end code make 2.
  rig.page->StoreSettings(&stored);
  EXPECT_EQ(stored.Psfix.prefix[0].code, 'X');
  EXPECT_EQ(stored.Psfix.prefix[2].code, kCellEnd);
  EXPECT_EQ(stored.Psfix.prefixCount, 2);
}

TEST(PrefixSuffixPage, CountsStayWithinTheModelsCapacity) {
  PsfixRig rig;
  Put(rig.host.current.Psfix.prefix, 8, "ABCDEFGH", kCellEnd);  // from an eight-cell model
  rig.page->LoadSettings(rig.host.current);
  SETTINGS stored = rig.host.current;
  rig.page->StoreSettings(&stored);
  EXPECT_EQ(stored.Psfix.prefixCount, 5);
  // The key is set in the target record and not in host.current, so the capacity is read from the
  // record being stored into. The count grows from 5 to 8 without a new load, which shows that the
  // page kept all eight characters it was given.
  stored.Psfix.availPrefix3 = 1;
  rig.page->StoreSettings(&stored);
  EXPECT_EQ(stored.Psfix.prefixCount, 8);
}

// The reader marks a prefix or suffix as sent by its character count: a
// ticked box with no character is refused until a character is picked or
// the box is cleared; a clear box with no character leaves freely.
TEST(PrefixSuffixPage, ATickedStringWithoutACharacterIsRefused) {
  struct Case {
    int check, select, text;
  };
  for (const Case& c : {Case{1091, 1026, 19990}, Case{1028, 1029, 19991}}) {
    PsfixRig rig;
    EXPECT_TRUE(rig.page->ValidateSettings()) << c.check;
    // A fresh rig has the box clear and passes. Ticking it with no character behind it is what
    // makes the next check fail.
    rig.page->Button(c.check)->click();
    auto& shown = rig.host.messages.shown;
    EXPECT_FALSE(rig.page->ValidateSettings()) << c.check;
    ASSERT_EQ(shown.size(), 1u) << c.check;
    EXPECT_EQ(shown[0].text, FixtureText('D', c.text));
    EXPECT_EQ(shown[0].kind, plat::MsgKind::Warning);
    rig.host.pickAnswers.push_back(Chars("#", 5, kCellEnd));
    rig.page->Button(c.select)->click();
    EXPECT_TRUE(rig.page->ValidateSettings()) << c.check;
    SETTINGS stored = rig.host.current;
    rig.page->StoreSettings(&stored);
    EXPECT_EQ(c.check == 1091 ? stored.Psfix.prefixCount : stored.Psfix.suffixCount, 1);
  }
}

// Offers headers, terminators and user-defined strings for both the serial and the keyboard form.
// The argument decides whether "NONE" is offered as a terminator. Nothing is loaded here, so a
// test fills the record first and loads it itself.
struct HeadTermRig {
  FakePageHost host;
  std::unique_ptr<FramePage> page;
  HeadTermRig(uint8_t terminatorNone = 1) {
    auto& m = host.current.Markdig;
    m.availHeader = m.availTerminator = m.availUserselect = m.availBccTrans = 1;
    m.availTerminatornone = terminatorNone;
    m.availTerminatornoneR = 1;
    host.current.Keyboard.availHeader = host.current.Keyboard.availTerminator = 1;
    page = std::make_unique<FramePage>(*FamilyDPages().Find(PageId::HeadTerm), host);
    page->SetTexts(1);
    page->EnableByModel(&host.current);
  }
};

TEST(HeaderTerminatorPage, ANoneTerminatorKeepsItsReceiveTerminator) {
  for (uint8_t none : {1, 0}) {
    HeadTermRig rig(none);
    rig.host.current.HeadTerm.terminator = 6;
    rig.page->LoadSettings(rig.host.current);
    // Terminator 6 appears as list entry 4, "NONE"; its receive part is held apart from the list.
    // Where the model does not offer "NONE" the list has no choice, and 6 must still be written
    // over the 0 put into the target.
    EXPECT_EQ(InterfaceList(*rig.page, 1010)->currentIndex(), none ? 4 : -1);
    SETTINGS stored = rig.host.current;
    stored.HeadTerm.terminator = 0;
    rig.page->StoreSettings(&stored);
    EXPECT_EQ(stored.HeadTerm.terminator, 6) << int(none);
  }
  HeadTermRig rig;
  rig.host.serviceOptions = true;
  rig.host.current.HeadTerm.terminator = 6;
  rig.page->LoadSettings(rig.host.current);
  EXPECT_TRUE(InterfaceShown(*rig.page, 1122));
  EXPECT_TRUE(rig.page->Button(1008)->isChecked());
  // The list stays on "NONE" and only the receive choice moves from 1008 to 1009, which turns the
  // stored 6 into 7.
  rig.page->Button(1009)->click();
  SETTINGS stored = rig.host.current;
  rig.page->StoreSettings(&stored);
  EXPECT_EQ(stored.HeadTerm.terminator, 7);
  // Keyboard output: the keyboard form, no receive terminator, no BCC.
  rig.host.current.Bluetooth.profile = 1;
  rig.page->LoadSettings(rig.host.current);
  for (int id : {1122, 1119, 1120, 1206}) EXPECT_FALSE(InterfaceShown(*rig.page, id)) << id;
  for (int id : {1159, 1160}) EXPECT_TRUE(InterfaceShown(*rig.page, id)) << id;
}

TEST(HeaderTerminatorPage, UserDefinedStringsUseTheCellEditor) {
  HeadTermRig rig;
  // These strings end with kCellEmpty, not with the kCellEnd of the prefix and suffix. The end255
  // option checked below tells the picker so.
  Put(rig.host.current.HeadTerm.headerChars, 4, "", kCellEmpty);
  rig.page->LoadSettings(rig.host.current);
  EXPECT_FALSE(InterfaceShown(*rig.page, 1024));
  rig.page->Button(1018)->click();
  EXPECT_TRUE(InterfaceShown(*rig.page, 1024));
  EXPECT_FALSE(InterfaceShown(*rig.page, 1005));
  rig.host.pickAnswers.push_back(Chars("#", 4, kCellEmpty));
  rig.page->Button(1034)->click();
  EXPECT_TRUE(rig.host.messages.shown.empty());
  // The first pick went over an empty string and asked nothing. This one would remove the "#", so
  // it asks.
  rig.host.pickAnswers.push_back(Chars("", 4, kCellEmpty));
  rig.page->Button(1034)->click();
  ASSERT_EQ(rig.host.messages.shown.size(), 1u);
  EXPECT_EQ(rig.host.messages.shown[0].text, "Delete?");
  EXPECT_TRUE(rig.host.pickRequests.back().options.end255);
  SETTINGS stored = rig.host.current;
  rig.page->StoreSettings(&stored);
  // Emptying the string does not untick the choice, and StoreSettings does not refuse the pair.
  // Only ValidateSettings holds such a page back.
  EXPECT_EQ(stored.HeadTerm.headerUser, 1);
  EXPECT_EQ(stored.HeadTerm.headerChars[0].code, kCellEmpty);
}

// A model without user-defined strings shows their choice clear and
// stores 0, whatever the record held.
TEST(HeaderTerminatorPage, WithoutUserDefinedStringsTheHiddenChoiceStoresZero) {
  for (int keyboard : {0, 1}) {
    HeadTermRig rig;
    rig.host.current.Markdig.availUserselect = 0;
    rig.host.current.Keyboard.availUserselect = 0;
    rig.host.current.Bluetooth.profile = keyboard;
    auto& h = rig.host.current.HeadTerm;
    // All four choices start at 1 and are copied into the target, so a 0 can only come from the
    // store. Both forms are checked in each round, the hidden one too.
    h.headerUser = h.terminatorUser = h.keyboardHeaderUser = h.keyboardTerminatorUser = 1;
    rig.page->EnableByModel(&rig.host.current);
    rig.page->LoadSettings(rig.host.current);
    for (int id : {1018, 1020, 1017, 1019}) EXPECT_FALSE(InterfaceShown(*rig.page, id)) << id;
    SETTINGS stored = rig.host.current;
    rig.page->StoreSettings(&stored);
    EXPECT_EQ(stored.HeadTerm.headerUser, 0);
    EXPECT_EQ(stored.HeadTerm.terminatorUser, 0);
    EXPECT_EQ(stored.HeadTerm.keyboardHeaderUser, 0);
    EXPECT_EQ(stored.HeadTerm.keyboardTerminatorUser, 0);
  }
}

// "NONE" chosen in the focused list holds the page once, says why and sends
// the focus to the page tree; the next try passes, even where the focus
// could not move (a window that is not the active one); the page loaded
// again holds once more.
TEST(HeaderTerminatorPage, ANoneTerminatorHoldsThePageOnceAndSaysWhy) {
  HeadTermRig rig;
  rig.host.current.HeadTerm.terminator = 4;
  rig.page->LoadSettings(rig.host.current);
  rig.page->show();
  // Focus is given only inside an active window, so the page is shown and activated first. The
  // ASSERT below ends the test if the list did not get the focus.
  QApplication::setActiveWindow(rig.page.get());
  InterfaceList(*rig.page, 1010)->setFocus();
  ASSERT_TRUE(rig.page->HasFocus(1010));
  EXPECT_FALSE(rig.page->ValidateSettings());
  ASSERT_EQ(rig.host.commands.size(), 1u);
  EXPECT_EQ(rig.host.commands[0], HostCommand::FocusPageTree);
  ASSERT_EQ(rig.host.messages.shown.size(), 1u);
  EXPECT_EQ(rig.host.messages.shown[0].textId, 11201);
  // The fake host only records the command, so the focus is still in the list. The next call
  // passes because the page has held once, not because the focus moved.
  ASSERT_TRUE(rig.page->HasFocus(1010));
  EXPECT_TRUE(rig.page->ValidateSettings());
  EXPECT_EQ(rig.host.messages.shown.size(), 1u);
  rig.page->LoadSettings(rig.host.current);
  EXPECT_FALSE(rig.page->ValidateSettings());
  EXPECT_EQ(rig.host.messages.shown.size(), 2u);
  // The reload would let the page hold again, but the focus is now outside the list. The check
  // passes and the command count stays at 2.
  rig.page->Button(1018)->setFocus();
  rig.page->LoadSettings(rig.host.current);
  EXPECT_TRUE(rig.page->ValidateSettings());
  EXPECT_EQ(rig.host.commands.size(), 2u);
}

// A user-defined header or terminator with no character would send none
// (the charger's copy even reads it back as "NONE"): the shown form's
// ticked choice is refused until a character is picked; the hidden form's
// and a greyed one are not the user's to mend here.
TEST(HeaderTerminatorPage, AUserDefinedChoiceWithoutACharacterIsRefused) {
  struct Case {
    int keyboard, check, select, text;
  };
  const Case cases[] = {{0, 1018, 1034, 19992},
                        {0, 1020, 1038, 19993},
                        {1, 1017, 1026, 19992},
                        {1, 1019, 1028, 19993}};
  for (const Case& c : cases) {
    HeadTermRig rig;
    rig.host.current.Keyboard.availUserselect = 1;
    rig.host.current.Bluetooth.profile = c.keyboard;
    rig.page->EnableByModel(&rig.host.current);
    auto& h = rig.host.current.HeadTerm;
    for (CHAR_CELL* cells :
         {h.headerChars, h.terminatorChars, h.keyboardHeaderChars, h.keyboardTerminatorChars})
      Put(cells, 4, "", kCellEmpty);
    // Everything is ticked and empty, so both choices of the shown form are grounds for refusal at
    // first.
    h.headerUser = h.terminatorUser = h.keyboardHeaderUser = h.keyboardTerminatorUser = 1;
    rig.page->LoadSettings(rig.host.current);
    auto& shown = rig.host.messages.shown;
    EXPECT_FALSE(rig.page->ValidateSettings()) << c.check;
    ASSERT_FALSE(shown.empty()) << c.check;
    for (const Case& other : cases) {
      // Fills the other choice of the same form, so that the next refusal can only be about this
      // row. For 1018 the loop skips the two keyboard rows and 1018 itself, and picks a character
      // through 1038.
      if (other.keyboard != c.keyboard || other.check == c.check) continue;
      rig.host.pickAnswers.push_back(Chars("#", 4, kCellEmpty));
      rig.page->Button(other.select)->click();
    }
    shown.clear();
    EXPECT_FALSE(rig.page->ValidateSettings()) << c.check;
    ASSERT_EQ(shown.size(), 1u) << c.check;
    EXPECT_EQ(shown[0].text, FixtureText('D', c.text)) << c.check;
    rig.host.pickAnswers.push_back(Chars("#", 4, kCellEmpty));
    // The hidden form's two choices are still ticked and empty at this point, and the page passes
    // all the same.
    rig.page->Button(c.select)->click();
    EXPECT_TRUE(rig.page->ValidateSettings()) << c.check;
  }
  // The serial strings greyed for an iPhone or iPad over iAP hold nothing.
  HeadTermRig rig;
  auto& h = rig.host.current.HeadTerm;
  Put(h.headerChars, 4, "", kCellEmpty);
  h.headerUser = 1;
  auto& b = rig.host.current.Bluetooth;
  b.settingsChange = 0;
  b.connectionDevice = 2;
  b.service = 2;
  // The load alone greys the strings for this connection. The header is ticked and empty just as
  // in the refused 1018 case, yet it does not hold the page.
  rig.page->LoadSettings(rig.host.current);
  EXPECT_TRUE(rig.page->ValidateSettings());
}

// The charger's conversion is settled by the block on its way out: the
// page shows none of it, and its store leaves the user's own.
TEST(HeaderTerminatorPage, ThroughTheChargerAStoreLeavesTheAdaptersConversion) {
  for (int keyboard : {0, 1}) {
    HeadTermRig rig;
    rig.host.current.Head.viaCradle = 1;
    rig.host.current.Bluetooth.profile = keyboard;
    // The values differ from one another, 'X', 1 and 0, so a store that cleared or set the whole
    // conversion would change at least one of them.
    rig.host.current.UoHeadTerm.headerLead.code = 'X';
    rig.host.current.UoHeadTerm.headerOn = 1;
    rig.host.current.UoHeadTerm.terminatorOn = 0;
    rig.page->LoadSettings(rig.host.current);
    SETTINGS stored = rig.host.current;
    rig.page->StoreSettings(&stored);
    EXPECT_EQ(stored.UoHeadTerm.headerLead.code, 'X') << keyboard;
    EXPECT_EQ(stored.UoHeadTerm.headerOn, 1) << keyboard;
    EXPECT_EQ(stored.UoHeadTerm.terminatorOn, 0) << keyboard;
  }
}

}  // namespace format

// --- code mark and digits ----------------------------------------------------------

namespace marks {

// Counts from row 0 up to the first row with an empty first column, so the header row is included.
// A blank name in the middle of the table would end the count early.
int GridRows(const FramePage& page) {
  int rows = 0;
  while (!page.GridText(1191, rows, 0).empty()) ++rows;
  return rows;
}

// The user marks are set to the empty code before the first load, so a test begins with no
// user-defined mark. The page is loaded already; a test that changes the marks must load again.
struct MarkRig {
  FakePageHost host;
  std::unique_ptr<FramePage> page;
  MarkRig() {
    auto& m = host.current.Markdig;
    m.availType = m.availCodetype3 = m.availCodetype4 = m.availCodetypeuser = m.availPosition = 1;
    for (CHAR_CELL& c : m.codeMarks) c = CHAR_CELL{{}, kCellEmpty};
    page = std::make_unique<FramePage>(*FamilyDPages().Find(PageId::Markdig), host);
    page->SetTexts(1);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
  }
};

TEST(CodeMarkPage, TheTableListsTheModelsCodeTypesWithTheMarksOfTheChosenSet) {
  MarkRig rig;
  EXPECT_EQ(GridRows(*rig.page), 1 + 47);
  EXPECT_EQ(rig.page->GridText(1191, 1, 0), FixtureText('D', 10001));
  EXPECT_EQ(rig.page->GridText(1191, 47, 0), FixtureText('D', 10510));
  EXPECT_EQ(rig.page->GridText(1191, 1, 1), "A");
  // Choosing another set rewrites the mark column in place, with no load: row 1 turns from "A" to
  // "]X0".
  rig.page->Button(1039)->click();
  EXPECT_EQ(rig.page->GridText(1191, 1, 1), "]X0");
  int notes = 0;
  // The comparison adds 1 for each matching row, header excluded.
  for (int r = 1; r <= 47; ++r) notes += rig.page->GridText(1191, r, 1) == "Note 2";
  EXPECT_EQ(notes, 12);
  EXPECT_TRUE(InterfaceShown(*rig.page, 1148));
  rig.page->Button(1036)->click();
  EXPECT_FALSE(InterfaceShown(*rig.page, 1148));

  // Two keys add three rows between them, from 47 to 50. SetTexts has to run again because it
  // builds the table.
  rig.host.current.Standard.availRead = rig.host.current.Head.availOcr = 1;
  rig.page->SetTexts(1);
  EXPECT_EQ(GridRows(*rig.page), 1 + 50);
}

TEST(CodeMarkPage, UserMarksShowTwoCharactersAndClearAlwaysAsks) {
  MarkRig rig;
  CHAR_CELL* marks = rig.host.current.Markdig.codeMarks;
  // The marks lie one character to a cell. Row 1 joins the first two cells into "ab", and the 'c'
  // in the third must not appear in it.
  for (int k = 0; k < 3; ++k) {
    SetCellText(marks[k], std::string(1, static_cast<char>('a' + k)));
    marks[k].code = 'a' + k;
  }
  rig.host.current.Markdig.markType = 4;
  rig.page->LoadSettings(rig.host.current);
  EXPECT_EQ(rig.page->GridText(1191, 1, 1), "ab");
  EXPECT_EQ(rig.page->GridText(1191, 13, 1), "-");  // a separate add-on row
  EXPECT_TRUE(InterfaceShown(*rig.page, 1185));

  // One Ok is queued for the first question. The second click finds the marks already cleared and
  // must still ask, unlike a string cell, where an empty pick over nothing stays silent.
  rig.host.messages.QueueAnswer(plat::MsgAnswer::Ok);
  rig.page->Button(1044)->click();
  rig.page->Button(1044)->click();  // an empty table still asks
  ASSERT_EQ(rig.host.messages.shown.size(), 2u);
  EXPECT_EQ(rig.host.messages.shown[1].text, "Delete?");
  SETTINGS stored = rig.host.current;
  rig.page->StoreSettings(&stored);
  EXPECT_EQ(stored.Markdig.codeMarks[0].code, kCellEmpty);
}

TEST(CodeMarkPage, BeforePrefixSwapsTheStripAtOnce) {
  MarkRig rig;
  // Going to 1015 first makes the later click on 1014 a real change. The strip is read right after
  // each click, with no load or store between.
  rig.page->Button(1015)->click();
  EXPECT_EQ(rig.page->Text(1200), FixtureText('D', 10336));
  rig.page->Button(1014)->click();
  EXPECT_EQ(rig.page->Text(1200), FixtureText('D', 10335));
  EXPECT_EQ(rig.page->Text(1201), FixtureText('D', 10336));
  SETTINGS stored = rig.host.current;
  // The target starts at the opposite position, so the 0 must come from the clicked choice.
  stored.Markdig.markPosition = 1;
  rig.page->StoreSettings(&stored);
  EXPECT_EQ(stored.Markdig.markPosition, 0);
}

}  // namespace marks

}  // namespace
}  // namespace tarnel
