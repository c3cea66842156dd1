// The adapter's replacement strings of a reader with a charger: while an
// item through the charger is chosen the charger carries the keyboard
// header and terminator in them, and the page shows that greyed; choosing
// the direct link again brings back the strings the user set, on the page,
// in the file and in the block.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <string>
#include <vector>

#include "settings/pages/framework/frame_page.h"
#include "tests/settings/window/picker_answer.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel {
namespace {

using testing::SampleCase;
using testing::SampleWindow;
using testing::WindowRig;

constexpr int kHeaderConversion = 1017;
constexpr int kSearchSelect = 1026, kReplaceSelect = 1030;
constexpr int kSearchBox = 1015;
constexpr int kReplaceBoxes[] = {1016, 1021, 1022, 1023};
constexpr int kDirectNote = 1207;
constexpr char kTilde = '~';

std::vector<std::string> ReplaceString(FramePage& page) {
  std::vector<std::string> out;
  for (int id : kReplaceBoxes)
    out.push_back(qobject_cast<QLineEdit*>(page.Control(id))->text().toStdString());
  return out;
}

class ChargerStrings : public ::testing::TestWithParam<PageId> {};

// The Bluetooth keyboard (HOGP), the charger's USB keyboard, a header
// conversion of "~" to "~"; then an item through the charger, the header and
// terminator page shown, and the Bluetooth keyboard again: the whole
// conversion comes back.
TEST_P(ChargerStrings, ComeBackWithTheDirectLink) {
  WindowRig rig;
  SampleWindow sample(rig, SampleCase{"NVB41BC07", "en_US.UTF-8"});
  ASSERT_FALSE(rig.Start("NVB41BC07").has_value()) << ::testing::PrintToString(rig.Texts());
  sample.Release();
  testing::PickerAnswer picker(kTilde);
  ASSERT_NE(rig.ShowPage(PageId::BluetoothKeyboard), nullptr);
  ASSERT_NE(rig.ShowPage(PageId::UoUsbhid), nullptr);
  FramePage* strings = rig.ShowPage(PageId::UoHeadTerm);
  ASSERT_NE(strings, nullptr);
  if (!strings->Checked(kHeaderConversion)) strings->Button(kHeaderConversion)->click();
  strings->Button(kSearchSelect)->click();
  strings->Button(kReplaceSelect)->click();
  const std::vector<std::string> set = ReplaceString(*strings);
  ASSERT_EQ(set.front(), "~");
  ASSERT_EQ(qobject_cast<QLineEdit*>(strings->Control(kSearchBox))->text().toStdString(), "~");

  // Through the charger the item shows the charger's own page.
  CPrjTarnelDlg& w = *rig.window;
  w.SelectTreeItem(w.FindPageTreeItem(GetParam()));
  ASSERT_EQ(w.CurrentPageIndex(), w.Pages().Number(GetParam()));
  ASSERT_NE(w.CurrentSettings().Head.viaCradle, 0);
  // The header and terminator page only looked at, as the charger's
  // conversion is settled by the block.
  ASSERT_NE(rig.ShowPage(PageId::HeadTerm), nullptr);
  ASSERT_NE(rig.ShowPage(PageId::Psfix), nullptr);
  ASSERT_NE(rig.ShowPage(PageId::BluetoothKeyboard), nullptr);
  strings = rig.ShowPage(PageId::UoHeadTerm);
  ASSERT_NE(strings, nullptr);
  EXPECT_EQ(ReplaceString(*strings), set);
  EXPECT_TRUE(strings->Checked(kHeaderConversion));
  EXPECT_EQ(qobject_cast<QLineEdit*>(strings->Control(kSearchBox))->text().toStdString(), "~");
  EXPECT_TRUE(strings->Control(kReplaceBoxes[0])->isEnabled());
  // The page says they go with the direct link only.
  EXPECT_TRUE(strings->Control(kDirectNote)->isVisibleTo(strings));

  // The file keeps them and gives them back.
  const std::string path = rig.folder.DataFolder() + "/direct.dat";
  rig.chosenFiles = {path};
  ASSERT_TRUE(rig.window->SaveParameterFileAs()) << ::testing::PrintToString(rig.Texts());
  ASSERT_FALSE(rig.Start("NVB41BC07").has_value());
  rig.messages.shown.clear();
  rig.chosenFiles = {path};
  rig.window->OpenDatFile();
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
  strings = rig.ShowPage(PageId::UoHeadTerm);
  ASSERT_NE(strings, nullptr);
  EXPECT_EQ(ReplaceString(*strings), set);
  EXPECT_TRUE(strings->Checked(kHeaderConversion));
  EXPECT_EQ(qobject_cast<QLineEdit*>(strings->Control(kSearchBox))->text().toStdString(), "~");
}

// Under an item through the charger the conversion switches show the
// charger's conversion, not the user's own for the adapter's USB keyboard:
// on for the keyboard item, with no character to search for, where the
// user's are off; off for the serial item, where the user's are on. The
// user's come back with the direct link.
TEST(ChargerConversion, ShowsTheChargersSwitchesUnderAnItemThroughIt) {
  WindowRig rig;
  SampleWindow sample(rig, SampleCase{"NVB41BC07", "en_US.UTF-8"});
  ASSERT_FALSE(rig.Start("NVB41BC07").has_value()) << ::testing::PrintToString(rig.Texts());
  sample.Release();
  constexpr int kSwitches[] = {kHeaderConversion, 1018};
  testing::PickerAnswer picker(kTilde);
  CPrjTarnelDlg& w = *rig.window;
  for (const PageId item : {PageId::Keyboard, PageId::Serial}) {
    const bool keyboard = item == PageId::Keyboard;
    SCOPED_TRACE(keyboard ? "keyboard" : "serial");
    ASSERT_NE(rig.ShowPage(PageId::BluetoothKeyboard), nullptr);
    ASSERT_NE(rig.ShowPage(PageId::UoUsbhid), nullptr);
    FramePage* page = rig.ShowPage(PageId::UoHeadTerm);
    ASSERT_NE(page, nullptr);
    if (!page->Checked(kHeaderConversion)) page->Button(kHeaderConversion)->click();
    page->Button(kSearchSelect)->click();
    ASSERT_EQ(qobject_cast<QLineEdit*>(page->Control(kSearchBox))->text().toStdString(), "~");
    for (int id : kSwitches)
      if (page->Checked(id) == keyboard) page->Button(id)->click();

    w.SelectTreeItem(w.FindPageTreeItem(item));
    ASSERT_EQ(w.CurrentPageIndex(), w.Pages().Number(item));
    page = rig.ShowPage(PageId::UoHeadTerm);
    ASSERT_NE(page, nullptr);
    for (int id : kSwitches) {
      EXPECT_EQ(page->Checked(id), keyboard) << id;
      EXPECT_FALSE(page->Control(id)->isEnabled()) << id;
    }
    if (keyboard) {
      EXPECT_TRUE(page->Shown(kSearchBox));
      EXPECT_EQ(qobject_cast<QLineEdit*>(page->Control(kSearchBox))->text().toStdString(), "");
    }

    ASSERT_NE(rig.ShowPage(PageId::BluetoothKeyboard), nullptr);
    page = rig.ShowPage(PageId::UoHeadTerm);
    ASSERT_NE(page, nullptr);
    for (int id : kSwitches) EXPECT_EQ(page->Checked(id), !keyboard) << "the user's own " << id;
  }
}

INSTANTIATE_TEST_SUITE_P(ThroughTheCharger, ChargerStrings,
                         ::testing::Values(PageId::Keyboard, PageId::Serial), [](const auto& info) {
                           return info.param == PageId::Keyboard ? std::string("UsbKeyboard")
                                                                 : std::string("Serial");
                         });

}  // namespace
}  // namespace tarnel
