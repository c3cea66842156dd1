// The adapter Bluetooth page: its role, the destination it connects to as
// central with the destination check, and the link options.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <cstring>

#include "settings/pages/adapter/uo_bluetooth_destination.h"
#include "settings/pages/family_d/family_d_page_classes.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_factory.h"
#include "tests/settings/pages/fake_page_host.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

// Control ids of the role radios. The first stays hidden, so a stored role 0 leaves both visible
// radios unchecked.
constexpr int kNeither = 1111, kCentral = 1112, kPeripheral = 1113;
constexpr int kDestination = 1244, kAddress = 1224;

// A charger model with every adapter Bluetooth option, held in memory.
struct UoBluetoothRig {
  // Declared before the page because the page is created with a reference to it and has to be
  // destroyed first.
  FakePageHost host;
  std::unique_ptr<FramePage> page;
  UoBluetoothRig() {
    auto& u = host.current.UoBluetooth;
    // The options are set before EnableByModel runs below, since that call reads them to grey or
    // hide controls. A test that changes them later has to call it again.
    u.availBluetoothMode = u.availBluetoothConnectdev = u.availBluetoothRecPacket = 1;
    u.availBluetoothBuffClear = u.availBluetoothCommRv41 = 1;
    host.current.Head.availUo = 1;
    page.reset(
        CreatePage(*FamilyDPages().Find(PageId::UoBluetooth), host, nullptr, FamilyDPageClasses()));
    page->SetTexts(2);
    page->EnableByModel(&host.current);
  }
  // Writes the record held by the host, then reloads the page from it. Zeroing the array first
  // ends shorter texts and removes what an earlier load left behind.
  void Load(int mode, const char* destination, int isAddress) {
    auto& u = host.current.UoBluetooth;
    u.linkRole = mode;
    std::memset(u.destination, 0, sizeof u.destination);
    std::strncpy(u.destination, destination, sizeof u.destination);
    u.destinationIsAddress = isAddress;
    page->LoadSettings(host.current);
  }
  // Uses isHidden because the page itself is never shown: isVisible would be false for every
  // control, while isHidden reports just the control's own state.
  bool Shown(int id) const { return !page->Control(id)->isHidden(); }
  bool Checked(int id) const { return page->Button(id)->isChecked(); }
  QLineEdit* Box() const { return page->Box(kDestination); }
  // Starts from a copy of the current record, so fields the page does not write keep their values
  // and host.current is left alone.
  SETTINGS Stored() {
    SETTINGS out = host.current;
    page->StoreSettings(&out);
    return out;
  }
};

TEST(UoBluetoothDestination, AddressesAndNamesAreChecked) {
  using uo_bluetooth::CheckDestination;
  struct Case {
    const char* text;
    bool address;
    int refusal;
  };
  // An address is exactly 12 hex digits in either case, so 11 or 13 digits or a G are refused. A
  // name is 1 to 16 printable ASCII characters: a single space passes, while an empty text, 17
  // characters, or the control code 7F does not.
  const Case cases[] = {
      {"00a0C9F1E2D3", true, 0},
      {"00A0C9F1E2D", true, 10964},
      {"00A0C9F1E2DG", true, 10964},
      {"00A0C9F1E2D30", true, 10964},
      {"", true, 10964},
      {"Desk reader #16!", false, 0},
      {" ", false, 0},
      {"", false, 10965},
      {"Desk reader #17!!", false, 10965},
      {"name\x7F", false, 10965},
      {"caf\xC3\xA9", false, 10965},  // a character beyond ASCII
  };
  for (const Case& c : cases) EXPECT_EQ(CheckDestination(c.text, c.address), c.refusal) << c.text;
}

