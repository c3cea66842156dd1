// Family A's read mode, barcode reader mode, high resolution, illumination
// LED and DPM lighting pages.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <vector>

#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_a_page_ids.h"
#include "tests/settings/pages/family_a_page_rig.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using testing::FamilyAPageRig;

// Tests the read mode, barcode reader mode, high resolution, illumination LED and DPM lighting
// pages, and follows one value on into the parameter image. Each test sets up host.current, opens
// a page, acts on its controls and then compares controls, messages and the stored record. Some
// clicks write into host.current at once, without a store, and the tests read those fields there
// directly. Messages empties its list on each call, so a second call sees only what came after the
// first. This helper builds the range message that a refused entry must produce.
std::string FamilyAReadLightRangeText(int low, int high) {
  char text[64];
  std::snprintf(text, sizeof text, "Specify a value from %d to %d", low, high);
  return text;
}

// A refused or emptied time becomes 10, also where the reference holds a
// time outside the box's range (a reader's 0).
TEST(FamilyAReadModePage, RowsFollowTheModeAndTimesFallBackToTen) {
  struct RowCase {
    int radio;
    bool prevention, delay, oneShot;
  };
  // 1171 is the one radio that opens two rows, the delay and the one-shot time, and 1172 opens
  // none of the three.
  for (const RowCase& c : {RowCase{1111, true, false, false}, RowCase{1112, true, false, false},
                           RowCase{1113, false, true, false}, RowCase{1171, false, true, true},
                           RowCase{1172, false, false, false}, RowCase{1019, false, false, true}}) {
    FamilyAPageRig rig;
    rig.Open(PageId::ReadMode);
    rig.Click(c.radio);
    EXPECT_EQ(rig.Enabled(1015), c.prevention) << c.radio;
    EXPECT_EQ(rig.Enabled(1291), c.prevention) << c.radio;
    EXPECT_EQ(rig.Enabled(1016), c.delay) << c.radio;
    EXPECT_EQ(rig.Enabled(1305), c.delay) << c.radio;
    EXPECT_EQ(rig.Enabled(1017), c.oneShot) << c.radio;
  }
  struct TimeCase {
    int box;
    const char* entry;
    std::string after;
    std::vector<std::string> messages;
  };
  // 0 lies below 1 to 999 and 100 lies above 1 to 99, so both give a message. An emptied box takes
  // 10 without one.
  for (const TimeCase& c : {TimeCase{1016, "0", "10", {FamilyAReadLightRangeText(1, 999)}},
                            TimeCase{1017, "", "10", {}},
                            TimeCase{1015, "100", "10", {FamilyAReadLightRangeText(1, 99)}},
                            TimeCase{1016, "999", "999", {}}}) {
    FamilyAPageRig rig;
    rig.host.defaults.ReadMode = {0, 0, 0, 0};
    // None of the loaded times is 10, so a 10 in the box must be the fallback and not the old
    // value.
    rig.host.current.ReadMode = {3, 5, 300, 7};
    rig.Open(PageId::ReadMode);
    rig.page->Box(c.box)->setText(c.entry);
    rig.Leave(c.box);
    EXPECT_EQ(rig.Text(c.box), c.after) << c.entry;
    EXPECT_EQ(rig.Messages(), c.messages) << c.entry;
  }
}

// The delay set on the page is what the family-A image carries.
TEST(FamilyAReadModePage, TheDelayReachesItsBytesOfTheParameterImage) {
  FamilyAPageRig rig;
  rig.host.current.ReadMode = {2, 5, 20, 7};
  // The braced assignment above replaces the whole struct, so the key has to be set after it or it
  // would be lost.
  rig.host.current.ReadMode.availRead = 1;
  rig.Open(PageId::ReadMode);
  rig.page->Box(1016)->setText("300");
  rig.Leave(1016);
  SETTINGS s = rig.Stored();
  EXPECT_EQ(s.ReadMode.triggerDelay, 300);
  std::vector<uint8_t> image(FamilyAImage().ImageSize(), 0);
  ASSERT_TRUE(SettingsToParamImage(image, s, WholeImageEnv(FamilyAImage())));
  // The delay is stored high byte first: 300 is 0x012C, that is 1 * 256 + 44.
  EXPECT_EQ(image[521], 0x01);
  EXPECT_EQ(image[522], 0x2C);
}

