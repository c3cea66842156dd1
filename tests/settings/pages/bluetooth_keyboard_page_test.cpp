// The Bluetooth keyboard page: the host it types into, the keyboard options
// only a Windows host takes, and the virtual keyboard of iPhone and iPad.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPlainTextEdit>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/family_d/family_d_page_classes.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_factory.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

// Builds the Bluetooth keyboard page through the page factory and checks how the chosen host
// steers the stored fields, the usable options and the notes. BluetoothKeyboardRig switches the
// model's options on in the host's record, creates the page and calls SetTexts and EnableByModel.
// It does not load: a test first edits host.current and then calls LoadSettings itself. Results
// are read from the controls or from Stored(), which stores into a copy of host.current. The last
// test covers a page that builds without any widgets.
constexpr int kWindows = 1527, kPhone = 1528, kAndroid = 1006;
// Choosing kAuto hides controls 1538 and 1539 and brings up a note.
constexpr int kManual = 1537, kAuto = 1536;

// The host is declared before the page and is therefore destroyed after it, so the page never
// outlives the host it was given.
struct BluetoothKeyboardRig {
  FakePageHost host;
  std::unique_ptr<FramePage> page;
  // The argument decides whether the model tells Windows and Android hosts apart, which is what
  // most differences between the tests come from.
  explicit BluetoothKeyboardRig(bool split) {
    SETTINGS& s = host.current;
    s.Head.interfaceType = 2;
    auto& b = s.Bluetooth;
    b.availDevideWindowsAndroid = split;
    // All the options are on, so a control that is hidden or grey in a test is so because of a
    // choice on the page.
    b.availType = b.availNumkey = b.availCapsmode = b.availCapslock = 1;
    b.availKoutputformat = b.availSpecific = b.availBluetoothStarttime = 1;
    b.availBluetoothSwkb = b.availBluetoothSwkbdisp = b.availBluetoothSwkbtmr = 1;
    // The new page goes straight into the unique_ptr, which owns it from here on.
    page.reset(CreatePage(*FamilyDPages().Find(PageId::BluetoothKeyboard), host, nullptr,
                          FamilyDPageClasses()));
    page->SetTexts(2);
    page->EnableByModel(&host.current);
  }
  // Asks for the control's own hidden flag, because the page itself is not shown here and
  // isVisible would be false for every control.
  bool Shown(int id) const { return !page->Control(id)->isHidden(); }
  bool Checked(int id) const { return page->Button(id)->isChecked(); }
  // Fields that the page does not write keep the values of host.current in the result.
  SETTINGS Stored() {
    SETTINGS out = host.current;
    page->StoreSettings(&out);
    return out;
  }
};

TEST(BluetoothKeyboardPage, DestinationRadiosMapTheHostBothWays) {
  struct Case {
    bool split;
    int destination, android;
    int radio;  // 0 Windows (PC), 1 iPhone/iPad, 2 Android
    int storedDestination, storedAndroid;
  };
  // The Android flag survives only together with the Android radio: {true, 2, 1} shows iPhone/iPad
  // and stores 2 with the flag cleared. A destination outside the known ones, 7, also shows that
  // radio and is stored as 2.
  const Case cases[] = {
      {false, 0, 0, 0, 1, 0},  // the charger shows the PC radio and stores 1
      {false, 1, 1, 0, 1, 0},  // without the split the Android flag is cleared
      {false, 2, 0, 1, 2, 0}, {true, 0, 0, 0, 1, 0}, {true, 1, 0, 0, 1, 0},
      {true, 1, 1, 2, 1, 1},  {true, 2, 1, 1, 2, 0}, {true, 7, 0, 1, 2, 0},
  };
  for (const Case& c : cases) {
    BluetoothKeyboardRig rig(c.split);
    rig.host.current.Bluetooth.connectionDevice = c.destination;
    rig.host.current.Bluetooth.windowsAndroid = c.android;
    // Both fields start at 0, so the 1 expected after the store must come from the page.
    rig.host.current.Bluetooth.profile = 0;
    rig.host.current.Bluetooth.service = 0;  // SPP
    rig.page->LoadSettings(rig.host.current);
    // In the order of the case's radio number, so the loop requires that radio to be checked and
    // the other two not.
    const int radios[] = {kWindows, kPhone, kAndroid};
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(rig.Checked(radios[i]), i == c.radio) << c.split << c.destination << c.android;
    const SETTINGS out = rig.Stored();
    EXPECT_EQ(out.Bluetooth.connectionDevice, c.storedDestination) << c.destination;
    EXPECT_EQ(out.Bluetooth.windowsAndroid, c.storedAndroid) << c.destination;
    EXPECT_EQ(out.Bluetooth.profile, 1);  // always the keyboard side
    EXPECT_EQ(out.Bluetooth.service, 1);  // over the HID profile
  }
}

