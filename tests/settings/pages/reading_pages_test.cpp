// The reversed-code, direction and illumination pages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

// Uses isHidden() because these pages are never put on screen: isVisible() would be false for each
// control, whereas isHidden() on a child tells whether the page itself hid it.
bool ReadingShown(const FramePage& page, int id) { return !page.Control(id)->isHidden(); }
bool ReadingEnabled(const FramePage& page, int id) { return page.Control(id)->isEnabled(); }
std::string Caption(const FramePage& page, int id) { return page.Button(id)->text().toStdString(); }
// The cast is unchecked, so the id must belong to a combo box on that page.
QComboBox* List(const FramePage& page, int id) { return static_cast<QComboBox*>(page.Control(id)); }

// Opens a page in a fixed order: texts, then the model keys, then the settings. All of it happens
// in the constructor, so a test must fill host.current and the host's switches beforehand. The
// lookup result is dereferenced directly, so the id must be one of the family D pages.
struct ReadingOpened {
  ReadingOpened(PageId id, FakePageHost& host) : page(*FamilyDPages().Find(id), host) {
    page.SetTexts(0);
    page.EnableByModel(&host.current);
    page.LoadSettings(host.current);
  }
  FramePage page;
};

// Read when a test asks, not while the program starts.
std::string ReadingPagesRefused() { return FixtureText('D', 19786); }

// The mirror key swaps which radio carries which caption. Without it, "Normal code" is 1045 and
// mode 0; with it, "Normal code" is 1046 and mode 1. The refusal must therefore follow the meaning
// of the radio, not its id or stored value.
TEST(FrontRearReversalPage, ReverseCodeIsRefusedWhileTravelDocumentsAreRead) {
  struct Case {
    uint8_t mirror;
    int reverse, normal;  // radio ids
    int passport;
    bool refused;
  };
  // Passport values 1 and 2 both cause a refusal, one with each mirror setting. The last case
  // repeats the first with passport reading off, and there the click goes through.
  for (const Case& c : {Case{0, 1046, 1045, 1, true}, Case{1, 1045, 1046, 2, true},
                        Case{0, 1046, 1045, 0, false}}) {
    FakePageHost host;
    host.current.Head.availMirror = c.mirror;
    host.current.FrReversal.availRead = 1;
    host.current.Ocr.passportRead = c.passport;
    host.current.FrReversal.mode = c.mirror ? 1 : 0;  // "Normal code"
    ReadingOpened o(PageId::FrReversal, host);
    EXPECT_EQ(Caption(o.page, c.reverse), "Reverse code");
    EXPECT_EQ(Caption(o.page, c.normal), "Normal code");
    ASSERT_TRUE(o.page.Button(c.normal)->isChecked());
    o.page.Button(c.reverse)->click();
    // The page is stored after a refused click as well, to show that the refusal reaches the saved
    // mode and not only the radios.
    SETTINGS stored = host.current;
    o.page.StoreSettings(&stored);
    if (!c.refused) {
      EXPECT_TRUE(host.messages.shown.empty());
      EXPECT_EQ(stored.FrReversal.mode, 1);
      continue;
    }
    ASSERT_EQ(host.messages.shown.size(), 1u) << int(c.mirror);
    EXPECT_EQ(host.messages.shown[0].kind, plat::MsgKind::Error);
    EXPECT_EQ(host.messages.shown[0].text, ReadingPagesRefused());
    EXPECT_TRUE(o.page.Button(c.normal)->isChecked());
    EXPECT_FALSE(o.page.Button(c.reverse)->isChecked());
    EXPECT_EQ(stored.FrReversal.mode, c.mirror ? 1 : 0);
    // "Normal code" is never refused.
    o.page.Button(c.normal)->click();
    EXPECT_EQ(host.messages.shown.size(), 1u);
  }
}

