// Family A's form of the decoder page.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_a_page_ids.h"
#include "tests/settings/pages/family_a_page_rig.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using testing::FamilyAPageRig;

TEST(FamilyADecodePage, OptionGroupsFollowTheirKeysAndTheSharedOnlyControlsAreGone) {
  FamilyAPageRig rig;
  DecodeAvail& a = rig.host.current.Decode;
  // Turns on the options of group 2 together; in group 1 only the first option gets its key.
  for (int i = 0; i < 4; ++i) a.availDecop2[i] = 1;
  a.availDecop[0] = 1;
  rig.host.current.DecodeA.availLightAuto2 = 1;
  rig.Open(PageId::Decode);
  EXPECT_TRUE(rig.Shown(1268));
  EXPECT_EQ(rig.page->Control(1268)->property("title").toString().toStdString(),
            "Barcode decode option2");
  EXPECT_FALSE(rig.Shown(1269));
  EXPECT_TRUE(rig.Shown(1014));  // an option of group 1 without its group
  EXPECT_FALSE(rig.Shown(1267));
  EXPECT_TRUE(rig.Shown(1270));
  EXPECT_TRUE(rig.Shown(1041));  // "Lcd Mode2", shown by LIGHT_AUTO2
  EXPECT_EQ(rig.Caption(1041), "Lcd Mode2");
  EXPECT_FALSE(rig.Shown(1043));
  // A null control was never created on this form, which is stricter than a hidden one, for which
  // Shown gives false.
  for (int shared : {1008, 1038, 1108, 1473, 1002}) EXPECT_EQ(rig.page->Control(shared), nullptr);
}

TEST(FamilyADecodePage, LevelIsCheckedOnlyWhileShownAndOptionsReachTheirFields) {
  for (uint8_t levelKey : {1, 0}) {
    FamilyAPageRig rig;
    // Differs from the current level of 3, so the value put back after a refused entry shows which
    // record it came from.
    rig.host.defaults.Decode.level = 5;
    rig.host.current.Decode.availDcdlevel = levelKey;
    rig.host.current.Decode.level = 3;
    rig.Open(PageId::Decode);
    rig.page->Box(1035)->setText("0");
    // 0 lies outside 1 to 9. With the key on, the entry is refused with one message and the box
    // returns to the default 5; with it off, the hidden box must not block validation.
    EXPECT_EQ(rig.page->ValidateSettings(), levelKey == 0) << int(levelKey);
    if (levelKey) {
      EXPECT_EQ(rig.Messages(), std::vector<std::string>{"Specify a value from 1 to 9"});
      EXPECT_EQ(rig.Text(1035), "5");
    }
  }
  FamilyAPageRig rig;
  rig.host.current.Decode.readingMode = 1;
  rig.host.current.DecodeA.posCode = 12;
  rig.host.current.DecodeA.laterOption[0] = 1;
  rig.Open(PageId::Decode);
  EXPECT_EQ(rig.Note(), FamilyAPageRig::Plain(FixtureText('A', ids::a::kGlossyNote)));
  EXPECT_EQ(rig.Text(1019), "12");
  EXPECT_TRUE(rig.Checked(1036));
  // Between them the two clicks set laterOption[5], bring readingMode back to 0 and clear the
  // note. The fields loaded earlier, laterOption[0] and posCode, must come through unchanged.
  rig.Click(1043);
  rig.Click(1006);
  EXPECT_EQ(rig.Note(), "");
  const SETTINGS s = rig.Stored();
  EXPECT_EQ(s.DecodeA.laterOption[5], 1);
  EXPECT_EQ(s.DecodeA.laterOption[0], 1);
  EXPECT_EQ(s.DecodeA.posCode, 12);
  EXPECT_EQ(s.Decode.readingMode, 0);
}

// The special USB page offers the first five specific interfaces; a sixth
// loaded from a reader is kept.
TEST(FamilyASpecialUsbPage, OffersFiveSpecificInterfacesAndKeepsAnyOther) {
  // Values count from 0, so 4 is the fifth interface and 5 the sixth.
  for (int loaded : {4, 5}) {
    FamilyAPageRig rig;
    SpUsbAvail& a = rig.host.current.SpUsb;
    a.availSpif = a.availSpifN = a.availSpifT = a.availSpifT4 = a.availSpifHidpos = 1;
    rig.host.current.SpUsb.specificInterface = loaded;
    rig.Open(PageId::SpUsb);
    // Absent even though all the keys are set above.
    EXPECT_EQ(rig.page->Control(1033), nullptr);
    EXPECT_EQ(rig.page->Control(1034), nullptr);
    EXPECT_EQ(rig.Checked(1024), loaded == 4);
    // With 5 loaded, no offered button stands for the value, yet storing the page must give 5 back
    // and not one of the offered values.
    EXPECT_EQ(rig.Stored().SpUsb.specificInterface, loaded);
    rig.Click(1022);
    // A click still replaces a kept value, so a sixth interface does not lock the choice.
    EXPECT_EQ(rig.Stored().SpUsb.specificInterface, 1);
  }
}

}  // namespace
}  // namespace tarnel