TEST(BluetoothKeyboardPage, SplitModelOffersAndroidAndNamesTheWindowsHost) {
  for (bool split : {false, true}) {
    BluetoothKeyboardRig rig(split);
    rig.page->LoadSettings(rig.host.current);
    EXPECT_EQ(rig.Shown(kAndroid), split);
    EXPECT_EQ(rig.page->Text(kWindows), FixtureText('D', split ? 12171 : 11751));
  }
  BluetoothKeyboardRig rig(true);
  rig.page->LoadSettings(rig.host.current);
  // Android is stored as destination 1, the same as Windows, plus the flag. Loading the stored
  // record must find the Android radio again.
  rig.page->Button(kAndroid)->click();
  SETTINGS out = rig.Stored();
  EXPECT_EQ(out.Bluetooth.connectionDevice, 1);
  EXPECT_EQ(out.Bluetooth.windowsAndroid, 1);
  rig.page->LoadSettings(out);
  EXPECT_TRUE(rig.Checked(kAndroid));
}

TEST(BluetoothKeyboardPage, AnotherHostThanWindowsResetsAndGreysTheKeyboardOptions) {
  BluetoothKeyboardRig rig(true);
  auto& b = rig.host.current.Bluetooth;
  // Starts from a Windows host with options other than 0, so that the reset below can be seen.
  b.connectionDevice = 1;
  b.capsMode = 0;
  b.capsLockStatus = b.numericKeys = 1;
  b.binaryConversion = 2;
  rig.page->LoadSettings(rig.host.current);
  EXPECT_TRUE(rig.page->Control(1546)->isEnabled());
  rig.page->Button(kPhone)->click();
  for (int id : {1535, kManual, 1538, 1539, 1532, 1533, 1546, 1547})
    EXPECT_FALSE(rig.page->Control(id)->isEnabled()) << id;
  // The loaded 1, 1 and 2 are now 0: the options are reset in the stored record and not just
  // greyed on the page.
  SETTINGS out = rig.Stored();
  EXPECT_EQ(out.Bluetooth.capsMode, 0);
  EXPECT_EQ(out.Bluetooth.capsLockStatus, 0);
  EXPECT_EQ(out.Bluetooth.numericKeys, 0);
  EXPECT_EQ(out.Bluetooth.binaryConversion, 0);

  rig.page->Button(kWindows)->click();
  for (int id : {1535, kManual, 1538, 1539, 1532, 1533, 1546, 1547})
    EXPECT_TRUE(rig.page->Control(id)->isEnabled()) << id;
  EXPECT_TRUE(rig.Checked(1547));

  // Without the split every host keeps them.
  BluetoothKeyboardRig plain(false);
  plain.host.current.Bluetooth.binaryConversion = 2;
  plain.page->LoadSettings(plain.host.current);
  // The same click as above, but the loaded 2 must still be there in the store.
  plain.page->Button(kPhone)->click();
  EXPECT_TRUE(plain.page->Control(1546)->isEnabled());
  EXPECT_EQ(plain.Stored().Bluetooth.binaryConversion, 2);
}

TEST(BluetoothKeyboardPage, CapsLockAndVirtualKeyboardGroupsFollowTheChoices) {
  BluetoothKeyboardRig rig(false);
  rig.page->LoadSettings(rig.host.current);
  EXPECT_TRUE(rig.Shown(1538));
  rig.page->Button(kAuto)->click();
  EXPECT_FALSE(rig.Shown(1538));
  EXPECT_FALSE(rig.Shown(1539));
  EXPECT_EQ(rig.page->NoteBox()->toPlainText().toStdString(), FixtureText('D', 11204));

  // The controls of the virtual keyboard, hidden until the iPhone/iPad radio is chosen.
  const int phoneGroups[] = {1554, 1555, 1559, 1558, 1560, 1562};
  for (int id : phoneGroups) EXPECT_FALSE(rig.Shown(id)) << id;
  rig.page->Button(kPhone)->click();
  for (int id : phoneGroups) EXPECT_TRUE(rig.Shown(id)) << id;
  // Each group also needs its model option.
  rig.host.current.Bluetooth.availBluetoothSwkbtmr = 0;
  // The changed option takes effect when the gates run again. Only the timer option was cleared,
  // so 1554 stays and 1560 goes.
  rig.page->EnableByModel(&rig.host.current);
  EXPECT_TRUE(rig.Shown(1554));
  EXPECT_FALSE(rig.Shown(1560));
}

TEST(BluetoothKeyboardPage, SpecialKeyNoteNamesTheModelsFirstSpecialCode) {
  for (bool he : {false, true}) {
    BluetoothKeyboardRig rig(false);
    rig.host.current.Head.availSpkeyHe = he;
    rig.page->LoadSettings(rig.host.current);
    rig.page->Button(1552)->click();
    // The expected note is the fixture text with the code put in: E5 when availSpkeyHe is set,
    // otherwise E7.
    EXPECT_EQ(rig.page->NoteBox()->toPlainText().toStdString(),
              plat::FormatMessageText(FixtureText('D', 11202), {he ? "E5" : "E7"}));
  }
}

TEST(BluetoothSdkPage, IsAPlaceWithoutControls) {
  const PageDeclaration* d = FamilyDPages().Find(PageId::BluetoothSdk);
  ASSERT_TRUE(d && d->Built());
  EXPECT_TRUE(d->storeSkipped);
  FakePageHost host;
  std::unique_ptr<FramePage> page(CreatePage(*d, host, nullptr, FamilyDPageClasses()));
  ASSERT_TRUE(page);
  // findChildren searches all levels, so not even a note box may exist on this page.
  EXPECT_TRUE(page->findChildren<QWidget*>().isEmpty());
}

}  // namespace
}  // namespace tarnel
