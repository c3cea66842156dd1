// The format, maintenance and small reading pages built from declarations.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

// Asks for the widget's own hidden flag. isVisible() would not do here, since it stays false for a
// child as long as its window has not been shown, and these tests do not show the page.
bool MaintenanceShown(const FramePage& page, int id) { return !page.Control(id)->isHidden(); }
bool Enabled(const FramePage& page, int id) { return page.Control(id)->isEnabled(); }
// The cast is unchecked, so the id must belong to a group box; with another control the call would
// be undefined behaviour.
std::string Title(const FramePage& page, int id) {
  return static_cast<QGroupBox*>(page.Control(id))->title().toStdString();
}

// A page made, captioned, enabled by the host's record and loaded from it.
struct Opened {
  // The record is read here, so a test sets its keys and values in host.current before building
  // this. Find's result is dereferenced without a check, which requires the id to be in the page
  // table. Captions come first, then the model's keys, then the values.
  Opened(PageId id, FakePageHost& host) : page(*FamilyDPages().Find(id), host) {
    page.SetTexts(0);
    page.EnableByModel(&host.current);
    page.LoadSettings(host.current);
  }
  FramePage page;
};

// The first case greys just the fourth group, 1244; the second greys 1163, 1243 and 1245. Mixed
// patterns show up a group that follows its neighbour's key, which an all-on or all-off record
// would let pass.
TEST(DebugOutputPage, EachGroupIsGreyedByItsOwnKey) {
  struct Case {
    uint8_t pos, info, corrections, number, id;
  };
  // Row g is compared with keys[g] below, so the rows and that array must stay in the same order.
  const std::vector<std::vector<int>> groups = {{1163, 1006, 1007},
                                                {1242, 1008, 1010},
                                                {1243, 1011, 1012},
                                                {1244, 1013, 1014},
                                                {1245, 1015, 1016}};
  for (const Case& c : {Case{1, 1, 1, 0, 1}, Case{0, 1, 0, 1, 0}}) {
    FakePageHost host;
    auto& a = host.current.DebuginfOut;
    a.availCodepos = c.pos;
    a.availCodeinf = c.info;
    a.availErrcrrctnum = c.corrections;
    a.availErrno = c.number;
    a.availRecogcode = c.id;
    Opened o(PageId::DebuginfOut, host);
    const uint8_t keys[] = {c.pos, c.info, c.corrections, c.number, c.id};
    for (size_t g = 0; g < groups.size(); ++g)
      for (int id : groups[g]) {
        EXPECT_EQ(Enabled(o.page, id), keys[g] != 0) << id;
        // A missing key greys these controls but must not hide them.
        EXPECT_TRUE(MaintenanceShown(o.page, id)) << id;
      }
  }
}

// The code position is one setting on two pages: the page stored last
// decides, and each page reads it afresh.
TEST(CodeInfoAndDebugOutputPages, ShareTheCodePosition) {
  // The value lives in DebuginfOut.codePosition although CodeInfo has a page of its own for it.
  // Each page has its own availCodepos key, and both are switched on here so that the buttons can
  // be clicked on either page.
  FakePageHost host;
  host.current.DebuginfOut.codePosition = 0;
  host.current.DebuginfOut.availCodepos = 1;
  host.current.CodeInfo.availCodepos = 1;
  Opened info(PageId::CodeInfo, host);
  Opened debug(PageId::DebuginfOut, host);
  info.page.LoadSettings(host.current);
  info.page.Button(1007)->click();
  info.page.StoreSettings(&host.current);
  EXPECT_EQ(host.current.DebuginfOut.codePosition, 1);
  // This page was loaded while the position was still 0, so it has to be loaded again to pick up
  // the 1 that the other page has just stored. Button 1007 stands for 1 and button 1006 for 0.
  debug.page.LoadSettings(host.current);
  EXPECT_TRUE(debug.page.Button(1007)->isChecked());
  debug.page.Button(1006)->click();
  debug.page.StoreSettings(&host.current);
  info.page.LoadSettings(host.current);
  EXPECT_TRUE(info.page.Button(1006)->isChecked());
  EXPECT_EQ(host.current.DebuginfOut.codePosition, 0);
}