TEST(FrontRearReversalPage, ModelKeysGreyTheRadiosAndShowTheAutoGroupAndTheLists) {
  struct Case {
    uint8_t read, autoReverse, individual;
  };
  const std::vector<int> lists = {1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009};
  // The two cases are complements, so each of the three keys is seen both on and off.
  for (const Case& c : {Case{1, 0, 1}, Case{0, 1, 0}}) {
    FakePageHost host;
    auto& a = host.current.FrReversal;
    a.availRead = c.read;
    a.availQrautoreverse = c.autoReverse;
    a.availIndivisualFbinverse = c.individual;
    // Gives the eight fields 0, 1, 2, 0, 1, 2, 0, 1, so neighbouring lists differ and a list bound
    // to the wrong neighbour would show.
    for (int i = 0; i < 8; ++i) host.current.FrReversal.individual[i] = i % 3;
    ReadingOpened o(PageId::FrReversal, host);
    o.page.SetTexts(0);  // a second model application keeps three entries
    for (int id : {1139, 1045, 1046}) EXPECT_EQ(ReadingEnabled(o.page, id), c.read != 0) << id;
    // Unlike the main radios, which are only greyed, this group is both greyed and hidden without
    // its key.
    for (int id : {1140, 1047, 1048}) {
      EXPECT_EQ(ReadingEnabled(o.page, id), c.autoReverse != 0) << id;
      EXPECT_EQ(ReadingShown(o.page, id), c.autoReverse != 0) << id;
    }
    for (int id : {1484, 1480, 60001, 1483})
      EXPECT_EQ(ReadingShown(o.page, id), c.individual != 0) << id;
    for (size_t i = 0; i < lists.size(); ++i) {
      EXPECT_EQ(ReadingShown(o.page, lists[i]), c.individual != 0);
      EXPECT_EQ(List(o.page, lists[i])->count(), 3);
      // An index of -1 is a combo box with nothing selected: without the key the lists have their
      // three entries but take no value from the settings.
      EXPECT_EQ(List(o.page, lists[i])->currentIndex(), c.individual ? int(i % 3) : -1);
    }
    SETTINGS stored = host.current;
    // 9 is no valid index for a list of three, so it marks fields the page did not write. Field 4
    // was loaded as 4 % 3 = 1: it comes back as 1 with the key and stays 9 without it.
    for (int& v : stored.FrReversal.individual) v = 9;
    o.page.StoreSettings(&stored);
    EXPECT_EQ(stored.FrReversal.individual[4], c.individual ? 1 : 9);
  }
}

// A refused click puts the selection back on 1045. Radio 1072 is accepted under the same passport
// setting, so the message count stays at 1.
TEST(LightOnDarkPage, LightOnDarkIsRefusedWhileTravelDocumentsAreRead) {
  FakePageHost host;
  host.current.WbReversal.availRead = 1;
  host.current.Head.availAutoread = 1;
  host.current.Ocr.passportRead = 1;
  ReadingOpened o(PageId::WbReversal, host);
  o.page.Button(1046)->click();
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].text, ReadingPagesRefused());
  EXPECT_TRUE(o.page.Button(1045)->isChecked());
  o.page.Button(1072)->click();  // automatic detection is allowed
  EXPECT_EQ(host.messages.shown.size(), 1u);
  EXPECT_TRUE(o.page.Button(1072)->isChecked());
}

