// Family A's keyboard page: the layout list shown and stored, the interval
// and its packet field, the CAPS LOCK group, and the Bluetooth block of a
// keyboard with a local device ID.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_a_page_ids.h"
#include "settings/pages/family_a/bluetooth_link_block.h"
#include "tests/settings/pages/family_a_interface_rig.h"
#include "tests/support/fixture_texts.h"
#include "tests/support/layout_fit.h"

namespace tarnel {
namespace {

using testing::ARig;
using testing::FamilyABlock;

constexpr int kTypeList = 1002, kIntervalList = 1003, kIntervalGroup = 1161;
constexpr int kCapsLockGroup = 1156, kCapsOff = 1075;

std::vector<std::string> Items(QComboBox* list) {
  std::vector<std::string> out;
  for (int i = 0; i < list->count(); ++i) out.push_back(list->itemText(i).toStdString());
  return out;
}

auto Keys(bool utf, bool czech, bool localId) {
  return [=](SETTINGS& s) {
    s.Keyboard.availUtf = utf;
    s.Keyboard.availCzech = czech;
    s.Serial.availBluetoothLocaldeviceid = localId;
    s.Keyboard.availPacketsendinterval = 0;
    s.Bluetooth.connectMethod = 0;
    s.Bluetooth.connectKind = 3;
    s.Serial.availBluetoothNochange = 1;
  };
}

TEST(FamilyAKeyboardPage, TheLayoutListFollowsTheLinkAndTheKeys) {
  const std::vector<std::string> countries = {
      "U.S.English(101 key type)", "Germany(102 key type)", "French(102 key type)",
      "U.K.English(102 key type)", "Italian(102 key type)", "Swedish(102 key type)",
      "Japanese(106 key type)"};
  const std::string sjis = FixtureText('A', 11733), utf8 = FixtureText('A', 11734);
  const std::string czech = FixtureText('A', 11667);
  struct Case {
    int link;
    bool utf, czech, localId;
    std::vector<std::string> after;  // the entries after the countries
  };
  // The block names no IBM 5576 layout on any link: the conversions stand
  // after the countries wherever the model offers them.
  const Case cases[] = {
      {2, true, true, false, {sjis, utf8, czech}},
      {1, true, true, false, {sjis, utf8, czech}},
      {1, false, false, false, {}},
      {0, true, true, false, {sjis, utf8, czech}},
      {2, true, true, true, {sjis, utf8, czech}},
      {2, false, true, true, {czech}},
      {0, false, false, false, {}},
      {0, true, false, false, {sjis, utf8}},
  };
  for (const Case& c : cases) {
    ARig rig(PageId::Keyboard, c.link, Keys(c.utf, c.czech, c.localId));
    std::vector<std::string> want = countries;
    want.insert(want.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(Items(rig.List(kTypeList)), want)
        << "link " << c.link << " utf " << c.utf << " czech " << c.czech << " id " << c.localId;
  }
}

TEST(FamilyAKeyboardPage, TheStoredLayoutIsNumberedAsTheBlockNumbersIt) {
  struct Case {
    int shown;   // on screen, Czech last
    int stored;  // Czech before the conversions
    int code;    // the block's layout code
  };
  for (const Case& c : {Case{9, 7, 10}, Case{8, 9, 6}, Case{7, 8, 5}, Case{2, 2, 2}}) {
    ARig rig(PageId::Keyboard, 0, Keys(true, true, false));
    rig.Choose(kTypeList, c.shown);
    const SETTINGS stored = rig.Stored();
    EXPECT_EQ(stored.Keyboard.keyboardType, c.stored) << c.shown;
    EXPECT_EQ(FamilyABlock(stored)[32] >> 4, c.code) << c.shown;
    // And back: the stored index shows the same entry.
    rig.page->LoadSettings(stored);
    EXPECT_EQ(rig.List(kTypeList)->currentIndex(), c.shown);
  }
}

TEST(FamilyAKeyboardPage, ThePacketIntervalTakesTheValueAndHidesItsList) {
  ARig packet(PageId::Keyboard, 0, [](SETTINGS& s) {
    Keys(true, true, false)(s);
    s.Keyboard.availPacketsendinterval = 1;
    s.Keyboard.transmitInterval = 2;
    s.PacketInterval.interval = 1;
  });
  EXPECT_FALSE(packet.Shown(kIntervalGroup));
  EXPECT_FALSE(packet.Shown(kIntervalList));
  EXPECT_EQ(packet.List(kIntervalList)->currentIndex(), 1);
  packet.List(kIntervalList)->setCurrentIndex(5);
  SETTINGS stored = packet.Stored();
  EXPECT_EQ(stored.PacketInterval.interval, 5);
  EXPECT_EQ(stored.Keyboard.transmitInterval, 2) << "the normal field stays";
  EXPECT_EQ(FamilyABlock(stored)[776] & 0x07, 5);

  ARig normal(PageId::Keyboard, 0, [](SETTINGS& s) {
    Keys(true, true, false)(s);
    s.Keyboard.availIntvltype2 = 0;
  });
  EXPECT_TRUE(normal.Shown(kIntervalList));
  EXPECT_EQ(normal.List(kIntervalList)->itemText(0), "3ms");
  normal.Choose(kIntervalList, 4);
  stored = normal.Stored();
  EXPECT_EQ(stored.Keyboard.transmitInterval, 4);
  EXPECT_EQ(stored.PacketInterval.interval, normal.host.current.PacketInterval.interval);
  ARig bluetooth(PageId::Keyboard, 2, Keys(true, true, true));
  EXPECT_EQ(bluetooth.List(kIntervalList)->itemText(0), "1ms");
}

// Family A's readers send special keys with a UTF-16 conversion too: a
// loaded or chosen conversion neither warns nor switches them off.
TEST(FamilyAKeyboardPage, UtfConversionsKeepTheSpecialKeys) {
  constexpr int kSpecialOff = 1094, kSpecialOn = 1093;
  constexpr int kSjisShown = 7, kUtf8Shown = 8;  // after the seven countries on USB
  for (int shown : {kSjisShown, kUtf8Shown}) {
    ARig rig(PageId::Keyboard, 0, [](SETTINGS& s) {
      Keys(true, false, false)(s);
      s.Keyboard.availNumkey = s.Keyboard.availSpecific = 1;
      s.Keyboard.keyboardType = 7;  // Shift_JIS -> UTF-16 as stored
      s.Keyboard.specialKeyTransfer = 1;
    });
    SCOPED_TRACE(shown);
    EXPECT_TRUE(rig.page->Button(kSpecialOn)->isChecked());
    rig.Choose(kTypeList, shown);
    rig.page->EnableByModel(&rig.host.current);
    EXPECT_TRUE(rig.host.messages.shown.empty());
    EXPECT_TRUE(rig.page->Button(kSpecialOn)->isChecked());
    EXPECT_FALSE(rig.page->Button(kSpecialOff)->isChecked());
    for (int id : {kSpecialOff, kSpecialOn}) EXPECT_TRUE(rig.Enabled(id)) << id;
    EXPECT_EQ(rig.Stored().Keyboard.specialKeyTransfer, 1);
  }
}

TEST(FamilyAKeyboardPage, CapsModeAutoHidesTheCapsLockGroup) {
  for (int mode : {0, 1}) {
    ARig rig(PageId::Keyboard, 0, [&](SETTINGS& s) { s.Keyboard.capsMode = mode; });
    EXPECT_EQ(rig.Shown(kCapsLockGroup), mode == 0);
    EXPECT_EQ(rig.Shown(kCapsOff), mode == 0);
  }
  ARig rig(PageId::Keyboard, 0, [](SETTINGS& s) { s.Keyboard.capsMode = 1; });
  rig.Click(1095);  // manual
  EXPECT_TRUE(rig.Shown(kCapsLockGroup));
}

TEST(FamilyAKeyboardPage, WithoutALocalDeviceIdNoBluetoothControlShows) {
  ARig rig(PageId::Keyboard, 2, Keys(true, true, false));
  for (int id : {bt_link::kModeGroup, bt_link::kMaster, bt_link::kSlave, bt_link::kTargetBox,
                 bt_link::kAutoOffList, bt_link::kSecurityOn, bt_link::kPinBox, bt_link::kLocalId0,
                 bt_link::kSpecific, bt_link::kWait2})
    EXPECT_FALSE(rig.Shown(id)) << id;
  EXPECT_EQ(rig.Stored().Bluetooth.connectMethod, 0) << "the method is kept";

  ARig withId(PageId::Keyboard, 2, Keys(true, true, true));
  for (int id : {bt_link::kModeGroup, bt_link::kWait2, bt_link::kAutoOffList, bt_link::kLocalId0})
    EXPECT_TRUE(withId.Shown(id)) << id;
  EXPECT_EQ(withId.Stored().Bluetooth.connectMethod, 1) << "a keyboard connects to a device";
}

// Visiting the keyboard page leaves the serial page's "Connect to UO41"
// where nothing the keyboard sends tells a read otherwise: a reader's block
// holds no method, so a rewritten one would not come back from the reader,
// and where the block is the same under either method the user's choice
// stays.
TEST(FamilyAKeyboardPage, TheMethodBecomesADeviceOnlyWhereTheBlockTellsIt) {
  struct Case {
    int mode, security, noChange;
    int method;  // stored from 0
  };
  const Case cases[] = {
      {4, 0, 1, 0},  // no change: the same block under either method
      {4, 2, 1, 0},  // the third security mode sends the default PIN too
      {4, 1, 0, 0},  // a keyboard's PIN goes under either method
      {3, 0, 1, 1},  // a slave towards the adapter would send the no-change flag
      {3, 0, 0, 0},  // a slave without that capability: the same block
      {1, 0, 0, 1},  // a master connects to a device of the user's choice
      {2, 0, 1, 1}, {0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    ARig rig(PageId::Keyboard, 2, [&](SETTINGS& s) {
      Keys(true, true, true)(s);
      s.Bluetooth.connectKind = c.mode;
      s.Bluetooth.security = c.security;
      s.Serial.availBluetoothNochange = static_cast<uint8_t>(c.noChange);
      std::strcpy(s.Bluetooth.connectData, c.mode == 1 ? "0011223344AB" : "UO41--123456");
    });
    EXPECT_EQ(rig.Stored().Bluetooth.connectMethod, c.method)
        << "mode " << c.mode << ", security " << c.security << ", no-change " << c.noChange;
  }
  // A change on the page that needs the device shows on the serial page.
  ARig rig(PageId::Keyboard, 2, [](SETTINGS& s) {
    Keys(true, true, true)(s);
    s.Bluetooth.connectKind = 4;
  });
  rig.Click(bt_link::kSlave);
  EXPECT_EQ(rig.Stored().Bluetooth.connectMethod, 1);
}

TEST(FamilyAKeyboardPage, ThePinIsCheckedAsOnTheSerialPage) {
  ARig rig(PageId::Keyboard, 2, [](SETTINGS& s) {
    Keys(true, true, true)(s);
    s.Bluetooth.security = 1;
  });
  ASSERT_TRUE(rig.Shown(bt_link::kPinBox));
  rig.Type(bt_link::kPinBox, "NAK1");
  EXPECT_FALSE(rig.page->ValidateSettings());
  rig.Type(bt_link::kPinBox, "4321");
  EXPECT_TRUE(rig.page->ValidateSettings());
  const SETTINGS stored = rig.Stored();
  EXPECT_STREQ(stored.Bluetooth.pinCode, "4321");
  const std::vector<uint8_t> block = FamilyABlock(stored);
  EXPECT_EQ(block[468], 4) << "the PIN's length";
  EXPECT_EQ(std::string(block.begin() + 469, block.begin() + 473), "4321");
}

TEST(FamilyAKeyboardPage, TheBluetoothBlockFitsInBothLanguages) {
  for (auto language : {plat::Language::English, plat::Language::Japanese}) {
    SetLanguage(language);
    ARig rig(PageId::Keyboard, 2, [](SETTINGS& s) {
      Keys(true, true, true)(s);
      s.Bluetooth.connectKind = 1;
      s.Bluetooth.security = 1;
    });
    rig.page->show();
    rig.Click(bt_link::kSpecific);
    for (const std::string& problem : testing_support::LayoutProblems(*rig.page))
      ADD_FAILURE() << problem;
  }
  SetLanguage(plat::Language::English);
}

// The host's NUM LOCK shows for a keyboard wedge only, greyed with the note
// that neither the block nor the setting file keeps it.
TEST(FamilyAKeyboardPage, NumLockShowsGreyedForAKeyboardWedgeOnly) {
  constexpr int kNumLockGroup = 1157, kNumLockOn = 1077, kNumLockOff = 1078, kNote = 5247;
  struct Case {
    int link;
    uint8_t key;
    bool shown;
  };
  for (const Case& c : {Case{0, 1, false}, Case{1, 1, true}, Case{1, 0, true}, Case{2, 1, false}}) {
    ARig rig(PageId::Keyboard, c.link, [&](SETTINGS& s) {
      s.Keyboard.availNumlock = c.key;
      s.InterfaceA.numLock = 1;
    });
    for (int id : {kNumLockOff, kNote}) EXPECT_EQ(rig.Shown(id), c.shown) << c.link << int(c.key);
    if (!c.shown) continue;
    EXPECT_EQ(rig.Enabled(kNumLockGroup), c.key == 1);
    for (int id : {kNumLockOn, kNumLockOff}) EXPECT_FALSE(rig.Enabled(id)) << int(c.key);
    EXPECT_EQ(rig.page->Control(kNote)->property("text").toString().toStdString(),
              FixtureText('A', ids::a::kNotKept));
    EXPECT_TRUE(rig.page->Button(kNumLockOff)->isChecked()) << "shown as the record holds it";
  }
  for (auto language : {plat::Language::English, plat::Language::Japanese}) {
    SetLanguage(language);
    ARig rig(PageId::Keyboard, 1, [](SETTINGS&) {});
    rig.page->show();
    for (const std::string& problem : testing_support::LayoutProblems(*rig.page))
      ADD_FAILURE() << problem;
  }
  SetLanguage(plat::Language::English);
}

// The keys that turn the interval's and the kanji conversion's notes into
// "-".
TEST(FamilyAKeyboardPage, ExplanationsByKey) {
  constexpr int kKanji = 1011;
  struct Case {
    int control;
    bool localId, kanjiKey;
    bool dash;
  };
  for (const Case& c :
       {Case{kIntervalList, true, false, true}, Case{kIntervalList, false, false, false},
        Case{kKanji, false, true, true}, Case{kKanji, false, false, false}}) {
    ARig rig(PageId::Keyboard, 0, [&](SETTINGS& s) {
      Keys(false, false, c.localId)(s);
      s.Keyboard.availBindatatransformkanji = c.kanjiKey;
      s.Keyboard.binaryConversion = 0;
    });
    if (c.control == kIntervalList)
      rig.Choose(kIntervalList, 2);
    else
      rig.Click(kKanji);
    const std::string note = rig.page->NoteBox()->toPlainText().toStdString();
    if (c.dash) {
      EXPECT_EQ(note, "-") << c.control;
    } else {
      EXPECT_NE(note, "-") << c.control;
      EXPECT_FALSE(note.empty()) << c.control << ": the landed explanation";
    }
  }
}

}  // namespace
}  // namespace tarnel