TEST(UoBluetoothPage, LoadsTheStoredRoleAndShowsTheDestinationOnlyAsCentral) {
  struct Case {
    int mode;
    int radio;  // checked radio, 0 for none of the visible two
    bool destinationShown;
  };
  // Role 1 is central, 2 peripheral and 0 neither. Role 0 has to survive a load and store even
  // though no visible radio stands for it.
  for (const Case& c : {Case{1, kCentral, true}, Case{2, kPeripheral, false}, Case{0, 0, false}}) {
    UoBluetoothRig rig;
    rig.Load(c.mode, "Lab", 0);
    EXPECT_EQ(rig.Checked(kCentral), c.radio == kCentral) << c.mode;
    EXPECT_EQ(rig.Checked(kPeripheral), c.radio == kPeripheral) << c.mode;
    for (int id : {1223, kDestination, kAddress}) EXPECT_EQ(rig.Shown(id), c.destinationShown);
    EXPECT_FALSE(rig.Shown(kNeither));
    EXPECT_EQ(rig.Stored().UoBluetooth.linkRole, c.mode);
  }
  UoBluetoothRig rig;
  rig.Load(2, "Lab", 0);
  // Changing the role hides or shows the destination without touching its text, so Lab, loaded
  // while peripheral, appears once central is clicked.
  rig.page->Button(kCentral)->click();
  EXPECT_TRUE(rig.Shown(kDestination));
  EXPECT_EQ(rig.Box()->text(), "Lab");
  rig.page->Button(kPeripheral)->click();
  EXPECT_FALSE(rig.Shown(kDestination));
}

TEST(UoBluetoothPage, RefusedDestinationIsEmptiedAndKeepsTheUserOnThePage) {
  struct Case {
    bool address;
    const char* typed;
    int refusal;
  };
  const Case cases[] = {{true, "00A0C9F1E2D", 10964},
                        {true, "00A0C9F1E2DX", 10964},
                        {false, "", 10965},
                        {true, "00A0C9F1E2D3", 0},
                        {false, "Desk reader #16!", 0}};
  for (const Case& c : cases) {
    UoBluetoothRig rig;
    rig.Load(1, "", c.address);
    // Each typed text fits the box limit of 12 for an address or 16 for a name, so the box cuts
    // nothing and validation sees the text as written.
    rig.Box()->setText(c.typed);
    EXPECT_EQ(rig.page->ValidateSettings(), c.refusal == 0) << c.typed;
    if (c.refusal == 0) {
      EXPECT_TRUE(rig.host.messages.shown.empty());
      const SETTINGS out = rig.Stored();
      EXPECT_STREQ(out.UoBluetooth.destination, c.typed);
      EXPECT_EQ(out.UoBluetooth.destinationIsAddress, c.address ? 1 : 0);
      continue;
    }
    ASSERT_EQ(rig.host.messages.shown.size(), 1u) << c.typed;
    EXPECT_EQ(rig.host.messages.shown[0].textId, c.refusal);
    EXPECT_EQ(rig.host.messages.shown[0].kind, plat::MsgKind::Error);
    // A refusal unticks the address box as well as emptying the text, so the user starts again
    // with a name even after a wrong address.
    EXPECT_FALSE(rig.Checked(kAddress));
    EXPECT_EQ(rig.Box()->text(), "");
  }
  // A peripheral adapter needs no destination.
  UoBluetoothRig rig;
  // The same empty address would be refused with 10964 under role 1; under role 2 the destination
  // is not checked.
  rig.Load(2, "", 1);
  EXPECT_TRUE(rig.page->ValidateSettings());
  EXPECT_TRUE(rig.host.messages.shown.empty());
}

TEST(UoBluetoothPage, AddressBoxEmptiesTheDestinationAndSetsItsLimit) {
  UoBluetoothRig rig;
  rig.Load(1, "Desk reader #16!", 0);
  EXPECT_EQ(rig.Box()->text(), "Desk reader #16!");  // shown whole
  // Each click on the box changes what the text means, so the old text is dropped and the limit
  // moves between 12 for an address and 16 for a name.
  rig.page->Button(kAddress)->click();
  EXPECT_EQ(rig.Box()->text(), "");
  EXPECT_EQ(rig.Box()->maxLength(), 12);
  rig.page->Button(kAddress)->click();
  EXPECT_EQ(rig.Box()->maxLength(), 16);

  // A loaded address longer than an address is never cut by the box.
  rig.Load(1, "Desk reader #16!", 1);
  EXPECT_EQ(rig.Box()->text(), "Desk reader #16!");
}