TEST(CodeInfoPage, SkewAndPositionKeysGreyTheirGroups) {
  for (uint8_t skew : {1, 0}) {
    FakePageHost host;
    host.current.CodeInfo.availCodeskew = skew;
    // The two keys are kept opposite, skew 1 with position 0 and then the reverse. A group wired
    // to the wrong key would fail in both rounds.
    host.current.CodeInfo.availCodepos = !skew;
    Opened o(PageId::CodeInfo, host);
    for (int id : {1438, 1439, 1440}) EXPECT_EQ(Enabled(o.page, id), skew != 0) << id;
    for (int id : {1163, 1006, 1007}) EXPECT_EQ(Enabled(o.page, id), skew == 0) << id;
  }
}

TEST(MenuPage, AUsbKeyboardReaderOrAModelWithoutTheKeyKeepsTheRestriction) {
  struct Case {
    uint8_t key;
    int link, kind;
    bool enabled;
  };
  // Link 0 together with kind 1 greys the group even though the key is set. Changing either one,
  // as in {1, 0, 0} and {1, 1, 1}, enables it again. The last case is greyed by the missing key
  // alone.
  for (const Case& c :
       {Case{1, 0, 1, false}, Case{1, 0, 0, true}, Case{1, 1, 1, true}, Case{0, 1, 0, false}}) {
    FakePageHost host;
    host.current.Menu.availMenuset = c.key;
    host.current.Head.interfaceType = c.link;
    host.current.Bluetooth.profile = c.kind;
    host.current.Menu.restrictQrMenu = 1;
    Opened o(PageId::Menu, host);
    for (int id : {1464, 1465, 1466}) {
      EXPECT_EQ(Enabled(o.page, id), c.enabled) << id << " link " << c.link;
      EXPECT_TRUE(MaintenanceShown(o.page, id));
    }
    EXPECT_TRUE(o.page.Button(1466)->isChecked());
    SETTINGS stored = host.current;
    // The copy is set to 0 first, so the 1 found afterwards can only have been written by the
    // page. This holds for the greyed cases too: greying stops the user's change, not the storing.
    stored.Menu.restrictQrMenu = 0;
    o.page.StoreSettings(&stored);
    EXPECT_EQ(stored.Menu.restrictQrMenu, 1);
  }
}

// The two cases are exact opposites, so each key is seen both on and off. The format key greys its
// controls, while the method and order keys hide theirs.
TEST(MultiLineFormatPage, ModelKeysHideOrGreyTheirGroupsAndTheFormatExplains) {
  struct Case {
    uint8_t format, code, method, order;
  };
  for (const Case& c : {Case{1, 0, 1, 0}, Case{0, 1, 0, 1}}) {
    FakePageHost host;
    auto& a = host.current.Fmtstacked;
    a.availStformat = c.format;
    a.availStformatcode = c.code;
    a.availStmethod = c.method;
    a.availStchkorder = c.order;
    host.current.Fmtstacked.outputFormat = 1;
    Opened o(PageId::Fmtstacked, host);
    for (int id : {1141, 1079, 1080}) EXPECT_EQ(Enabled(o.page, id), c.format != 0) << id;
    // This control needs both keys. Each case sets just one of the two, 1 and 0 or 0 and 1, so it
    // is expected to be hidden both times.
    EXPECT_EQ(MaintenanceShown(o.page, 1238), c.format && c.code);
    for (int id : {1145, 1239, 1240}) EXPECT_EQ(MaintenanceShown(o.page, id), c.method != 0) << id;
    for (int id : {1241, 1242, 1243}) EXPECT_EQ(MaintenanceShown(o.page, id), c.order != 0) << id;
    // Format 1 brings up text 11243 as long as the format key is set. Without the key the note
    // stays empty, whatever format the record holds.
    EXPECT_EQ(o.page.NoteBox()->toPlainText().toStdString(),
              c.format ? FixtureText('D', 11243) : std::string());
  }
}