// The individual key decides which form is shown. Automatic detection, 1072, needs its own key as
// well and still disappears when the individual form takes over.
TEST(LightOnDarkPage, TheIndividualFormReplacesTheRadiosAndStoresModeThree) {
  struct Case {
    uint8_t individual, autoRead;
  };
  for (const Case& c : {Case{1, 1}, Case{0, 1}, Case{0, 0}}) {
    FakePageHost host;
    auto& a = host.current.WbReversal;
    a.availRead = 1;
    a.availIndivisualWbinverse = c.individual;
    host.current.Head.availAutoread = c.autoRead;
    host.current.WbReversal.mode = 1;
    for (int i = 0; i < 8; ++i) host.current.WbReversal.individual[i] = 2;
    host.current.WbReversal.individual[4] = 7;  // oLV: no list on this page
    ReadingOpened o(PageId::WbReversal, host);
    for (int id : {1139, 1045, 1046}) EXPECT_EQ(ReadingShown(o.page, id), !c.individual) << id;
    EXPECT_EQ(ReadingShown(o.page, 1072), !c.individual && c.autoRead);
    for (int id : {1513, 1505, 1512, 1497, 1504})
      EXPECT_EQ(ReadingShown(o.page, id), c.individual != 0) << id;
    // Moves the first list from 2 to 0, which proves that the list's current choice is stored.
    // Without the individual form that field keeps its 2.
    if (c.individual) List(o.page, 1497)->setCurrentIndex(0);
    SETTINGS stored = host.current;
    o.page.StoreSettings(&stored);
    // The loaded mode is 1 in each case; showing the individual form is enough to turn it into 3
    // on storing, with no radio clicked.
    EXPECT_EQ(stored.WbReversal.mode, c.individual ? 3 : 1);
    EXPECT_EQ(stored.WbReversal.individual[0], c.individual ? 0 : 2);
    // The field without a list must pass through untouched, so storing may not rewrite the whole
    // array.
    EXPECT_EQ(stored.WbReversal.individual[4], 7);
  }
}

TEST(DirectionPage, WithoutTheModeKeyEverythingIsGreyButStillStored) {
  for (uint8_t key : {1, 0}) {
    FakePageHost host;
    host.current.DirRestrict.availMode = key;
    host.current.DirRestrict.angle = 3;
    host.current.DirRestrict.range = 1;
    ReadingOpened o(PageId::DirRestrict, host);
    for (int id : {1427, 1433, 1428, 1006, 1007, 1008, 1009, 1436, 1437}) {
      EXPECT_EQ(ReadingEnabled(o.page, id), key != 0) << id;
      EXPECT_TRUE(ReadingShown(o.page, id)) << id;
    }
    EXPECT_TRUE(o.page.Button(1008)->isChecked());
    SETTINGS stored = host.current;
    // Clears the copy first, so the 3 and 1 found afterwards can only have come from the page.
    // That holds for key 0 too, where the controls are grey but still written.
    stored.DirRestrict.angle = stored.DirRestrict.range = 0;
    o.page.StoreSettings(&stored);
    EXPECT_EQ(stored.DirRestrict.angle, 3);
    EXPECT_EQ(stored.DirRestrict.range, 1);
  }
}

// Turns on the page's model keys for each test. GoogleTest builds a fresh fixture per test, so a
// key or value changed in one does not leak into another; tests adjust the host before opening the
// page.
class IlluminationPageTest : public ::testing::Test {
 protected:
  IlluminationPageTest() {
    auto& a = host.current.Light;
    a.availMode = 1;
    a.availEcoMode = 1;
    a.availType2 = 1;
    a.availVisiblelvl = 1;
    a.availVisiblelvl2 = 1;
    a.availLumimode = 1;
    a.availStandbyLighting = 1;
  }
  FakePageHost host;
};

// The value is not a plain flag: only 10 checks the box. A loaded 1 shows as off and is normalised
// to 0 on storing.
TEST_F(IlluminationPageTest, EcoModeIsOnOnlyForTen) {
  for (int eco : {10, 1, 0}) {
    host.current.Option.ecoMode = eco;
    ReadingOpened o(PageId::Light, host);
    EXPECT_EQ(o.page.Button(1422)->isChecked(), eco == 10) << eco;
    SETTINGS stored = host.current;
    o.page.StoreSettings(&stored);
    EXPECT_EQ(stored.Option.ecoMode, eco == 10 ? 10 : 0);
  }
}

