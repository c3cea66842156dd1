// The Bluetooth page: its settings choice, destinations and profiles, the
// page's copy of the Bluetooth group, the PIN and time-out checks and the
// settings of other pages it changes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "settings/core/image/family_d/family_d_image.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/family_d/family_d_page_classes.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/interface/bluetooth_page_ids.h"
#include "settings/pages/page_factory.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/support/layout_fit.h"

namespace tarnel {
namespace {

using namespace bt_page;
using testing::FakePageHost;

// A direct Bluetooth reader that offers every option of the page.
void FullModel(SETTINGS& s) {
  // Sets only what the tests rely on; the other fields stay as the fake host has them.
  s.Head.interfaceType = 2;
  auto& b = s.Bluetooth;
  // The list of addresses lets one loop switch on flags from three groups. Every flag in it has to
  // be a uint8_t.
  for (uint8_t* flag :
       {&b.availAcknak, &b.availAcknakRectime, &b.availDatapackhost, &b.availDatapackuo,
        &b.availType, &b.availNumkey, &b.availCapsmode, &b.availCapslock, &b.availTransInterval,
        &b.availKoutputformat, &b.availSpecific, &b.availBluetoothPincode, &b.availBluetoothSwkb,
        &b.availBluetoothSwkbdisp, &b.availBluetoothIap2, &b.availDevideWindowsAndroid,
        &s.Keyboard.availFasttrans, &s.Magickey.availMagicKeycontorl})
    *flag = 1;
  // 0 stands for changing the settings and 1 for "do not change".
  b.settingsChange = 0;
  // The starting point of most tests: destination Windows, the SPP profile (service 0) and the
  // ACK/NAK protocol (commMode 1).
  b.connectionDevice = 1;
  b.service = 0;
  b.commMode = 1;
  b.ackNakTime = 5;
  b.security = 1;
  std::strcpy(b.pinCode, "1234");
  // From here on the values differ from what choosing the charger writes, so its reset can be
  // seen. The last two, 2 and 30, must survive that reset.
  b.linkRole = 0;
  b.destinationKind = 1;
  std::strcpy(b.destination, "Scanner-7");
  b.stealthMode = 1;
  b.localClassOfDevice = 1;
  b.waitingTimeIndex = 2;
  b.autoDisconnectMinutes = 30;
}

// Holds a fully equipped host and a page that is already loaded from it. A tweak is applied before
// the page exists; a test that edits host.current later has to call LoadSettings for the page to
// show it.
struct Rig {
  FakePageHost host;
  std::unique_ptr<FramePage> page;
  explicit Rig(void (*tweak)(SETTINGS&) = nullptr, bool english = true) {
    host.english = english;
    FullModel(host.current);
    if (tweak) tweak(host.current);
    // Copied after the tweak, so tweaked values are also the model defaults that a refused entry
    // falls back to.
    host.defaults = host.current;
    page.reset(
        CreatePage(*FamilyDPages().Find(PageId::Bluetooth), host, nullptr, FamilyDPageClasses()));
    page->SetTexts(2);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
  }
  void Click(int id) { page->Button(id)->click(); }
  // Looks at the control's own flag, so it also works while the page is not shown.
  bool Shown(int id) const { return !page->Control(id)->isHidden(); }
  bool Enabled(int id) const { return page->Control(id)->isEnabled(); }
  bool Checked(int id) const { return page->Checked(id); }
  // Works on a copy: host.current stays as it is, and what the page does not write keeps its value
  // from there.
  SETTINGS Stored() {
    SETTINGS s = host.current;
    page->StoreSettings(&s);
    return s;
  }
  // Lists the text numbers of the message boxes in the order in which they appeared.
  std::vector<int> Boxes() const {
    std::vector<int> ids;
    for (const auto& m : host.messages.shown) ids.push_back(m.textId);
    return ids;
  }
  // Sends the event directly, so no window needs the focus. sendEvent returns after the event is
  // handled and does not take ownership, so a local event will do.
  void Leave(int id) {
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(page->Control(id), &out);
  }
};

// Reads the ids from the page's declaration, so a control added there is covered without a change
// here.
std::vector<int> AllControls() {
  std::vector<int> ids;
  for (const ControlDecl& c : FamilyDPages().Find(PageId::Bluetooth)->controls) ids.push_back(c.id);
  return ids;
}

TEST(BluetoothPage, DoNotChangeShowsOnlyTheChoiceAndChangeShowsTheRestWithOneBox) {
  Rig rig([](SETTINGS& s) { s.Bluetooth.settingsChange = 1; });
  // The controls that stay visible under "do not change". The loops require all the others to be
  // hidden, not only these to be shown.
  const std::set<int> choice = {kSettingsGroup, kChange, kKeep, ctl::kNoteBox};
  for (int id : AllControls()) EXPECT_EQ(rig.Shown(id), choice.count(id) == 1) << id;

  rig.Click(kChange);
  EXPECT_EQ(rig.Boxes(), std::vector<int>{11760});
  for (int id : {kDestinationGroup, kWindows, kProfileGroup, kSpp, kSppGroup, kSecurityGroup,
                 kPinBox, kSpecific})
    EXPECT_TRUE(rig.Shown(id)) << id;
  // The choice is the same as before, so no second message may appear.
  rig.Click(kChange);
  EXPECT_EQ(rig.Boxes().size(), 1u);  // nothing new the second time

  rig.Click(kKeep);
  EXPECT_EQ(rig.Boxes(), (std::vector<int>{11760, 11761}));
  for (int id : AllControls()) EXPECT_EQ(rig.Shown(id), choice.count(id) == 1) << id;
  EXPECT_EQ(rig.Stored().Bluetooth.settingsChange, 1);
}

// "Do not change" says on the page why it is chosen (a read over Bluetooth
// chooses it) and that the settings under it are kept; the note goes with
// the choice.
TEST(BluetoothPage, DoNotChangeExplainsItselfInTheNote) {
  const std::string kept = LoadResString(19972);
  // With an empty text the comparisons below would also pass on an empty note box.
  ASSERT_FALSE(kept.empty());
  Rig rig([](SETTINGS& s) { s.Bluetooth.settingsChange = 1; });
  EXPECT_EQ(rig.page->NoteBox()->toPlainText().toStdString(), kept);
  rig.Click(kChange);
  EXPECT_EQ(rig.page->NoteBox()->toPlainText().toStdString(), "");
  EXPECT_TRUE(rig.Checked(kWindows));  // the settings under the choice as loaded
  rig.Click(kKeep);
  EXPECT_EQ(rig.page->NoteBox()->toPlainText().toStdString(), kept);
  SETTINGS changed = rig.host.current;
  // The note has to go on loading as well, not only on a click, or it would explain a choice that
  // is no longer made.
  changed.Bluetooth.settingsChange = 0;
  rig.page->LoadSettings(changed);
  EXPECT_EQ(rig.page->NoteBox()->toPlainText().toStdString(), "");
}

// What a loaded destination and profile show.
TEST(BluetoothPage, LoadedDestinationAndProfileChooseTheControls) {
  struct Case {
    const char* name;
    int destination, profile, protocol;
    std::vector<int> shown, hidden, disabled;
  };
  // Shown and disabled are tested apart, and a control may be in both lists: on Windows kIap is
  // visible but grey.
  const Case cases[] = {
      {"charger SPP",
       0,
       0,
       3,
       {kSppGroup, kNoAck, kPackHost, kPackCharger, kTimeBox},
       {kKeyboardGroup, kSecurityGroup, kPinBox, kKeyboardOnPhoneGroup, kSwitchGroup},
       {kHid, kIap}},
      {"Windows SPP",
       1,
       0,
       1,
       {kSppGroup, kAckNak, kTimeGroup, kSecurityGroup, kPinGroup, kIap},
       {kPackCharger, kKeyboardGroup, kFormatGroup, kKeyboardOnPhoneGroup},
       {kIap}},
      {"Windows HID",
       1,
       1,
       1,
       {kKeyboardGroup, kTypeList, kLockGroup, kIntervalList, kFormatList, kSpecialGroup, kFast,
        kSecurityGroup},
       {kSppGroup, kTimeBox, kKeyboardOnPhoneGroup, kSwitchGroup},
       {kIap}},
      {"iPhone HID",
       2,
       1,
       1,
       {kKeyboardGroup, kKeyboardOnPhoneGroup, kVkOn, kSwitchGroup, kIap},
       {kFormatGroup, kSecurityGroup, kPinBox, kSppGroup},
       {kSpp, kSwitchGroup}},
      {"iPhone iAP",
       2,
       2,
       1,
       {kProfileGroup, kIap},
       {kKeyboardGroup, kSppGroup, kTimeGroup, kKeyboardOnPhoneGroup, kSwitchGroup, kSecurityGroup},
       {kSpp}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    // The rig has already loaded Windows with SPP, so the second load must also undo what the
    // first one showed or hid.
    rig.host.current.Bluetooth.connectionDevice = c.destination;
    rig.host.current.Bluetooth.service = c.profile;
    rig.host.current.Bluetooth.commMode = c.protocol;
    // With the virtual keyboard at 0 the iPhone HID case expects kSwitchGroup to be shown but
    // grey.
    rig.host.current.Bluetooth.virtualKeyboard = 0;
    rig.page->LoadSettings(rig.host.current);
    for (int id : c.shown) EXPECT_TRUE(rig.Shown(id)) << id;
    for (int id : c.hidden) EXPECT_FALSE(rig.Shown(id)) << id;
    for (int id : c.disabled) EXPECT_FALSE(rig.Enabled(id)) << id;
  }
}

// The destination radios: which profile each leaves chosen and what it shows.
TEST(BluetoothPage, ChoosingADestinationSetsTheProfileAndItsControls) {
  struct Case {
    const char* name;
    int destination, profile, protocol;
    int click;
    int profileAfter, protocolAfter;
    std::vector<int> shown, hidden;
  };
  // Each row loads a state, clicks one destination and names the radios left checked. In the
  // second one protocol 3, packaging to the charger, cannot stay once Windows is chosen:
  // kPackCharger disappears and kNoAck takes over.
  const Case cases[] = {
      {"iAP falls back to SPP on Windows",
       2,
       2,
       1,
       kWindows,
       kSpp,
       kAckNak,
       {kSecurityGroup, kSppGroup},
       {kPackCharger, kKeyboardOnPhoneGroup}},
      {"packaging to the charger gives way on Windows",
       0,
       0,
       3,
       kWindows,
       kSpp,
       kNoAck,
       {kSppGroup, kSecurityGroup},
       {kPackCharger}},
      {"iPhone selects HID and hides fast transfer and security",
       1,
       0,
       1,
       kPhone,
       kHid,
       kAckNak,
       {kKeyboardGroup, kKeyboardOnPhoneGroup},
       {kFastGroup, kFast, kSecurityGroup, kPinBox}},
      {"charger selects SPP", 1, 1, 1, kCharger, kSpp, kAckNak, {kSppGroup}, {kSecurityGroup}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.host.current.Bluetooth.connectionDevice = c.destination;
    rig.host.current.Bluetooth.service = c.profile;
    rig.host.current.Bluetooth.commMode = c.protocol;
    rig.page->LoadSettings(rig.host.current);
    rig.Click(c.click);
    EXPECT_TRUE(rig.Checked(c.profileAfter));
    EXPECT_TRUE(rig.Checked(c.protocolAfter));
    for (int id : c.shown) EXPECT_TRUE(rig.Shown(id)) << id;
    for (int id : c.hidden) EXPECT_FALSE(rig.Shown(id)) << id;
  }
}

TEST(BluetoothPage, ChargerResetsTheLinkFieldsOfTheStoredGroup) {
  Rig rig;
  rig.Click(kCharger);
  // Kept in a variable of its own because the reference on the next line would not outlive a
  // temporary's member.
  const SETTINGS stored = rig.Stored();
  const auto& b = stored.Bluetooth;
  EXPECT_EQ(b.connectionDevice, 0);
  EXPECT_EQ(b.linkRole, 1);
  EXPECT_EQ(b.destinationKind, 0);
  // Compares the whole field, so remains of "Scanner-7" behind a leading zero would be noticed.
  const char empty[sizeof b.destination] = {};
  EXPECT_EQ(0, std::memcmp(b.destination, empty, sizeof empty));
  EXPECT_EQ(b.stealthMode, 0);
  EXPECT_EQ(b.localClassOfDevice, 0);
  EXPECT_EQ(b.waitingTimeIndex, 2);  // not the charger's business
  EXPECT_EQ(b.autoDisconnectMinutes, 30);

  // The last destination again does nothing.
  Rig again([](SETTINGS& s) { s.Bluetooth.connectionDevice = 0; });
  // The reset belongs to a change of destination. The charger was loaded here, so the click
  // changes nothing and linkRole keeps the 0 from FullModel instead of becoming 1.
  again.Click(kCharger);
  EXPECT_EQ(again.Stored().Bluetooth.linkRole, 0);
  EXPECT_EQ(again.page->NoteBox()->toPlainText(), "");
}

TEST(BluetoothPage, DestinationSetsTheClassOfDevice) {
  Rig rig;
  // FullModel already sets the class to 1, so it is the change to 0 on Windows and not this step
  // that proves a write.
  rig.Click(kPhone);
  EXPECT_EQ(rig.Stored().Bluetooth.localClassOfDevice, 1);
  rig.Click(kWindows);
  EXPECT_EQ(rig.Stored().Bluetooth.localClassOfDevice, 0);
}

TEST(BluetoothPage, IapAlwaysWarnsAndProfilesSetTheKeyboardMode) {
  // Starts on the iPhone with HID, so that kIap can be chosen and kHid is the way back.
  Rig rig([](SETTINGS& s) {
    s.Bluetooth.connectionDevice = 2;
    s.Bluetooth.service = 1;
  });
  for (int round = 0; round < 2; ++round) {
    rig.Click(kIap);
    // The vector holds round + 1 copies of 11969: one after the first click and two after the
    // second, so the warning is repeated each time.
    EXPECT_EQ(rig.Boxes(), std::vector<int>(round + 1, 11969));
    // The keyboard mode is written to the host's current record at the click, without waiting for
    // a store.
    EXPECT_EQ(rig.host.current.Bluetooth.profile, 0);
    rig.Click(kHid);
    EXPECT_EQ(rig.host.current.Bluetooth.profile, 1);
  }
  EXPECT_EQ(rig.Stored().Bluetooth.service, 1);
}

// The PIN is checked when its box is left and when the page is checked, so
// that no refused PIN is stored.
TEST(BluetoothPage, PinCodesAreCheckedOnLeavingTheBoxAndThePage) {
  struct Case {
    const char* pin;
    bool lettersAndDigitsOnly;
    bool accepted;
  };
  // "NAK12" is refused although it has only letters and digits. "ab-1" depends on the model's
  // check: refused with it, accepted without. The tab is refused even without it.
  const Case cases[] = {{"12345678", true, true}, {"NAK12", false, false}, {"Init 9", false, false},
                        {"", false, false},       {"ab-1", true, false},   {"ab-1", false, true},
                        {"a\tb", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pin);
    Rig rig;
    // Set after the page was loaded, so the check must read the flag when it runs and not keep an
    // earlier value.
    rig.host.current.Bluetooth.availBluetoothPincodeCheck = c.lettersAndDigitsOnly;
    for (bool onLeaving : {true, false}) {
      // Entered anew for each way of checking, because a refused PIN has emptied the box.
      rig.page->Box(kPinBox)->setText(QString::fromLatin1(c.pin));
      // Leaving the box returns nothing, so acceptance is read from the absence of a message; the
      // page check returns its result.
      const bool passed =
          onLeaving ? (rig.Leave(kPinBox), rig.Boxes().empty()) : rig.page->ValidateSettings();
      EXPECT_EQ(passed, c.accepted);
      if (!c.accepted) {
        EXPECT_EQ(rig.page->Box(kPinBox)->text(), "");
      }
      rig.host.messages.shown.clear();
    }
  }
  // A ninth character cannot be typed.
  Rig rig;
  EXPECT_EQ(rig.page->Box(kPinBox)->maxLength(), 8);
}

TEST(BluetoothPage, NewPinReplacesTheWholeFieldAndAnUntouchedOneKeepsItsBytes) {
  Rig rig([](SETTINGS& s) {
    // The literal is eight characters and its ending zero, nine bytes, which fills the field. The
    // zero in the middle ends the text after "abc" and leaves WXYZ as bytes that the box does not
    // show.
    std::memcpy(s.Bluetooth.pinCode, "abc\0WXYZ", sizeof s.Bluetooth.pinCode);
  });
  EXPECT_EQ(0, std::memcmp(rig.Stored().Bluetooth.pinCode, "abc\0WXYZ", 9));
  rig.page->Box(kPinBox)->setText("xy");
  // The other seven bytes are zero, so the old WXYZ must not remain behind the shorter PIN.
  const char expected[9] = {'x', 'y'};
  EXPECT_EQ(0, std::memcmp(rig.Stored().Bluetooth.pinCode, expected, 9));

  // Nine bytes without an end: eight are shown, none is read past the field.
  Rig full([](SETTINGS& s) { std::memcpy(s.Bluetooth.pinCode, "ABCDEFGHI", 9); });
  EXPECT_EQ(full.page->Box(kPinBox)->text(), "ABCDEFGH");
  EXPECT_EQ(0, std::memcmp(full.Stored().Bluetooth.pinCode, "ABCDEFGHI", 9));
  full.page->Box(kPinBox)->setText("ABCDEFGZ");
  EXPECT_EQ(0, std::memcmp(full.Stored().Bluetooth.pinCode, "ABCDEFGZ", 9));
}

// Checked while shown: the page cannot be left with no time-out or 0.
TEST(BluetoothPage, AckNakTimeOutMustBeFrom1To99WhileShown) {
  struct Case {
    const char* text;
    int profile;
    bool passes;
  };
  // The 0 is refused with SPP but passes with HID, where the time-out box is hidden and so not
  // checked.
  for (const Case& c : {Case{"0", 0, false}, Case{"", 0, false}, Case{"1", 0, true},
                        Case{"99", 0, true}, Case{"0", 1, true}}) {
    SCOPED_TRACE(c.text);
    // The rig copies the tweaked record to the defaults, which makes 7 the value a refused entry
    // falls back to.
    Rig rig([](SETTINGS& s) { s.Bluetooth.ackNakTime = 7; });
    rig.Click(c.profile == 0 ? kSpp : kHid);
    rig.page->Box(kTimeBox)->setText(c.text);
    EXPECT_EQ(rig.page->ValidateSettings(), c.passes);
    if (!c.passes) {
      EXPECT_EQ(rig.Stored().Bluetooth.ackNakTime, 7);  // the model default
    }
  }
}

TEST(BluetoothPage, AndroidHostTravelsThroughStoreImageAndReload) {
  Rig rig([](SETTINGS& s) { s.Bluetooth.windowsAndroid = 1; });
  // Switching the profile there and back must not lose the Android flag, for which this page has
  // no radio of its own.
  rig.Click(kHid);
  rig.Click(kSpp);
  SETTINGS stored = rig.Stored();
  EXPECT_EQ(stored.Bluetooth.windowsAndroid, 1);
  const ParamImageEnv env = WholeImageEnv(FamilyDImage());
  std::vector<uint8_t> image(FamilyDImage().ImageSize(), 0);
  // The third argument is the direction: 0 writes the settings into the image and 1, further down,
  // reads them from it.
  ASSERT_TRUE(ConvertParamImage(image, stored, 0, env));
  // The flag and the destination are cleared before reading, so the 1 found afterwards can only
  // come from the image.
  SETTINGS read = rig.host.current;
  read.Bluetooth.windowsAndroid = 0;
  read.Bluetooth.connectionDevice = 0;
  ASSERT_TRUE(ConvertParamImage(image, read, 1, env));
  EXPECT_EQ(read.Bluetooth.windowsAndroid, 1);
  rig.page->LoadSettings(read);
  // An Android host appears here as Windows, and storing the page again still keeps the flag.
  EXPECT_TRUE(rig.Checked(kWindows));
  EXPECT_EQ(rig.Stored().Bluetooth.windowsAndroid, 1);
}

TEST(BluetoothPage, SpecificSettingsEditThePagesCopyOnOkOnly) {
  for (bool ok : {true, false}) {
    Rig rig;
    int given = -1;
    // Plays the dialog: it records the destination it is given, changes the block and returns
    // whether OK was pressed. The service it writes must not reach the store.
    rig.host.bluetoothSpecific = [&](BluetoothBlock& block) {
      given = block.connectionDevice;
      block.waitingTimeIndex = 3;
      block.service = 2;  // not the dialog's field: the page's radio wins
      return ok;
    };
    rig.Click(kPhone);
    rig.Click(kSpecific);
    EXPECT_EQ(rig.Boxes(), std::vector<int>{11245});
    // The destination clicked just before, 2, reaches the dialog although nothing has been stored
    // yet.
    EXPECT_EQ(given, 2);
    EXPECT_TRUE(rig.Checked(kHid));
    const SETTINGS stored = rig.Stored();
    // After a cancel the 3 is dropped and the loaded 2 is stored.
    EXPECT_EQ(stored.Bluetooth.waitingTimeIndex, ok ? 3 : 2);
    EXPECT_EQ(stored.Bluetooth.service, 1);
  }
}

// Choosing an iPhone or iPad with the hands-free stand switched by hand, and
// HID with data verification against no preset.
TEST(BluetoothPage, ChoicesChangeTheSettingsOfOtherPages) {
  struct Case {
    const char* name;
    void (*setUp)(SETTINGS&);
    int click;
    int warning;  // 0: none
  };
  const Case cases[] = {
      {"stand goes to auto", [](SETTINGS& s) { s.Triger.mode = 6; }, kPhone, 11817},
      {"stand already auto",
       [](SETTINGS& s) {
         s.Triger.mode = 6;
         s.Triger.autoSenseSwitch = 1;
       },
       kPhone, 0},
      {"not hands-free", [](SETTINGS& s) { s.Triger.mode = 3; }, kPhone, 0},
      {"verification to regular", [](SETTINGS& s) { s.Magickey.availMagicKeycontorl = 0; }, kHid,
       11467},
      {"magic key control", [](SETTINGS&) {}, kHid, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Common ground for the cases: a stand that can be switched but is not on auto, and
    // verification on without a preset. Each setUp then changes only what its case is about.
    Rig rig([](SETTINGS& s) {
      s.Triger.availChangeStand = 1;
      s.Triger.autoSenseSwitch = 0;
      s.Triger.autoSenseTime = 2;
      s.Datacmp.mode = 1;
      s.Datacmp.presetOn = 0;
    });
    // Runs after the page was loaded, so the page must look at the host's current record at the
    // moment of the click.
    c.setUp(rig.host.current);
    // Differs from the current 2, to show that the time is taken from the model defaults.
    rig.host.defaults.Triger.autoSenseTime = 5;
    rig.Click(c.click);
    const std::vector<int> boxes = rig.Boxes();
    EXPECT_EQ(boxes, c.warning ? std::vector<int>{c.warning} : std::vector<int>{});
    const SETTINGS& s = rig.host.current;
    if (c.warning == 11817) {
      // Checks two fields at once: 1 * 10 + 5 = 15 means that the switch is on and the time is the
      // default 5.
      EXPECT_EQ(s.Triger.autoSenseSwitch * 10 + s.Triger.autoSenseTime, 15);
    }
    if (c.warning == 11467) {
      EXPECT_EQ(s.Datacmp.mode * 10 + s.Datacmp.presetOn, 0) << "regular, no preset switched on";
    }
  }
}

TEST(BluetoothPage, FieldsThePageDoesNotShowSurviveAStoreByteForByte) {
  Rig rig;
  SETTINGS loaded = rig.host.current;
  auto* bytes = reinterpret_cast<uint8_t*>(&loaded.Bluetooth);
  // Everything the specific settings and the link own, however odd.
  std::memset(loaded.Bluetooth.destination, 0xA7, sizeof loaded.Bluetooth.destination);
  // Unusual values, here and below, would show any shortening, clamping or tidying on the way
  // through the page.
  loaded.Bluetooth.autoDisconnectMinutes = 0x12345678;
  loaded.Bluetooth.sniffModeOff = 0xC3;
  loaded.Bluetooth.virtualKeyboardTimer = -9;
  std::memset(loaded.Bluetooth.connectData, 0x5C, sizeof loaded.Bluetooth.connectData);
  loaded.Bluetooth.availBluetoothSniffmode = 0xEE;
  rig.page->LoadSettings(loaded);
  // Going to HID and back may rebuild the controls but must not alter the fields that the page
  // does not show.
  rig.Click(kHid);
  rig.Click(kSpp);
  SETTINGS target = loaded;
  auto* out = reinterpret_cast<uint8_t*>(&target.Bluetooth);
  // Inverting makes each byte differ from the loaded one, so a byte can match below only if the
  // store has written it.
  for (size_t i = 0; i < sizeof target.Bluetooth; ++i) out[i] ^= 0xFF;
  rig.page->StoreSettings(&target);
  // Before the destination: the link's and the window's fields, never the page's copy.
  const size_t from = reinterpret_cast<uint8_t*>(&loaded.Bluetooth.connectionDevice) - bytes;
  EXPECT_EQ(0, std::memcmp(bytes + from, out + from, sizeof loaded.Bluetooth - from));
  EXPECT_EQ(target.Bluetooth.security, loaded.Bluetooth.security);
  EXPECT_EQ(target.Bluetooth.specialKeyTransfer, loaded.Bluetooth.specialKeyTransfer);
  // connectMethod still has its inverted value: the store leaves this field of the target alone.
  EXPECT_NE(target.Bluetooth.connectMethod, loaded.Bluetooth.connectMethod);
}

TEST(BluetoothPage, EveryStateFitsItsTextsInBothLanguages) {
  struct State {
    // Only the last state below gives a fourth value and so has "do not change" chosen; the others
    // leave it at 0.
    int destination, profile, security, keep = 0;
  };
  for (plat::Language language : {plat::Language::English, plat::Language::Japanese}) {
    // Set before the rig is built, because its constructor already asks the page for its texts.
    SetLanguage(language);
    for (const State st : {State{0, 0, 0}, State{1, 0, 1}, State{1, 1, 1}, State{2, 1, 0},
                           State{2, 2, 0}, State{1, 0, 0, 1}}) {
      Rig rig(nullptr, language == plat::Language::English);
      rig.host.current.Bluetooth.settingsChange = st.keep;
      rig.host.current.Bluetooth.connectionDevice = st.destination;
      rig.host.current.Bluetooth.service = st.profile;
      rig.host.current.Bluetooth.security = st.security;
      rig.page->SetTexts(2);
      rig.page->LoadSettings(rig.host.current);
      // The page is shown so that its layout is done before the texts are measured against it.
      rig.page->show();
      for (const std::string& problem : testing_support::LayoutProblems(*rig.page))
        ADD_FAILURE() << st.destination << "/" << st.profile << ": " << problem;
    }
  }
  // The language is shared by the whole program, so it is set back for the tests that follow.
  // ADD_FAILURE does not end the test, so this line is reached after a layout problem too.
  SetLanguage(plat::Language::English);
}

}  // namespace
}  // namespace tarnel