TEST(MultiLineFormatPage, AHiddenCodeIdMarkKeepsItsValueAndFormatTwoClearsTheNote) {
  FakePageHost host;
  host.current.Fmtstacked.availStformat = 1;
  // The value 2 belongs to neither of the two format buttons, so after loading both must be
  // unchecked and there is nothing to explain.
  host.current.Fmtstacked.outputFormat = 2;
  Opened o(PageId::Fmtstacked, host);
  // Text is put in by hand so that the empty note below proves that loading clears it, rather than
  // that it was empty from the start.
  o.page.NoteBox()->setPlainText("old");
  o.page.LoadSettings(host.current);
  EXPECT_TRUE(o.page.NoteBox()->toPlainText().isEmpty());
  EXPECT_FALSE(MaintenanceShown(o.page, 1238));
  for (int id : {1079, 1080}) EXPECT_FALSE(o.page.Button(id)->isChecked());
  o.page.Button(1079)->click();
  // The click alone must refresh the note, with no new load. It shows text 11242, not the 11243
  // that belongs to format 1.
  EXPECT_EQ(o.page.NoteBox()->toPlainText().toStdString(), FixtureText('D', 11242));
}

TEST(CustomerPage, TheSoundGroupNamesTheDeviceAndTheModeKeyGreysEverything) {
  for (uint8_t key : {1, 0}) {
    FakePageHost host;
    // The word must be in the host before the page is opened, because the title of group 1425 is
    // put together from it when the page gets its captions.
    host.soundWord = key ? "Speaker" : "Beeper";
    host.current.Tec.availMode = key;
    host.current.Tec.beforeHandling = 1;
    host.current.Tec.delay = 5;
    host.current.Tec.separator = 2;
    host.current.Tec.sameLabelSound = 1;
    Opened o(PageId::Tec, host);
    EXPECT_EQ(Title(o.page, 1425),
              std::string(key ? "Speaker" : "Beeper") + " sounds when outputting the same label.");
    for (int id : {1423, 1424, 1218, 1425, 1006, 1007, 1008, 1009, 1002, 1003})
      EXPECT_EQ(Enabled(o.page, id), key != 0) << id;
    auto* delay = static_cast<QComboBox*>(o.page.Control(1002));
    auto* separator = static_cast<QComboBox*>(o.page.Control(1003));
    // The list shows the delay in its displayed form: a stored 5 appears as 500.
    EXPECT_EQ(delay->currentText(), "500");
    EXPECT_EQ(separator->currentText(), ",");  // the character the reader is sent
    // Entry 0 shows a caption from the string table, unlike entry 2, which shows the character
    // itself.
    EXPECT_EQ(separator->itemText(0).toStdString(), FixtureText('D', 10145));
    SETTINGS stored = host.current;
    // Zeroing the copy first makes the checks below prove that the page wrote the four values.
    // They are expected with key 0 as well, so a greyed page still stores what it shows.
    stored.Tec.beforeHandling = stored.Tec.delay = stored.Tec.separator = 0;
    stored.Tec.sameLabelSound = 0;
    o.page.StoreSettings(&stored);
    EXPECT_EQ(stored.Tec.beforeHandling, 1);
    EXPECT_EQ(stored.Tec.delay, 5);
    EXPECT_EQ(stored.Tec.separator, 2);
    EXPECT_EQ(stored.Tec.sameLabelSound, 1);
  }
}

// The page is loaded without captions or model keys, as these tests need just the boxes, the
// buttons and the values behind them.
class OptionBitsPageTest : public ::testing::Test {
 protected:
  OptionBitsPageTest() : page(*FamilyDPages().Find(PageId::Option), host) {
    // The byte values cover one hex digit with a letter (10 is "a"), the largest byte (255 is
    // "ff") and a plain 1. Bits 0 and 15 are the two ends of the run of buttons checked below.
    host.current.Option.ecoMode = 10;
    host.current.Option.bytes[1] = 255;
    host.current.Option.bytes[5] = 1;
    host.current.Option.bits[0] = 1;
    host.current.Option.bits[15] = 1;
    page.LoadSettings(host.current);
  }
  // Must stay declared before the page. Members are built in order of declaration, and the page's
  // constructor is handed this host.
  FakePageHost host;
  FramePage page;
};