TEST_F(IlluminationPageTest, TypeTwoHidesTheThirdRadioAndTheVisiblePowerNeedsTheServiceSwitch) {
  for (bool service : {false, true}) {
    host.serviceOptions = service;
    ReadingOpened o(PageId::Light, host);
    EXPECT_EQ(Caption(o.page, 1060), FixtureText('D', 11699));
    EXPECT_EQ(ReadingShown(o.page, 1060), service);
    for (int id : {1140, 1067, 1068, 1069}) EXPECT_EQ(ReadingShown(o.page, id), service) << id;
  }
  // The service switch is still on from the loop's last pass, so this page differs from the
  // previous one only in the type 2 key, which changes the caption of 1060.
  host.current.Light.availType2 = 0;
  ReadingOpened o(PageId::Light, host);
  EXPECT_TRUE(ReadingShown(o.page, 1060));
  EXPECT_EQ(Caption(o.page, 1060), FixtureText('D', 11078));
}

// The note follows the control clicked last, including the eco box 1422, while the brightness
// group 1141 appears only with radio 1059 and goes away again with 1058.
TEST_F(IlluminationPageTest, AutomaticLightingShowsTheBrightnessAndEachRadioExplainsItself) {
  host.current.Light.led = 0;
  ReadingOpened o(PageId::Light, host);
  EXPECT_FALSE(ReadingShown(o.page, 1141));
  EXPECT_EQ(o.page.NoteBox()->toPlainText().toStdString(), FixtureText('D', 11700));
  o.page.Button(1059)->click();
  EXPECT_TRUE(ReadingShown(o.page, 1141));
  EXPECT_EQ(o.page.NoteBox()->toPlainText().toStdString(), FixtureText('D', 11701));
  o.page.Button(1058)->click();
  EXPECT_FALSE(ReadingShown(o.page, 1141));
  o.page.Button(1422)->click();
  EXPECT_EQ(o.page.NoteBox()->toPlainText().toStdString(), FixtureText('D', 11728));
}

TEST_F(IlluminationPageTest, WithoutLightControlTheLedRadiosHideButTheModeIsStored) {
  host.current.Light.availLightControlDisable = 1;
  // With type 2 and the service switch on, radio 1060 would normally be shown, so its absence here
  // is due to the light control key.
  host.serviceOptions = true;
  host.current.Light.led = 2;
  host.current.Light.lightDuringDetection = 1;
  ReadingOpened o(PageId::Light, host);
  for (int id : {1136, 1058, 1059, 1060}) EXPECT_FALSE(ReadingShown(o.page, id)) << id;
  EXPECT_EQ(o.page.NoteBox()->toPlainText().toStdString(), FixtureText('D', 11995));
  SETTINGS stored = host.current;
  // Zeroed so that the 2 read back must have been written by the page, although its radios are
  // hidden.
  stored.Light.led = 0;
  o.page.StoreSettings(&stored);
  EXPECT_EQ(stored.Light.led, 2);
}

// Shared fields: the page current when storing writes them, the others
// read them afresh when loaded.
TEST_F(IlluminationPageTest, SharesTheAutoSenseLevelAndTheEcoMode) {
  host.current.Triger.sensitivity = 0;
  host.current.Option.ecoMode = 0;
  host.current.Option.availMode = 1;
  // All three pages are open at once over the same settings, each holding the values it loaded.
  // Here that is sensitivity 0 and eco mode 0.
  ReadingOpened light(PageId::Light, host);
  ReadingOpened level(PageId::CodeLv, host);
  ReadingOpened option(PageId::Option, host);
  level.page.LoadSettings(host.current);
  level.page.Button(1013)->click();
  level.page.StoreSettings(&host.current);
  // The reload must come before the store. The light page still holds the level 0 from its
  // opening, and storing that would overwrite the 2 just written by the level page.
  light.page.LoadSettings(host.current);
  light.page.Button(1422)->click();
  light.page.StoreSettings(&host.current);
  EXPECT_EQ(host.current.Triger.sensitivity, 2);  // the light page keeps the level
  EXPECT_EQ(host.current.Option.ecoMode, 10);
  option.page.LoadSettings(host.current);
  // This box shows the eco value as a hexadecimal digit, so 10 appears as "a". Entering 0 there
  // leaves the light page's box unchecked after its next load.
  EXPECT_EQ(option.page.Box(5019)->text(), "a");
  option.page.Box(5019)->setText("0");
  option.page.StoreSettings(&host.current);
  light.page.LoadSettings(host.current);
  EXPECT_FALSE(light.page.Button(1422)->isChecked());
}

