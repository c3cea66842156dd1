// Save As writes what the window shows and changes none of it: the block's
// own settling of a charger's fields happens on the way to the file, not in
// the settings the pages show.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <cstring>
#include <sstream>
#include <string>

#include "settings/pages/framework/frame_page.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"
#include "tests/settings/window/window_view.h"

namespace tarnel {
namespace {

using testing::SampleCase;
using testing::SampleWindow;
using testing::WindowRig;

// The record bytes that differ, as a failure can show them.
std::string Differences(const SETTINGS& got, const SETTINGS& want) {
  const auto* a = reinterpret_cast<const uint8_t*>(&got);
  const auto* b = reinterpret_cast<const uint8_t*>(&want);
  std::ostringstream out;
  int shown = 0;
  for (size_t n = 0; n < sizeof(SETTINGS); ++n) {
    if (a[n] == b[n]) continue;
    if (shown++ < 12) out << "byte " << n << ": " << int{b[n]} << " -> " << int{a[n]} << "\n";
  }
  if (shown > 12) out << "... " << shown - 12 << " more\n";
  return out.str();
}

class SaveAsSample : public ::testing::TestWithParam<SampleCase> {};

// With each interface item of every sample model chosen in turn, Save As
// leaves the settings exactly as the pages left them.
TEST_P(SaveAsSample, LeavesEverySettingAsThePagesLeftIt) {
  const std::string& model = GetParam().model;
  WindowRig rig;
  SampleWindow sample(rig, GetParam());
  ASSERT_FALSE(rig.Start(model).has_value()) << ::testing::PrintToString(rig.Texts());
  sample.Release();
  CPrjTarnelDlg& w = *rig.window;
  for (int page : testing::PagesOf(w)) {
    if (!testing::Chooses(w, page)) continue;
    SCOPED_TRACE("page " + std::to_string(page));
    w.SelectTreeItem(testing::ItemOf(w, page));
    ASSERT_EQ(w.CurrentPageIndex(), page);
    w.StorePage(page);
    const auto before = std::make_unique<SETTINGS>(w.CurrentSettings());
    rig.chosenFiles = {rig.folder.DataFolder() + "/saved.dat"};
    ASSERT_TRUE(w.SaveParameterFileAs()) << ::testing::PrintToString(rig.Texts());
    EXPECT_EQ(Differences(w.CurrentSettings(), *before), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, SaveAsSample,
                         ::testing::ValuesIn(testing::EverySampleInEnglish()),
                         testing::SampleCaseName);

constexpr int kWindowsHost = 1527, kPhoneHost = 1528, kOneDestinationNote = 60001;

// The keyboard host iPhone/iPad, then the charger's USB-COM chosen and
// saved. Coming back to the Bluetooth keyboard finds the host as it was set,
// and a save from there writes it.
TEST(SaveAsWindow, TheBluetoothKeyboardHostOutlivesASaveThroughTheCharger) {
  WindowRig rig;
  SampleWindow sample(rig, SampleCase{"NVB41BC07", "en_US.UTF-8"});
  ASSERT_FALSE(rig.Start("NVB41BC07").has_value());
  FramePage* keyboard = rig.ShowPage(PageId::BluetoothKeyboard);
  ASSERT_NE(keyboard, nullptr);
  // The page says that the charger's interfaces take the one destination
  // the scanner keeps.
  const QWidget* note = keyboard->Control(kOneDestinationNote);
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisibleTo(keyboard));
  keyboard->Button(kPhoneHost)->click();
  for (PageId other : {PageId::Serial, PageId::Keyboard}) {
    SCOPED_TRACE(static_cast<int>(other));
    // Through the charger the item shows the charger's own page.
    CPrjTarnelDlg& w = *rig.window;
    w.SelectTreeItem(w.FindPageTreeItem(other));
    ASSERT_EQ(w.CurrentPageIndex(), w.Pages().Number(other));
    rig.chosenFiles = {rig.folder.DataFolder() + "/charger.dat"};
    ASSERT_TRUE(w.SaveParameterFileAs());
    keyboard = rig.ShowPage(PageId::BluetoothKeyboard);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->Checked(kPhoneHost));
    EXPECT_FALSE(keyboard->Checked(kWindowsHost));
  }
  const std::string path = rig.folder.DataFolder() + "/keyboard.dat";
  rig.chosenFiles = {path};
  ASSERT_TRUE(rig.window->SaveParameterFileAs());

  ASSERT_FALSE(rig.Start("NVB41BC07").has_value());
  rig.messages.shown.clear();
  rig.chosenFiles = {path};
  rig.window->OpenDatFile();
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
  keyboard = rig.ShowPage(PageId::BluetoothKeyboard);
  ASSERT_NE(keyboard, nullptr);
  EXPECT_TRUE(keyboard->Checked(kPhoneHost));
}

}  // namespace
}  // namespace tarnel