TEST_F(OptionBitsPageTest, BytesShowInLowerCaseHexAndStoreBack) {
  EXPECT_EQ(page.Box(5019)->text(), "a");
  EXPECT_EQ(page.Box(5020)->text(), "ff");
  EXPECT_EQ(page.Box(101)->text(), "1");
  EXPECT_EQ(page.Box(5021)->text(), "0");
  // Buttons follow the bits by number: bit 0 is 5003 and bit 15 is 5003 + 15 = 5018. Button 5004
  // belongs to bit 1, which was not set.
  EXPECT_TRUE(page.Button(5003)->isChecked());
  EXPECT_TRUE(page.Button(5018)->isChecked());
  EXPECT_FALSE(page.Button(5004)->isChecked());
  page.Box(5020)->clear();
  SETTINGS stored = host.current;
  page.StoreSettings(&stored);
  EXPECT_EQ(stored.Option.ecoMode, 10);
  EXPECT_EQ(stored.Option.bytes[1], 0);  // an empty box stores 0
  EXPECT_EQ(stored.Option.bytes[5], 1);
}

TEST_F(OptionBitsPageTest, AKeyThatIsNoHexDigitLeavesThePreviousText) {
  QLineEdit* box = page.Box(101);
  box->setFocus();
  // Puts the cursor behind the "1" without selecting it. If the text were selected, the next
  // accepted key would replace it instead of being appended.
  box->end(false);
  QTest::keyClick(box, Qt::Key_G);
  EXPECT_EQ(box->text(), "1");
  // The refused key must not move the cursor either, otherwise the next digit could land in the
  // wrong place.
  EXPECT_EQ(box->cursorPosition(), 1);
  QTest::keyClick(box, Qt::Key_C);
  EXPECT_EQ(box->text(), "1c");
  QTest::keyClick(box, Qt::Key_D);  // two characters at most
  EXPECT_EQ(box->text(), "1c");
  SETTINGS stored = host.current;
  page.StoreSettings(&stored);
  // The text is read as hex: "1c" is 1 * 16 + 12 = 28.
  EXPECT_EQ(stored.Option.bytes[5], 0x1c);
}

// The record's level is 7 and the model's default is 5, with 3 as the default of the first type
// level. As the numbers differ, a box shows by its text which source it was filled from. Pages are
// opened in the tests, after further keys are set.
class DecodePageTest : public ::testing::Test {
 protected:
  DecodePageTest() {
    host.current.Decode.availDcdlevel = 1;
    host.current.Decode.availMetering = 1;
    host.defaults.Decode.level = 5;
    host.defaults.Decode.typeLevel[0] = 3;
    host.current.Decode.level = 7;
  }
  // setText does not move the focus, so the focus-out event that starts the range check is sent by
  // hand. sendEvent delivers it before returning, which is why the event may live on the stack.
  void Leave(FramePage& page, int id, const char* text) {
    page.Box(id)->setText(text);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(page.Box(id), &out);
  }
  FakePageHost host;
};

TEST_F(DecodePageTest, TheLateOptionsGroupFollowsItsKeysAcrossModels) {
  Opened o(PageId::Decode, host);
  for (int id : {1485, 1473, 1477, 1002, 1481}) EXPECT_FALSE(MaintenanceShown(o.page, id)) << id;
  SETTINGS next = host.current;
  next.Decode.availItfmgnlv = 1;
  // The same page is given another model's record without being rebuilt. One new key brings up
  // 1485 together with 1477 and 1002, while controls of keys still missing stay hidden.
  o.page.EnableByModel(&next);
  for (int id : {1485, 1477, 1002}) EXPECT_TRUE(MaintenanceShown(o.page, id)) << id;
  for (int id : {1473, 1481}) EXPECT_FALSE(MaintenanceShown(o.page, id)) << id;
}