TEST(FamilyABarcodeReaderModePage, EnablingEndsPointScanningOnceWithAWord) {
  struct Case {
    uint8_t markerKey;
    int pointScanning;
    std::vector<std::string> messages;
    int after;
  };
  // With the key, a point scanning mode of 1 or 2 goes to 0 with the message, and a mode already 0
  // gives none. Without the key the mode 2 is left alone and nothing is said.
  for (const Case& c :
       {Case{1, 2, {"Point scanning mode disabled."}, 0},
        Case{1, 1, {"Point scanning mode disabled."}, 0}, Case{1, 0, {}, 0}, Case{0, 2, {}, 2}}) {
    FamilyAPageRig rig;
    rig.host.current.HighSpeed.availRead = 1;
    rig.host.current.MarkerPos.availRead = c.markerKey;
    rig.host.current.MarkerPos.mode = c.pointScanning;
    rig.Open(PageId::HighSpeed);
    EXPECT_EQ(rig.Note(), "");
    rig.Click(1046);
    EXPECT_EQ(rig.Messages(), c.messages) << int(c.markerKey) << " " << c.pointScanning;
    // Read from the host's record and not from Stored: the click itself changes this other page's
    // setting.
    EXPECT_EQ(rig.host.current.MarkerPos.mode, c.after);
    EXPECT_EQ(rig.Note(), FamilyAPageRig::Plain(FixtureText('A', ids::a::kBarcodeReaderModeNote)));
    // Off and on again. Where the first click ended point scanning, the mode is now 0, so there is
    // nothing left to announce.
    rig.Click(1045);
    rig.Click(1046);
    EXPECT_TRUE(rig.Messages().empty());  // said once
    EXPECT_EQ(rig.Stored().HighSpeed.mode, 1);
  }
}

TEST(FamilyAHighResolutionPage, NoteFollowsTheModeOnlyOnModelsWithTheMode) {
  for (uint8_t key : {1, 0}) {
    FamilyAPageRig rig;
    rig.host.current.Expand = {1};
    // Set after the braced assignment, which resets the keys. With key 0 the loaded mode is still
    // 1, yet the note must stay empty.
    rig.host.current.Expand.availRead = key;
    rig.Open(PageId::Expand);
    EXPECT_EQ(rig.Note(), key ? FamilyAPageRig::Plain(FixtureText('A', 11510)) : "");
    rig.Click(1006);
    EXPECT_EQ(rig.Note(), "");
    EXPECT_EQ(rig.Stored().Expand.mode, 0);
  }
}

TEST(FamilyAIlluminationLedPage, LightingTimeOutsideItsRangeBecomesTheReference) {
  struct Case {
    const char* entry;
    std::string after;
    std::vector<std::string> messages;
  };
  // 16 is one above the range and is refused with a message, 15 is its upper end and stays, and an
  // emptied box takes 0 silently.
  for (const Case& c : {Case{"16", "0", {FamilyAReadLightRangeText(0, 15)}}, Case{"", "0", {}},
                        Case{"15", "15", {}}}) {
    FamilyAPageRig rig;
    // The loaded time 5 is neither an entry nor an expected result, so a 0 in the box cannot be
    // the old value.
    rig.host.current.LightLED = {3, 5};
    rig.Open(PageId::LightLED);
    EXPECT_TRUE(rig.Checked(1171));
    rig.page->Box(1015)->setText(c.entry);
    rig.Leave(1015);
    EXPECT_EQ(rig.Text(1015), c.after) << c.entry;
    EXPECT_EQ(rig.Messages(), c.messages) << c.entry;
  }
}

TEST(FamilyADpmLightingPage, AlwaysOffGreysDomeAndRingAndTheExposurePageShowsIt) {
  FamilyAPageRig rig;
  rig.host.current.ExpsrCtrlA.led = 1;
  rig.host.current.ProLight = {1, 1, 0, 1, 0, 128};
  rig.Open(PageId::ProLight);
  EXPECT_EQ(rig.Text(1019), "128");
  // This box is greyed even before the lighting is switched off, while the five controls below
  // become greyed only by the click.
  EXPECT_FALSE(rig.Enabled(1019));
  for (int id : {1018, 1015, 1014, 1016, 1017}) EXPECT_TRUE(rig.Enabled(id)) << id;
  rig.Click(1058);
  for (int id : {1018, 1015, 1014, 1016, 1017}) EXPECT_FALSE(rig.Enabled(id)) << id;
  // The click writes the led value into the host's record at once, which is how another page can
  // see it without a store.
  EXPECT_EQ(rig.host.current.ExpsrCtrlA.led, 0);
  EXPECT_EQ(rig.host.current.ProLight.dome, 1);  // greyed, kept

  FamilyAPageRig exposure;
  exposure.host.current = rig.host.current;
  // Must follow the copy of the record, which would overwrite the key.
  exposure.host.current.ExpsrCtrlA.availLed = 1;
  exposure.Open(PageId::ExpsrCtrl);
  EXPECT_TRUE(exposure.Checked(1058));
}

}  // namespace
}  // namespace tarnel