TEST(UoBluetoothPage, DestinationIsCopiedBoundedBothWays) {
  UoBluetoothRig rig;
  // A record whose text fills the array with no end.
  std::memset(rig.host.current.UoBluetooth.destination, 'A',
              sizeof rig.host.current.UoBluetooth.destination);
  // Loads directly because the rig's own Load would zero the array and restore the missing end.
  // The read stops after 16 characters, and storing writes a terminator at index 16.
  rig.page->LoadSettings(rig.host.current);
  EXPECT_EQ(rig.Box()->text(), QString(16, 'A'));
  SETTINGS out = rig.Stored();
  EXPECT_EQ(out.UoBluetooth.destination[16], '\0');

  // Nine double-byte characters: the eighth is the last that fits.
  rig.Box()->setMaxLength(32);
  // Nine characters of two bytes need 18 bytes, so storing keeps eight, 16 bytes, and never half a
  // character.
  rig.Box()->setText(QString(9, QChar(0x3042)));
  out = rig.Stored();
  EXPECT_EQ(std::strlen(out.UoBluetooth.destination), 16u);
  EXPECT_EQ(out.UoBluetooth.destination[16], '\0');
}

TEST(UoBluetoothPage, LinkOptionsStoreAtOnceAndKeepTheirInvertedForms) {
  UoBluetoothRig rig;
  auto& u = rig.host.current.UoBluetooth;
  // Set before Load, which writes just the role and destination fields and then fills the page
  // from this same record.
  u.seriesCommOff = 0;
  u.clearBufferOnBreak = 0;
  u.iwtc = 1;
  rig.Load(2, "", 0);
  EXPECT_TRUE(rig.Checked(1018));  // 0: it talks to those readers
  // The field is inverted: 1 shows an unticked box and 0 a ticked one, as the reload further down
  // confirms.
  EXPECT_FALSE(rig.Checked(1225));
  // Each click writes straight into the host's record, with no StoreSettings call between. The
  // first box goes from 0 to 1 in its plain form; unticking the second stores 1 because its field
  // is inverted.
  rig.page->Button(1017)->click();
  EXPECT_EQ(rig.host.current.UoBluetooth.clearBufferOnBreak, 1);  // no store by the window
  rig.page->Button(1018)->click();
  EXPECT_EQ(rig.host.current.UoBluetooth.seriesCommOff, 1);
  EXPECT_EQ(rig.host.current.UoBluetooth.iwtc, 1);

  rig.host.current.UoBluetooth.iwtc = 0;
  rig.page->LoadSettings(rig.host.current);
  EXPECT_TRUE(rig.Checked(1225));
  EXPECT_EQ(rig.Stored().UoBluetooth.iwtc, 0);
}

TEST(UoBluetoothPage, ModelOptionsGreyOrHideTheirControls) {
  UoBluetoothRig rig;
  auto& u = rig.host.current.UoBluetooth;
  u.availBluetoothMode = u.availBluetoothConnectdev = 0;
  u.availBluetoothRecPacket = u.availBluetoothBuffClear = u.availBluetoothCommRv41 = 0;
  rig.page->EnableByModel(&rig.host.current);
  // Loads the central role so that the destination is shown and can be seen greyed rather than
  // hidden.
  rig.Load(1, "Lab", 0);
  for (int id : {1153, kCentral, kPeripheral, 1223, kDestination, kAddress})
    EXPECT_FALSE(rig.page->Control(id)->isEnabled()) << id;
  EXPECT_TRUE(rig.Shown(kDestination));
  // These link options disappear when their keys are off, whereas the role and destination
  // controls above stay in place and are greyed.
  for (int id : {1232, 1233, 1234, 1017, 1018}) EXPECT_FALSE(rig.Shown(id)) << id;
}

}  // namespace
}  // namespace tarnel