TEST_F(DecodePageTest, ModelKeysShowTheirControls) {
  struct Case {
    uint8_t level, rss, decop2, metering, mode3, barcode;
  };
  // The second case inverts every key of the first, so each control is seen both shown and hidden.
  // The host is shared by the rounds, which is harmless because all six keys are set again each
  // time.
  for (const Case& c : {Case{1, 0, 1, 0, 1, 1}, Case{0, 1, 0, 1, 0, 0}}) {
    auto& a = host.current.Decode;
    a.availDcdlevel = c.level;
    a.availRss = c.rss;
    a.availDecop2[2] = c.decop2;
    a.availMetering = c.metering;
    a.availMeterringmode3 = c.mode3;
    a.availBarcode = c.barcode;
    Opened o(PageId::Decode, host);
    for (int id : {1240, 1037}) EXPECT_EQ(MaintenanceShown(o.page, id), c.level != 0) << id;
    for (int id : {1267, 1024}) EXPECT_EQ(MaintenanceShown(o.page, id), c.rss != 0) << id;
    for (int id : {1268, 1027}) EXPECT_EQ(MaintenanceShown(o.page, id), c.decop2 != 0) << id;
    // Only entry 2 of availDecop2 is switched here, and 1025 must not react to it.
    EXPECT_FALSE(MaintenanceShown(o.page, 1025));
    for (int id : {1432, 1006, 1007})
      EXPECT_EQ(MaintenanceShown(o.page, id), c.metering != 0) << id;
    EXPECT_EQ(MaintenanceShown(o.page, 1008), c.mode3 != 0);
    for (int id : {1234, 1015}) EXPECT_EQ(MaintenanceShown(o.page, id), c.barcode != 0) << id;
    for (int id : {1228, 1020}) EXPECT_FALSE(MaintenanceShown(o.page, id)) << id;
    EXPECT_EQ(static_cast<QGroupBox*>(o.page.Control(1268))->title().toStdString(),
              FixtureText('D', 11060) + "2");
  }
}

// A stored level of 0 is replaced by the model's default on loading. Storing then writes the 5 on
// display, so the 0 does not survive a load and store.
TEST_F(DecodePageTest, ALevelOfZeroShowsTheModelLevelAndStoresIt) {
  host.current.Decode.level = 0;
  host.current.Decode.readingMode = 2;
  Opened o(PageId::Decode, host);
  EXPECT_EQ(o.page.Box(1037)->text(), "5");
  EXPECT_EQ(o.page.NoteBox()->toPlainText().toStdString(), FixtureText('D', 11843));
  SETTINGS stored = host.current;
  o.page.StoreSettings(&stored);
  EXPECT_EQ(stored.Decode.level, 5);
}

TEST_F(DecodePageTest, RangesAreCheckedWhenABoxIsLeftAndTheHiddenLevelIsNot) {
  Opened o(PageId::Decode, host);
  Leave(o.page, 1037, "0");
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].text, "Specify a value from 1 to 9");
  // The rejected "0" is replaced by the model's default 5, not by the 7 that was loaded.
  EXPECT_EQ(o.page.Box(1037)->text(), "5");
  host.messages.shown.clear();
  // The box is not left this time, so the page check itself has to find the value. It resets the
  // box to the default 3 and reports failure.
  o.page.Box(1015)->setText("16");
  EXPECT_FALSE(o.page.ValidateSettings());
  EXPECT_EQ(host.messages.shown.at(0).text, "Specify a value from 0 to 15");
  EXPECT_EQ(o.page.Box(1015)->text(), "3");

  // Without its key the level box is hidden, and the same "0" that was rejected above must pass
  // without a message.
  host.current.Decode.availDcdlevel = 0;
  Opened hidden(PageId::Decode, host);
  hidden.page.Box(1037)->setText("0");
  host.messages.shown.clear();
  EXPECT_TRUE(hidden.page.ValidateSettings());
  EXPECT_TRUE(host.messages.shown.empty());
}

TEST_F(DecodePageTest, TheRssMarginBoxDecidesTheOptionWhateverTheHiddenNumber) {
  // Starts at 0 so that the 1 checked at the end comes from the click. The "9" typed into the
  // hidden box 1020 must not reach the record.
  host.current.Decode.typeLevel[5] = 0;
  Opened o(PageId::Decode, host);
  o.page.Box(1020)->setText("9");
  o.page.Button(1024)->click();
  SETTINGS stored = host.current;
  o.page.StoreSettings(&stored);
  EXPECT_EQ(stored.Decode.typeLevel[5], 1);
}

TEST_F(DecodePageTest, LateOptionsAreStoredOnlyWithTheirKeys) {
  host.current.Decode.availGhostwen = 1;
  host.current.Decode.ghostWen = 1;
  host.current.Decode.gdBarLess = 1;
  Opened o(PageId::Decode, host);
  EXPECT_TRUE(o.page.Button(1476)->isChecked());
  EXPECT_FALSE(o.page.Button(1475)->isChecked());  // not loaded without its key
  o.page.Button(1476)->click();
  SETTINGS stored = host.current;
  o.page.StoreSettings(&stored);
  EXPECT_EQ(stored.Decode.ghostWen, 0);
  // The button for this option shows unchecked, yet the record keeps its 1. Storing the button's
  // state without the key would silently switch the option off.
  EXPECT_EQ(stored.Decode.gdBarLess, 1);
}