// Bar-code reader mode switches the others off with one warning; any
// non-zero point-scanning value counts as on.
TEST(ReaderModePage, SwitchingItOnTurnsPointScanningAndMultiLineReadingOff) {
  struct Case {
    int point, stacked;
    const char* warning;  // nullptr: none
    int pointAfter, stackedAfter;
  };
  // The wording depends on which of the two modes was on. With both on there is one combined
  // message rather than two, and with neither on there is none.
  for (const Case& c :
       {Case{1, 1, "Multi-line barcode and point scanning mode disabled.", 0, 0},
        Case{2, 1, "Multi-line barcode and point scanning mode disabled.", 0, 0},
        Case{0, 1, "Multi-line barcode disabled.", 0, 0},
        Case{2, 0, "Point scanning mode disabled.", 0, 0}, Case{0, 0, nullptr, 0, 0}}) {
    FakePageHost host;
    host.current.BarCodeRdrMode.availRead = 1;
    host.current.MarkerPos.availRead = 1;
    host.current.Stacked.availRead = 1;
    host.current.MarkerPos.mode = c.point;
    host.current.Stacked.enabled = c.stacked;
    ReadingOpened o(PageId::BarCodeRdrMode, host);
    o.page.Button(1046)->click();
    EXPECT_EQ(o.page.NoteBox()->toPlainText().toStdString(), FixtureText('D', 11713));
    ASSERT_EQ(host.messages.shown.size(), c.warning ? 1u : 0u) << c.point << c.stacked;
    if (c.warning) {
      EXPECT_EQ(host.messages.shown[0].text, c.warning);
      EXPECT_EQ(host.messages.shown[0].kind, plat::MsgKind::Warning);
    }
    // Read straight from host.current with no StoreSettings call: the click itself switches the
    // other modes off in the shared settings.
    EXPECT_EQ(host.current.MarkerPos.mode, c.pointAfter);
    EXPECT_EQ(host.current.Stacked.enabled, c.stackedAfter);
  }
}

// The first click gives two messages in a fixed order, the marker text and then the end of reader
// mode. Both side effects land in host.current at once, without storing.
TEST(PointScanningPage, SwitchingItOnShowsTheMarkerOnceAndEndsReaderMode) {
  FakePageHost host;
  host.current.MarkerPos.availRead = 1;
  host.current.MarkerPos.availMode2 = 1;
  host.current.Blv.availMarker = 1;
  host.current.BarCodeRdrMode.availRead = 1;
  host.current.BarCodeRdrMode.read = 1;
  ReadingOpened o(PageId::MarkerPos, host);
  EXPECT_EQ(Caption(o.page, 1046), "Mode 1");
  EXPECT_TRUE(ReadingShown(o.page, 1072));
  o.page.Button(1072)->click();
  ASSERT_EQ(host.messages.shown.size(), 2u);
  EXPECT_EQ(host.messages.shown[0].text, FixtureText('D', 12166));
  EXPECT_EQ(host.messages.shown[1].text, "Barcode reader mode disabled.");
  EXPECT_EQ(host.current.Blv.marker, 1);
  EXPECT_EQ(host.current.BarCodeRdrMode.read, 0);
  EXPECT_EQ(o.page.NoteBox()->toPlainText().toStdString(), FixtureText('D', 11975));
  // Changing between the two modes is not switching on again, so only the note changes and the
  // message total stays at 2.
  o.page.Button(1046)->click();
  EXPECT_EQ(host.messages.shown.size(), 2u);
  EXPECT_EQ(o.page.NoteBox()->toPlainText().toStdString(), FixtureText('D', 11974));
}

