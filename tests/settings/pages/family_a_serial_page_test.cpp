// Family A's serial page: the groups of each link type, the Bluetooth
// block's target, PIN and auto-disconnection rules, the connection method
// and communication mode, and the values as the family's block carries them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_a_page_ids.h"
#include "settings/pages/family_a/bluetooth_link_block.h"
#include "settings/pages/family_a/connect_label_request.h"
#include "tests/settings/pages/family_a_interface_rig.h"
#include "tests/support/fixture_texts.h"
#include "tests/support/layout_fit.h"

namespace tarnel {
namespace {

using namespace bt_link;
using testing::ARig;
using testing::FamilyABlock;

// Tests the serial page for its three link types, numbered 0 for USB, 1 for RS-232C and 2 for
// Bluetooth. An ARig is built from the page, a link type, a function that adjusts the record
// before the page is used, and in some tests a series. The tests then click, type or choose, and
// check shown groups, messages and the stored record. Where a value has to reach the device's
// settings, the stored record is passed to FamilyABlock and single bytes or bits of the result are
// compared. Most adjusting functions begin with MasterByAddress and then change the few fields the
// case is about.
constexpr int kCommGroup = 5233, kNoAck = 5234, kAckNak = 5235, kPackHost = 5236,
              kPackAdapter = 5237;
constexpr int kBufferGroup = 5238, kBufferOff = 5239, kBufferOn = 5240, kStartAuto = 5242,
              kStartTrigger = 5243, kCharger = 5244, kBufferNote = 5245, kChargerNote = 5246;
constexpr int kSpeedList = 1028, kCtsRadio = 1006, kAckNakRadio = 1009, kRtsRadio = 1034;
constexpr int kAckNakTime = 1038;

// A model that connects to an optional device as master, by address, with
// security on: the block shows its most.
void MasterByAddress(SETTINGS& s) {
  // Method 1 connects to a device and 0 to the adapter. Kind 1 is a master by address; further
  // down 2 stands for a local name, 3 for a slave and 0 for an adapter number.
  s.Bluetooth.connectMethod = 1;
  s.Bluetooth.connectKind = 1;
  s.Bluetooth.security = 1;
  s.Bluetooth.commMode = 1;
  std::strcpy(s.Bluetooth.connectData, "12AB34CD56EF");
  std::strcpy(s.Bluetooth.pinCode, "1234");
}

TEST(FamilyASerialPage, EachLinkTypeShowsItsGroups) {
  struct Row {
    const char* what;
    int id;
    bool usb, rs232c, bluetooth;
  };
  // Two rows are false on every link because of the starting state and not the link: the waiting
  // time needs a slave, and the clear-buffer choice needs the specific settings opened. The next
  // test brings both up.
  const Row rows[] = {
      {"speed", kSpeedList, false, true, false},
      {"CTS monitoring", kCtsRadio, true, true, false},
      {"ACK/NAK", kAckNakRadio, true, true, false},
      {"RTS", kRtsRadio, false, true, false},
      {"ACK/NAK time-out", kAckNakTime, true, true, true},
      {"connection method", kToDevice, false, false, true},
      {"communication mode", kNoAck, false, false, true},
      {"mode", kMaster, false, false, true},
      {"target", kTargetBox, false, false, true},
      {"label print", kPrint, false, false, true},
      {"waiting time (slave only)", kWait2, false, false, false},
      {"auto disconnection", kAutoOffList, false, false, true},
      {"security", kSecurityOn, false, false, true},
      {"PIN", kPinBox, false, false, true},
      {"local device ID", kLocalId0, false, false, true},
      {"specific settings", kSpecific, false, false, true},
      {"clear buffer (behind the specific settings)", kClearBuffer, false, false, false},
      {"buffering", kBufferOn, false, false, true},
  };
  for (int link : {0, 1, 2}) {
    // The wired links get the same full Bluetooth values, so their Bluetooth groups are hidden by
    // the link type and not by empty settings.
    ARig rig(PageId::Serial, link, MasterByAddress);
    for (const Row& r : rows) {
      const bool want = link == 0 ? r.usb : link == 1 ? r.rs232c : r.bluetooth;
      EXPECT_EQ(rig.Shown(r.id), want) << r.what << " on link " << link;
    }
  }
}

TEST(FamilyASerialPage, BluetoothChoicesShowTheirGroups) {
  // The clicks below build on each other: the stealth choice is checked with the slave chosen and
  // the specific settings open.
  ARig rig(PageId::Serial, 2, MasterByAddress);
  rig.Click(kSlave);
  EXPECT_FALSE(rig.Shown(kTargetBox));
  EXPECT_TRUE(rig.Shown(kWait2));
  rig.Click(kSpecific);
  EXPECT_TRUE(rig.Shown(kClearBuffer));
  EXPECT_TRUE(rig.Shown(kStealth)) << "stealth is for a slave";
  rig.Click(kSecurityOff);
  EXPECT_FALSE(rig.Shown(kPinBox));
  // Connecting to the adapter removes the choices that concern a device, but the
  // auto-disconnection list has to stay.
  rig.Click(kToAdapter);
  for (int id : {kMaster, kTargetBox, kWait2, kSecurityOn, kPinBox, kStealth})
    EXPECT_FALSE(rig.Shown(id)) << id;
  EXPECT_TRUE(rig.Shown(kAutoOffList));
  // Without the local device ID key its group goes.
  ARig plain(PageId::Serial, 2, [](SETTINGS& s) {
    // Called first, so that the keys cleared afterwards keep their zeros whatever it sets.
    MasterByAddress(s);
    s.Serial.availBluetoothLocaldeviceid = 0;
    s.Serial.availBluetoothSecurityssp = 0;
  });
  EXPECT_FALSE(plain.Shown(kLocalId0));
  EXPECT_TRUE(plain.Shown(kSecurityOn));
  // Clearing the second key takes away only the third security choice; security on is still
  // offered.
  EXPECT_FALSE(plain.Shown(kSecurityThird));
}

// The specific settings switch opens the clear-buffer choice: stealth alone
// does not offer it.
TEST(FamilyASerialPage, SpecificSettingsNeedTheClearBufferKey) {
  struct Case {
    uint8_t bufclear, stealth;
    bool shown;
  };
  // The expected value equals the clear-buffer key in all four combinations, so the stealth key
  // has no say either way.
  for (const Case& c : {Case{1, 1, true}, Case{1, 0, true}, Case{0, 1, false}, Case{0, 0, false}}) {
    ARig rig(PageId::Serial, 2, [&](SETTINGS& s) {
      MasterByAddress(s);
      s.Serial.availBluetoothBufclear = c.bufclear;
      s.Serial.availBluetoothStealth = c.stealth;
    });
    EXPECT_EQ(rig.Shown(kSpecific), c.shown)
        << "clear buffer " << int(c.bufclear) << ", stealth " << int(c.stealth);
  }
}

TEST(FamilyASerialPage, BluetoothBlockFitsInBothLanguages) {
  for (auto language : {plat::Language::English, plat::Language::Japanese}) {
    SetLanguage(language);
    ARig rig(PageId::Serial, 2, MasterByAddress);
    // Qt counts the children of a hidden window as not visible, so the page is shown before its
    // layout is examined.
    rig.page->show();
    rig.Click(kSpecific);
    for (const std::string& problem : testing_support::LayoutProblems(*rig.page))
      ADD_FAILURE() << problem;
    // The slave layout shows other groups than the master layout, so it is examined separately
    // with the specific settings still open.
    rig.Click(kSlave);
    for (const std::string& problem : testing_support::LayoutProblems(*rig.page))
      ADD_FAILURE() << "slave: " << problem;
  }
  // The language outlives this test, and other tests compare English texts such as "5 min", so it
  // is set back.
  SetLanguage(plat::Language::English);
}

TEST(FamilyASerialPage, TheSpeedListStartsAtTheModelsLowestRate) {
  struct Case {
    uint8_t b1200, b2400, b4800;
    const char* first;
  };
  // In the last case 1200 and 2400 are present but 4800 is not, and the list starts at 9600. A low
  // rate therefore counts only when the rates between it and 9600 are there too.
  for (const Case& c : {Case{1, 1, 1, "1200"}, Case{0, 1, 1, "2400"}, Case{0, 0, 1, "4800"},
                        Case{1, 1, 0, "9600"}}) {
    ARig rig(PageId::Serial, 1, [&](SETTINGS& s) {
      s.Serial.avail1200bps = c.b1200;
      s.Serial.avail2400bps = c.b2400;
      s.Serial.avail4800bps = c.b4800;
    });
    EXPECT_EQ(rig.List(kSpeedList)->itemText(0).toStdString(), c.first);
  }
}

TEST(FamilyASerialPage, TargetChecksFollowTheDeviceRow) {
  struct Case {
    int row;  // -1: an adapter number
    std::string text;
    int error;
  };
  // An adapter number passes as the prefixed form or as 16 digits; a letter at its end or a 15th
  // digit as the last one is refused. An address needs 12 hex digits, so 11 fail. A local name may
  // be 16 spaces, but 0x7F and bytes above it are refused.
  const Case cases[] = {
      {-1, "UO41--123456", 0},
      {-1, "1234567890123456", 0},
      {-1, "UO41--12345A", 10969},
      {-1, "123456789012345", 10969},
      {kAddressRow, "12AB34CD56EF", 0},
      {kAddressRow, "12AB34CD56E", 10964},
      {kLocalNameRow, std::string(16, ' '), 0},
      {kLocalNameRow, "name\xC3\xA9", 10965},
      {kLocalNameRow, "name\x7F", 10965},
  };
  for (const Case& c : cases) {
    ARig rig(PageId::Serial, 2, MasterByAddress);
    // Row -1 leaves the list without an entry, the state in which the text is checked as an
    // adapter number.
    rig.List(kDeviceList)->setCurrentIndex(c.row);
    // Widens the box so that its own limit cannot cut a text before the check sees it.
    rig.page->Box(kTargetBox)->setMaxLength(32);
    rig.Type(kTargetBox, QString::fromStdString(c.text));
    const bool passed = rig.page->ValidateSettings();
    EXPECT_EQ(passed, c.error == 0) << c.text;
    if (c.error) {
      // back on an empty list is undefined, so the test stops here if no message came.
      ASSERT_FALSE(rig.host.messages.shown.empty()) << c.text;
      EXPECT_EQ(rig.host.messages.shown.back().textId, c.error) << c.text;
      EXPECT_EQ(rig.page->Box(kTargetBox)->text(), "") << "a refused target empties the box";
    }
  }
  // Past the box's limit, as a pasted or loaded name could be.
  EXPECT_EQ(TargetError(std::string(17, 'a'), kLocalNameRow), 10965);
  // Called directly, because a lone 0x80 is not valid UTF-8 and would be changed on its way
  // through a QString.
  EXPECT_EQ(TargetError("name\x80", kLocalNameRow), 10965);
  EXPECT_EQ(TargetError("\x7F", kLocalNameRow), 10965);
  // Sixteen characters are the most a local name may have; the 17 above are one too many.
  EXPECT_EQ(TargetError(std::string(16, 'a'), kLocalNameRow), 0);
}

// A shown master target always has an entry that says what it takes: a
// loaded adapter number (code 0) "Address" for an address, else the second
// entry where the list has one (the adapter's name is a local name); a
// master chosen later "Address". Towards the adapter the target is hidden
// and an adapter number stays one.
TEST(FamilyASerialPage, AShownMasterTargetNamesWhatItTakes) {
  struct Case {
    int method, code;
    bool localNames;
    const char* text;
    std::vector<int> clicks;
    int row;  // the list's entry, -1 none
    int stored;
  };
  // The fifth row shows the split for code 0: "UO41--123456" is no address, so the local name
  // entry is picked and 2 is stored. The sixth loads a local name where the list has no such entry
  // and falls to "Address" with 1. The last one points at the adapter, so no entry is chosen and
  // code 0 stays.
  const Case cases[] = {
      {0, 4, true, "12AB34CD56EF", {kToDevice, kMaster}, kAddressRow, 1},
      {1, 3, true, "12AB34CD56EF", {kMaster}, kAddressRow, 1},
      {1, 0, true, "12AB34CD56EF", {}, kAddressRow, 1},
      {1, 0, false, "12AB34CD56EF", {}, kAddressRow, 1},
      {1, 0, true, "UO41--123456", {}, kLocalNameRow, 2},
      {1, 2, false, "12AB34CD56EF", {}, kAddressRow, 1},
      {0, 0, true, "UO41--123456", {}, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.method) + "/" + std::to_string(c.code) + " " + c.text +
                 (c.localNames ? " with local names" : ""));
    ARig rig(PageId::Serial, 2, [&](SETTINGS& s) {
      MasterByAddress(s);
      s.Bluetooth.connectMethod = c.method;
      s.Bluetooth.connectKind = c.code;
      std::strcpy(s.Bluetooth.connectData, c.text);
      s.FamilyA.availBluetoothLocalname = c.localNames ? 1 : 0;
    });
    for (int id : c.clicks) rig.Click(id);
    EXPECT_EQ(rig.List(kDeviceList)->currentIndex(), c.row);
    // Drops whatever loading and the clicks have said, so that the check below sees only messages
    // from ValidateSettings.
    rig.host.messages.shown.clear();
    EXPECT_TRUE(rig.page->ValidateSettings());
    EXPECT_TRUE(rig.host.messages.shown.empty());
    EXPECT_EQ(rig.Stored().Bluetooth.connectKind, c.stored);
  }
}

TEST(FamilyASerialPage, OnlyAMasterChecksItsTarget) {
  ARig rig(PageId::Serial, 2, MasterByAddress);
  rig.Type(kTargetBox, "not hex");
  // The text would be refused for a master by address. Choosing the slave hides the target, and a
  // hidden target must not hold the user on the page.
  rig.Click(kSlave);
  EXPECT_TRUE(rig.page->ValidateSettings());
}

TEST(FamilyASerialPage, TheTargetKeepsSixteenCharactersInTheRecordAndTheBlock) {
  ARig rig(PageId::Serial, 2, [](SETTINGS& s) {
    MasterByAddress(s);
    s.Bluetooth.connectKind = 2;  // local name
    // Writes 40 characters over the address, well past the 16 that are kept.
    std::memset(s.Bluetooth.connectData, 'x', 40);
  });
  EXPECT_EQ(rig.page->Box(kTargetBox)->text().size(), 16);
  const SETTINGS stored = rig.Stored();
  // The stored copy begins as the loaded record, so the store has to end the text after 16
  // characters or the old tail would lengthen it.
  EXPECT_EQ(std::strlen(stored.Bluetooth.connectData), 16u);
  const std::vector<uint8_t> block = FamilyABlock(stored);
  // The target starts at byte 368 and fills all 16 bytes up to 383, with no room for a terminator
  // in that span.
  EXPECT_EQ(std::string(block.begin() + 368, block.begin() + 384), std::string(16, 'x'));
}

TEST(FamilyASerialPage, AutoDisconnectionListStoresMinutes) {
  ARig rig(PageId::Serial, 2, MasterByAddress);
  QComboBox* list = rig.List(kAutoOffList);
  // 128 steps of five minutes from 5 to 640, and "Disabled" as the last entry. Entry i stands for
  // (i + 1) * 5 minutes, so entry 127 is 640.
  ASSERT_EQ(list->count(), 129);
  EXPECT_EQ(list->itemText(0), "5 min");
  EXPECT_EQ(list->itemText(128), "Disabled");
  rig.Choose(kAutoOffList, 128);
  EXPECT_EQ(rig.Stored().Bluetooth.autoDisconnectMinutes, 0);
  rig.Choose(kAutoOffList, 127);
  const SETTINGS stored = rig.Stored();
  EXPECT_EQ(stored.Bluetooth.autoDisconnectMinutes, 640);
  // 640 / 5 = 128, which fits the single byte where 640 itself would not.
  EXPECT_EQ(FamilyABlock(stored)[31], 128) << "the block counts fives of minutes";

  ARig seven(PageId::Serial, 2, [](SETTINGS& s) {
    MasterByAddress(s);
    // 7 is no multiple of five and has no entry of its own; it shows as the first one, 5 min.
    s.Bluetooth.autoDisconnectMinutes = 7;
  });
  EXPECT_EQ(seven.List(kAutoOffList)->currentIndex(), 0);
}

TEST(FamilyASerialPage, ConnectingToTheAdapterMakesAMasterASlave) {
  ARig rig(PageId::Serial, 2, MasterByAddress);
  rig.Click(kToAdapter);
  const SETTINGS stored = rig.Stored();
  // The master by address (kind 1) becomes kind 3, so no master setting is left once the target is
  // the adapter.
  EXPECT_EQ(stored.Bluetooth.connectKind, 3);
  EXPECT_EQ(stored.Bluetooth.connectMethod, 0);
  // The two lowest bits of byte 30 hold the role: 2 here, and 1 for a master in the next test.
  EXPECT_EQ(FamilyABlock(stored)[30] & 0x03, 2) << "slave role in the block";
  EXPECT_FALSE(rig.page->NoteBox()->toPlainText().isEmpty());
}

TEST(FamilyASerialPage, MasterByAddressReachesTheBlock) {
  ARig rig(PageId::Serial, 2, MasterByAddress);
  rig.Choose(kDeviceList, kAddressRow);
  // Typed in lower case on purpose: the block must carry the address in capitals.
  rig.Type(kTargetBox, "12ab34cd56ef");
  const SETTINGS stored = rig.Stored();
  EXPECT_EQ(stored.Bluetooth.connectKind, 1);
  const std::vector<uint8_t> block = FamilyABlock(stored);
  EXPECT_EQ(block[30] & 0x03, 1) << "master";
  // These two bits of byte 30 tell how the target is given; 0x10 is the value for an address.
  EXPECT_EQ(block[30] & 0x30, 0x10) << "by address";
  EXPECT_EQ(std::string(block.begin() + 368, block.begin() + 380), "12AB34CD56EF");
}

TEST(FamilyASerialPage, TheLabelAsksForTheFamilysCellSizes) {
  struct Case {
    const char* series;
    int chosen;
  };
  for (const Case& c : {Case{"WP43", 0}, Case{"RV41", 1}}) {
    ARig rig(PageId::Serial, 2, MasterByAddress, c.series);
    std::vector<ConnectLabelRequest> asked;
    // The handler takes the dialog's place and copies each request, so both can be compared after
    // the clicks.
    rig.host.dialogs.Add(kConnectLabelDialog, [&](ConnectLabelRequest& r) {
      asked.push_back(r);
      return true;
    });
    rig.Click(kPrint);
    rig.Click(kPreview);
    // The entries are read by index below, so the test stops unless both buttons asked exactly
    // once.
    ASSERT_EQ(asked.size(), 2u) << c.series;
    EXPECT_EQ(asked[0].target, "12AB34CD56EF");
    EXPECT_EQ(asked[0].kind, 1);
    EXPECT_FALSE(asked[0].preview);
    EXPECT_TRUE(asked[1].preview);
    ASSERT_EQ(asked[0].cellRows.size(), 4u);
    EXPECT_EQ(asked[0].cellRows[3].cellSize, 6) << "Tiny";
    // The row chosen at first depends on the series: the first one for WP43 and the second for
    // RV41.
    EXPECT_EQ(asked[0].chosenRow, c.chosen) << c.series;
  }
  // A refused target asks for no label.
  ARig rig(PageId::Serial, 2, MasterByAddress);
  int asked = 0;
  // Counts the call and returns true, as an accepted dialog would.
  rig.host.dialogs.Add(kConnectLabelDialog, [&](ConnectLabelRequest&) { return ++asked > 0; });
  // Four digits where an address needs 12, so printing has to stop before the dialog is reached.
  rig.Type(kTargetBox, "12AB");
  rig.Click(kPrint);
  EXPECT_EQ(asked, 0);
}

TEST(FamilyASerialPage, PackagingAndTheModeFrameFollowTheKeys) {
  ARig noPack(PageId::Serial, 2, [](SETTINGS& s) {
    MasterByAddress(s);
    // Without the packaging key only the two packaging radios are greyed; the mode without
    // acknowledgement stays usable.
    s.Serial.availBluetoothDatapack = 0;
  });
  EXPECT_FALSE(noPack.Enabled(kPackHost));
  EXPECT_FALSE(noPack.Enabled(kPackAdapter));
  EXPECT_TRUE(noPack.Enabled(kNoAck));
  ARig noAck(PageId::Serial, 2, [](SETTINGS& s) {
    MasterByAddress(s);
    // Without the ACK/NAK key the whole communication group disappears and is not merely greyed.
    s.Serial.availAcknak = 0;
  });
  EXPECT_FALSE(noAck.Shown(kCommGroup));
  EXPECT_FALSE(noAck.Shown(kNoAck));
  // No acknowledgement: nothing to time out.
  ARig rig(PageId::Serial, 2, MasterByAddress);
  // The page was loaded with mode 1, so this click is a real change, and the time-out must follow
  // it at once.
  rig.Click(kNoAck);
  EXPECT_FALSE(rig.Enabled(kAckNakTime));
}

// Each communication mode the page offers reaches byte 17 through family
// A's block, over whatever the serial ACK/NAK switch says.
TEST(FamilyASerialPage, EachCommunicationModeReachesTheBlock) {
  struct Case {
    int radio, mode;
    uint8_t bits;
  };
  // The mask 0xE8 picks bits 7, 6, 5 and 3 of byte 17. ACK/NAK sets 0x08, packaging to the host
  // adds 0xC0, and packaging to the adapter adds 0x20 on top, which makes 0xE8.
  for (const Case& c : {Case{kNoAck, 0, 0x00}, Case{kAckNak, 1, 0x08}, Case{kPackHost, 2, 0xC8},
                        Case{kPackAdapter, 3, 0xE8}}) {
    ARig rig(PageId::Serial, 2, [](SETTINGS& s) {
      MasterByAddress(s);
      // The serial switch is set to 0, so the 0x08 expected for mode 1 must come from the
      // Bluetooth mode.
      s.Serial.commMode = 0;
    });
    rig.Click(c.radio);
    const SETTINGS stored = rig.Stored();
    EXPECT_EQ(stored.Bluetooth.commMode, c.mode);
    EXPECT_EQ(FamilyABlock(stored)[17] & 0xE8, c.bits) << "mode " << c.mode;
  }
}

// No byte of the block and no key of the setting file holds buffering or
// reading on the charger: they show where the model has them, greyed, with
// the note that they are not kept, and the block stays as the rest of the
// page makes it.
TEST(FamilyASerialPage, BufferingAndChargerReadingShowGreyedAsNotKept) {
  ARig none(PageId::Serial, 2, [](SETTINGS& s) {
    MasterByAddress(s);
    s.Serial.availBluetoothBuffering = 0;
    s.Serial.availBluetoothMountcharger = 0;
  });
  // Opens the specific settings first, so that the controls are missing because of their keys and
  // not because the part is closed.
  none.Click(kSpecific);
  for (int id : {kBufferGroup, kStartAuto, kBufferNote, kCharger, kChargerNote})
    EXPECT_FALSE(none.Shown(id)) << id;
  // The same controls on a wired link, where the link type alone has to hide them.
  ARig wired(PageId::Serial, 1, MasterByAddress);
  for (int id : {kBufferOn, kBufferNote, kCharger, kChargerNote})
    EXPECT_FALSE(wired.Shown(id)) << id;

  ARig rig(PageId::Serial, 2, [](SETTINGS& s) {
    MasterByAddress(s);
    s.Serial.availBluetoothMountcharger = 1;
  });
  rig.Click(kSpecific);
  const std::string notKept = FixtureText('A', ids::a::kNotKept);
  for (int id : {kBufferNote, kChargerNote}) {
    ASSERT_TRUE(rig.Shown(id)) << id;
    // Control returns a general widget, so the text is read through the Qt property and needs no
    // cast to the widget's own class.
    EXPECT_EQ(rig.page->Control(id)->property("text").toString().toStdString(), notKept);
  }
  for (int id : {kBufferOff, kBufferOn, kStartAuto, kStartTrigger, kCharger}) {
    EXPECT_TRUE(rig.Shown(id)) << id;
    EXPECT_FALSE(rig.Enabled(id)) << id;
  }
  // Neither a mode chosen nor the specific settings bring them back.
  for (int id : {kPackAdapter, kAckNak}) {
    // A click makes the page work out again what is enabled, and that must not enable the greyed
    // controls.
    rig.Click(id);
    for (int greyed : {kBufferOn, kStartTrigger, kCharger}) EXPECT_FALSE(rig.Enabled(greyed));
  }
  const SETTINGS stored = rig.Stored();
  // Builds the block twice, from the stored record and from a copy with the three fields at 1.
  // Equal blocks show that these fields do not change a byte of it.
  EXPECT_EQ(FamilyABlock(stored), FamilyABlock([&] {
              SETTINGS other = stored;
              other.InterfaceA.buffering = 1;
              other.InterfaceA.bufferingStart = 1;
              other.InterfaceA.readOnCharger = 1;
              return other;
            }()));
}

TEST(FamilyASerialPage, PackagingToTheAdapterTellsItsNoticeOnce) {
  ARig rig(PageId::Serial, 2, MasterByAddress, "LM41");
  EXPECT_EQ(rig.page->Button(kPackAdapter)->text().toStdString(), "Data Packaging mode (to UO)");
  rig.Click(kPackAdapter);
  // The second click on the same radio must not repeat the notice, so one message is expected in
  // all.
  rig.Click(kPackAdapter);
  EXPECT_EQ(rig.host.messages.shown.size(), 1u);
  // RV41 names the adapter differently in the caption and gives no notice at all.
  ARig other(PageId::Serial, 2, MasterByAddress, "RV41");
  EXPECT_EQ(other.page->Button(kPackAdapter)->text().toStdString(),
            "Data Packaging mode (to UO41)");
  other.Click(kPackAdapter);
  EXPECT_TRUE(other.host.messages.shown.empty());
}

TEST(FamilyASerialPage, OnAnInvertedRtsSeriesRtsWorksWithoutTheKey) {
  for (uint8_t rts : {0, 1}) {
    ARig hn(
        PageId::Serial, 1, [&](SETTINGS& s) { s.Serial.availRts = rts; }, "HN57");
    // The key works in reverse on HN57: 0 enables the radio and 1 greys it. On RV41 the same
    // values do the opposite.
    EXPECT_EQ(hn.Enabled(kRtsRadio), rts == 0) << int(rts);
    ARig rv(
        PageId::Serial, 1, [&](SETTINGS& s) { s.Serial.availRts = rts; }, "RV41");
    EXPECT_EQ(rv.Enabled(kRtsRadio), rts == 1) << int(rts);
  }
}

TEST(FamilyASerialPage, ThePinIsCheckedWhileItIsShown) {
  struct Case {
    const char* pin;
    bool passes;
  };
  // "NAK1" and "Init 1" are refused although they are short and printable, while a tilde and a
  // space are allowed. The last PIN has nine characters and is refused.
  for (const Case& c : {Case{"1234", true}, Case{"~ok pin", true}, Case{"NAK1", false},
                        Case{"Init 1", false}, Case{"123456789", false}}) {
    ARig rig(PageId::Serial, 2, MasterByAddress);
    // Widened so that the nine-character PIN reaches the check whole.
    rig.page->Box(kPinBox)->setMaxLength(16);
    rig.Type(kPinBox, c.pin);
    EXPECT_EQ(rig.page->ValidateSettings(), c.passes) << c.pin;
  }
  // Security off hides the PIN: nothing to check.
  ARig off(PageId::Serial, 2, MasterByAddress);
  // The same PIN was refused above; here it passes only because switching security off hides the
  // box.
  off.Type(kPinBox, "NAK1");
  off.Click(kSecurityOff);
  EXPECT_TRUE(off.page->ValidateSettings());
}

TEST(FamilyASerialPage, AWiredLinkLeavesTheBluetoothSettingsAlone) {
  ARig rig(PageId::Serial, 1, MasterByAddress);
  const SETTINGS before = rig.host.current;
  const SETTINGS stored = rig.Stored();
  // Compares the raw bytes, so even characters behind the end of a text in the Bluetooth part must
  // be unchanged.
  EXPECT_EQ(std::memcmp(&stored.Bluetooth, &before.Bluetooth, sizeof before.Bluetooth), 0);
}

// A model of another link type applied to the same page lays it out as a
// fresh page of that type: a wired model after a Bluetooth one gets its CTS
// controls and its time-out back in their places.
TEST(FamilyASerialPage, AnotherLinkTypeLaysThePageOutAfresh) {
  for (auto [from, to] : {std::pair{2, 0}, {2, 1}, {0, 2}, {1, 0}}) {
    SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
    ARig fresh(PageId::Serial, to, MasterByAddress);
    ARig reused(PageId::Serial, from, MasterByAddress);
    // Both pages now work on the same record, so a difference can only be something the earlier
    // link type left behind.
    reused.host.current = fresh.host.current;
    reused.page->SetTexts(to);
    reused.page->EnableByModel(&reused.host.current);
    reused.page->LoadSettings(reused.host.current);
    for (const ControlDecl& c : FamilyAPages().Find(PageId::Serial)->controls) {
      EXPECT_EQ(reused.Shown(c.id), fresh.Shown(c.id)) << c.id;
      // Positions are compared only for shown controls; a hidden one may keep its old place
      // without harm.
      if (fresh.Shown(c.id)) {
        EXPECT_EQ(reused.page->Control(c.id)->geometry(), fresh.page->Control(c.id)->geometry())
            << c.id;
      }
    }
  }
}

}  // namespace
}  // namespace tarnel
