// Family B's Bluetooth page: no iAP profile and no switch setting, an
// iPhone or iPad host always served by HID, the notes its radios leave, and
// HID's data-verification warning whatever the magic key.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <memory>
#include <string>
#include <vector>

#include "settings/pages/interface/bluetooth_page_ids.h"
#include "tests/settings/pages/family_b_page_rig.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using namespace bt_page;

class FamilyBBluetoothPage : public testing::FamilyBPageRig {
 protected:
  void SetUp() override {
    FamilyBPageRig::SetUp();
    host.row.productName = "SQB16-B";
    // A Bluetooth reader that offers every option the page has.
    SETTINGS& s = host.current;
    s.Head.interfaceType = 2;
    auto& b = s.Bluetooth;
    for (uint8_t* flag :
         {&b.availAcknak, &b.availAcknakRectime, &b.availDatapackhost, &b.availDatapackuo,
          &b.availType, &b.availNumkey, &b.availCapsmode, &b.availCapslock, &b.availTransInterval,
          &b.availKoutputformat, &b.availSpecific, &b.availBluetoothPincode, &b.availBluetoothSwkb,
          &b.availBluetoothSwkbdisp, &b.availBluetoothIap2, &s.Keyboard.availFasttrans,
          &s.Magickey.availMagicKeycontorl})
      *flag = 1;
    b.connectionDevice = 1;
    b.commMode = 1;
    b.ackNakTime = 5;
  }
  // The model's keys first, then the record, as the window opens the page.
  FramePage& Open(int destination, int profile) {
    host.current.Bluetooth.connectionDevice = destination;
    host.current.Bluetooth.service = profile;
    page = std::make_unique<FramePage>(*FamilyBPages().Find(PageId::Bluetooth), host);
    page->SetTexts(0);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
    return *page;
  }
};

enum class Block { None, Spp, Hid, HidForPhone };

// An iPhone or iPad host is HID's whatever the stored profile; otherwise SPP
// and HID show their blocks and no profile shows neither.
TEST_F(FamilyBBluetoothPage, ProfileBlockByDestinationAndProfile) {
  struct Case {
    int destination, profile;
    Block shown;
  } cases[] = {{2, 1, Block::HidForPhone}, {2, 0, Block::HidForPhone}, {2, 2, Block::HidForPhone},
               {1, 0, Block::Spp},         {1, 1, Block::Hid},         {1, 5, Block::None},
               {0, 0, Block::Spp}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.destination) + "/" + std::to_string(c.profile));
    FramePage& p = Open(c.destination, c.profile);
    const bool hid = c.shown == Block::Hid || c.shown == Block::HidForPhone;
    EXPECT_EQ(p.Shown(kSppGroup), c.shown == Block::Spp);
    EXPECT_EQ(p.Shown(kKeyboardGroup), hid);
    EXPECT_EQ(p.Shown(kFormatGroup), c.shown == Block::Hid);
    EXPECT_EQ(p.Shown(kKeyboardOnPhoneGroup), c.shown == Block::HidForPhone);
    for (int gone : {kIap, kSwitchGroup, kSwitchMagicKey, kSwitchTrigger})
      EXPECT_EQ(p.Control(gone), nullptr) << gone;
    // What the page shows is what it stores.
    if (c.shown == Block::HidForPhone) {
      EXPECT_TRUE(p.Checked(kHid));
      SETTINGS stored = host.current;
      p.StoreSettings(&stored);
      EXPECT_EQ(stored.Bluetooth.service, 1);
    }
  }
}

// Choosing an iPhone or iPad selects HID and stores it; no iAP warning is
// ever given.
TEST_F(FamilyBBluetoothPage, PhoneStoresHid) {
  FramePage& p = Open(1, 0);
  p.Button(kPhone)->click();
  EXPECT_TRUE(p.Checked(kHid));
  SETTINGS stored = host.current;
  p.StoreSettings(&stored);
  EXPECT_EQ(stored.Bluetooth.service, 1);
  EXPECT_EQ(stored.Bluetooth.connectionDevice, 2);
  EXPECT_EQ(stored.Bluetooth.localClassOfDevice, 1);
  EXPECT_TRUE(MessageIds().empty());
}

// The numeric keys, special keys off and virtual keyboard off empty the
// note; virtual keyboard on explains itself. None changes what is shown.
TEST_F(FamilyBBluetoothPage, RadiosLeaveTheirNotes) {
  struct Case {
    int click;
    int note;  // 0: emptied
  } cases[] = {{kInboardKeys, 0}, {kTenKeys, 0}, {kSpecialOff, 0}, {kVkOff, 0}, {kVkOn, 11764}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.click);
    FramePage& p = Open(2, 1);
    p.NoteBox()->setPlainText("before");
    p.Button(c.click)->click();
    const QString note = c.note ? QString::fromStdString(FixtureText('B', c.note)) : QString();
    EXPECT_EQ(p.NoteBox()->toPlainText(), QString(note).remove('\r'));
    EXPECT_TRUE(p.Shown(kKeyboardOnPhoneGroup));
    EXPECT_TRUE(p.Shown(kVkOn));
  }
}

// HID turns data verification to regular reading with its warning, also
// when the model's magic key controls verification, and switches no preset
// registration on; regular reading stays.
TEST_F(FamilyBBluetoothPage, HidWarnsOfVerificationWhateverTheMagicKey) {
  struct Case {
    uint8_t magicKeyControl;
    int mode, presetOn;
    bool warned;
  } cases[] = {{1, 1, 0, true}, {0, 1, 0, true}, {1, 0, 0, false}, {1, 1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.magicKeyControl) + std::to_string(c.mode) +
                 std::to_string(c.presetOn));
    host.current.Magickey.availMagicKeycontorl = c.magicKeyControl;
    host.current.Datacmp.mode = c.mode;
    host.current.Datacmp.presetOn = c.presetOn;
    FramePage& p = Open(1, 0);
    p.Button(kHid)->click();
    EXPECT_EQ(MessageIds(), c.warned ? std::vector<int>{11467} : std::vector<int>{});
    EXPECT_EQ(host.current.Datacmp.mode, c.warned ? 0 : c.mode);
    EXPECT_EQ(host.current.Datacmp.presetOn, c.presetOn);
    EXPECT_EQ(host.current.Bluetooth.profile, 1);
  }
}

}  // namespace
}  // namespace tarnel