TEST(PointScanningPage, WithoutModeTwoTheThirdRadioHidesAndWithoutTheReadKeyNoNote) {
  struct Case {
    uint8_t read, mode2;
  };
  for (const Case& c : {Case{1, 0}, Case{0, 1}}) {
    FakePageHost host;
    host.current.MarkerPos.availRead = c.read;
    host.current.MarkerPos.availMode2 = c.mode2;
    // Without mode two, the settings still hold a 2, a value the page no longer offers.
    host.current.MarkerPos.mode = c.mode2 ? 1 : 2;
    ReadingOpened o(PageId::MarkerPos, host);
    for (int id : {1139, 1045, 1046}) EXPECT_EQ(ReadingEnabled(o.page, id), c.read != 0) << id;
    EXPECT_EQ(ReadingShown(o.page, 1072), c.mode2 != 0);
    // "Mode 1" is used only when there is a second mode to tell it from; otherwise the same radio
    // reads "Enabled".
    EXPECT_EQ(Caption(o.page, 1046), c.mode2 ? "Mode 1" : "Enabled");
    EXPECT_EQ(o.page.NoteBox()->toPlainText().isEmpty(), c.read == 0);
    // Bites only when mode two is missing: the loaded 2 must then leave both remaining radios
    // unchecked instead of falling back to one of them. With mode two present the condition holds
    // whatever is checked.
    for (int id : {1045, 1046}) EXPECT_FALSE(o.page.Button(id)->isChecked() && !c.mode2);
  }
}

TEST(ReadingSubjectPage, OcrModelsMentionPassportsAndKeysShowTheirControls) {
  struct Case {
    uint8_t read, lcd, filter, ocr;
  };
  for (const Case& c : {Case{1, 0, 1, 1}, Case{0, 1, 0, 0}}) {
    FakePageHost host;
    auto& a = host.current.ReadTarget;
    a.availRead = c.read;
    a.availLcd = c.lcd;
    a.availFilter = c.filter;
    host.current.Head.availOcr = c.ocr;
    // The value is a zero-based index, so 2 selects the third entry, "Filter3". It is loaded even
    // in the case where the filter controls are hidden.
    host.current.ReadTarget.filterSize = 2;
    ReadingOpened o(PageId::ReadTarget, host);
    EXPECT_EQ(Caption(o.page, 1045), FixtureText('D', c.ocr ? 12107 : 11066));
    EXPECT_EQ(Caption(o.page, 1046), FixtureText('D', c.ocr ? 12108 : 11067));
    for (int id : {1139, 1045, 1046, 1072})
      EXPECT_EQ(ReadingEnabled(o.page, id), c.read != 0) << id;
    EXPECT_EQ(ReadingShown(o.page, 1072), c.lcd != 0);
    for (int id : {1385, 1029, 1393, 1390})
      EXPECT_EQ(ReadingShown(o.page, id), c.filter != 0) << id;
    // Applying the texts again must neither add the entries a second time nor lose the selection,
    // so the list still has three entries and shows "Filter3".
    o.page.SetTexts(0);
    EXPECT_EQ(List(o.page, 1390)->count(), 3);
    EXPECT_EQ(List(o.page, 1390)->currentText(), "Filter3");
    EXPECT_TRUE(o.page.NoteBox()->toPlainText().isEmpty())
        << o.page.NoteBox()->toPlainText().toStdString();
    // Clicked only with the read key, since click() does nothing on a disabled button. Until such
    // a click the note stays empty.
    if (c.read) {
      o.page.Button(1046)->click();
      EXPECT_EQ(o.page.NoteBox()->toPlainText().toStdString(),
                FixtureText('D', c.ocr ? 12114 : 11080));
    }
  }
}

}  // namespace
}  // namespace tarnel