// All keys of the full form are on, and a test takes away what it needs. The defaults 11, 22 and
// 33 differ so that a reset box can be matched with its own default.
class SpecialUsbPageTest : public ::testing::Test {
 protected:
  SpecialUsbPageTest() {
    auto& a = host.current.SpUsb;
    a.availUsbSuspended = a.availUsbDefault = a.availUsbAddress = a.availUsbConfigured = 1;
    a.availUsbTransfer = a.availUsbWaittime = a.availUsbReset = a.availUsbDisconnect = 1;
    a.availSpif = a.availSpifT = a.availSpifN = a.availSpifHidpos = 1;
    host.defaults.SpUsb.suspendedTime = 11;
    host.defaults.SpUsb.defaultTime = 22;
    host.defaults.SpUsb.disconnectTime = 33;
  }
  FakePageHost host;
};

TEST_F(SpecialUsbPageTest, TheSimpleModeShowsTheAntiNoiseBlockAlone) {
  host.current.SpUsb.availSpusbSimplemode = 1;
  host.current.SpUsb.antinoiseChange = 1;
  Opened o(PageId::SpUsb, host);
  // Goes through the page's declared controls, so a control added to the declaration is checked as
  // well: it must be hidden in this mode unless it is entered in the list below.
  for (const ControlDecl& c : FamilyDPages().Find(PageId::SpUsb)->controls) {
    const bool antiNoise = c.id == 1461 || c.id == 1026 || c.id == 1032 || c.id == 1462 ||
                           c.id == 1019 || c.id == 1025;
    EXPECT_EQ(MaintenanceShown(o.page, c.id), antiNoise) << c.id;
  }
  o.page.Button(1026)->click();  // "Do not change" hides the option
  for (int id : {1462, 1019, 1025}) EXPECT_FALSE(MaintenanceShown(o.page, id)) << id;
  o.page.Button(1032)->click();
  for (int id : {1462, 1019, 1025}) EXPECT_TRUE(MaintenanceShown(o.page, id)) << id;
}

TEST_F(SpecialUsbPageTest, TheFullFormFollowsItsKeys) {
  // With the simple mode not switched on, the six anti-noise controls are hidden and the others
  // follow their own keys.
  host.current.SpUsb.availSpifT = 0;
  host.current.SpUsb.availSpifT4 = 1;
  host.current.SpUsb.availUsbReset = 0;
  Opened o(PageId::SpUsb, host);
  for (int id : {1461, 1026, 1032, 1462, 1019, 1025})
    EXPECT_FALSE(MaintenanceShown(o.page, id)) << id;
  for (int id : {1422, 1445, 5050, 1423, 1011, 1022, 1034, 1454, 1451, 5044})
    EXPECT_TRUE(MaintenanceShown(o.page, id)) << id;
  for (int id : {1013, 1023, 1024, 1033, 1450, 1030})
    EXPECT_FALSE(MaintenanceShown(o.page, id)) << id;
}

// The values cover one above the limit, an empty box and one well above. Unlike the decode page,
// this page returns true after resetting the boxes, so the warnings do not keep the user on it.
TEST_F(SpecialUsbPageTest, TimesOutOfRangeAreResetWithAWarningEachAndThePageIsLeft) {
  Opened o(PageId::SpUsb, host);
  o.page.Box(5050)->setText("256");
  o.page.Box(5046)->setText("");
  o.page.Box(5044)->setText("300");
  EXPECT_TRUE(o.page.ValidateSettings());
  ASSERT_EQ(host.messages.shown.size(), 3u);
  for (const auto& m : host.messages.shown) EXPECT_EQ(m.text, "Specify a value from 0 to 255");
  EXPECT_EQ(o.page.Box(5050)->text(), "11");
  EXPECT_EQ(o.page.Box(5046)->text(), "22");
  EXPECT_EQ(o.page.Box(5044)->text(), "33");
}

}  // namespace
}  // namespace tarnel
