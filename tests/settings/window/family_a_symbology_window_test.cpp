// Family A's symbology pages in the window: the magic key's "UPC/EAN" entry
// stands for all three UPC/EAN readings only on models that group them.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "platform/ini_profile.h"
#include "settings/core/strings/core_strings.h"
#include "settings/kit/family_kit.h"
#include "settings/window/family_a/family_a_window_kit.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel {
namespace {

// The test runs one click twice, with MAGIC_READCODEUPCEAN written as ON and then OFF in the
// model's ini. Each pass starts a new window, makes UPC/EAN one of the two magic key codes, loads
// the page with UPC-E on and clicks its Off button. With ON, one message appears and On stays
// checked; with OFF, nothing is shown and the change holds.
TEST(FamilyASymbologyWindow, UpcEOffIsRefusedOnlyWhereTheMagicKeyGroupsUpcEan) {
  constexpr int kUpceOff = 1047, kUpceOn = 1048, kRefused = 10530;
  constexpr int kMagicKeySwitching = 3, kUpcEan = 7, kCode128 = 12;
  for (const char* grouped : {"ON", "OFF"}) {
    SCOPED_TRACE(grouped);
    testing::WindowRig rig;
    rig.kit = &FamilyAKit();
    rig.windowKit = &FamilyAWindowKit();
    plat::WriteProfileString(rig.folder.Path() + "/ini/WP52U10.ini", "MAGIC_KEY",
                             "MAGIC_READCODEUPCEAN", grouped);
    ASSERT_FALSE(rig.Start("WP52U10").has_value());
    CPrjTarnelDlg& w = *rig.window;
    SETTINGS& s = w.CurrentSettings();
    s.Magickey.mode = kMagicKeySwitching;
    s.Magickey.readCode1 = kUpcEan;
    s.Magickey.readCode2 = kCode128;
    s.Upcean.readUpce = 1;
    FramePage* page = w.BuildPage(w.Pages().Number(PageId::Upcean));
    ASSERT_NE(page, nullptr);
    page->LoadSettings(s);
    // Dropping whatever start-up and loading showed means the count below covers the click alone.
    rig.messages.shown.clear();
    page->Button(kUpceOff)->click();
    // This one flag drives both checks: ON expects one message and On still checked, OFF expects
    // no message and On unchecked.
    const bool refused = std::string(grouped) == "ON";
    ASSERT_EQ(rig.messages.shown.size(), refused ? 1u : 0u);
    if (refused) {
      EXPECT_EQ(rig.messages.shown[0].textId, kRefused);
    }
    EXPECT_EQ(page->Button(kUpceOn)->isChecked(), refused);
    rig.window.reset();
  }
}

}  // namespace
}  // namespace tarnel
