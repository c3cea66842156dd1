// The buzzer, LED and vibrator page and its audio volume dialog.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <memory>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/family_d/family_d_page_classes.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/operation/signal_page_hooks.h"
#include "settings/pages/page_factory.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

// Drives the signal page against a fake host and checks what a click, a load or a store does to
// its controls and settings. The constructor turns on a broad set of model flags, a test adjusts
// host.current, and Open then builds the page and fills it. Tests reach controls by numeric id and
// read back their enabled or hidden state, the note box, or the fields StoreSettings writes into a
// copy of the settings. The volume dialog is reached through a runner function shared by the
// tests, so a test can answer it without a user.
class SignalPageTest : public ::testing::Test {
 protected:
  SignalPageTest() {
    auto& a = host.current.Blv;
    a.availBeeper = a.availVolume = a.availFrequency = a.availTime = a.availStartBl = 1;
    a.availPattern = a.availSoundPattern = a.availSoundVolume = a.availBeeperoff = 1;
    a.availMarker = a.availVibrator = 1;
    host.soundWord = "Speaker";
  }
  // The runner outlives the fixture, and the dialog test replaces it with a lambda that holds
  // references to its own locals. Putting the exec() version back keeps a later test from calling
  // into a finished one.
  ~SignalPageTest() override {
    CFrameBlv::VolumeDialogRunner() = [](CDlgSoundVolSet& d) {
      return d.exec() == QDialog::Accepted;
    };
  }
  // May be called again within one test: the old page is replaced by one built from the host's
  // present settings. Flags and values must therefore be set before the call.
  FramePage& Open() {
    page.reset(CreatePage(*FamilyDPages().Find(PageId::Blv), host, nullptr, FamilyDPageClasses()));
    page->SetTexts(0);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
    return *page;
  }
  bool Enabled(int id) const { return page->Control(id)->isEnabled(); }
  // The page is never shown here, so isVisible() would be false for its controls whatever the page
  // decided. isHidden() reports the control's own state.
  bool Shown(int id) const { return !page->Control(id)->isHidden(); }
  std::string Note() const { return page->NoteBox()->toPlainText().toStdString(); }
  QComboBox* List() const { return static_cast<QComboBox*>(page->Control(1002)); }

  // Declared before the page so that it is destroyed after it, because the page works with this
  // host.
  FakePageHost host;
  std::unique_ptr<FramePage> page;
};

// The fixture's word "Speaker" must come out as given in the titles, in capitals in the button and
// in lower case in the note. The "%s" check catches a note whose placeholder was not filled.
TEST_F(SignalPageTest, CaptionsAndNotesNameTheSoundDeviceInItsThreeForms) {
  Open();
  EXPECT_EQ(static_cast<QGroupBox*>(page->Control(1427))->title(), "Speaker");
  EXPECT_EQ(page->Button(1554)->text(), "Forced SPEAKER-OFF");
  EXPECT_EQ(static_cast<QGroupBox*>(page->Control(1135))->title(), "Speaker volume");
  page->Button(1554)->click();
  EXPECT_NE(Note().find("speaker"), std::string::npos);
  EXPECT_EQ(Note().find("%s"), std::string::npos);
}

TEST_F(SignalPageTest, ForcedOffGreysTheSoundControlsAndClearingFollowsTheModel) {
  host.current.Blv.availFrequencym = 0;
  host.current.Blv.audioData = 0;
  Open();
  page->Button(1554)->click();
  for (int id : {1134, 1054, 1135, 1056, 1139, 1065, 1239, 1068, 1428, 1289, 1292, 1293, 1295, 1297,
                 1298, 1002, 1296, 1026})
    EXPECT_FALSE(Enabled(id)) << id;
  page->Button(1554)->click();
  // The second click clears the forced-off choice. This list is shorter than the one above: 1428,
  // 1292, 1295 and 1296 are left out, and 1002 is checked separately because it also depends on
  // the chosen sound source.
  for (int id : {1134, 1054, 1135, 1056, 1139, 1065, 1239, 1068, 1289, 1293, 1297, 1298, 1026})
    EXPECT_TRUE(Enabled(id)) << id;
  EXPECT_FALSE(Enabled(1069));  // no model flag
  EXPECT_FALSE(Enabled(1002));  // the device's own sound is chosen
  page->Button(1298)->click();
  EXPECT_TRUE(Enabled(1002));
  EXPECT_EQ(Note(),
            "The reader plays the audio data chosen below instead of its own Speaker sound.");
}

TEST_F(SignalPageTest, MultipleBeepHidesTheBeepTimeAndSingleBeepShowsItWithTheModelFlag) {
  for (uint8_t time : {1, 0}) {
    host.current.Blv.availTime = time;
    // With this value a load hides 1239 in both rounds. Choosing 1293 then shows the four beep
    // time controls in the round with the flag and leaves them hidden in the other.
    host.current.Blv.scanCompleteSound = 1;
    Open();
    EXPECT_FALSE(Shown(1239));
    page->Button(1293)->click();
    for (int id : {1239, 1068, 1067, 1022}) EXPECT_EQ(Shown(id), time != 0) << id;
  }
}

TEST_F(SignalPageTest, TheSoundSourceIsZeroOrTheAudioDataNumber) {
  host.current.Blv.audioData = 3;
  host.current.Blv.beepTime = 0;
  Open();
  EXPECT_TRUE(page->Button(1298)->isChecked());
  EXPECT_EQ(List()->currentText().toStdString(), FixtureText('D', 11599));
  EXPECT_TRUE(page->Button(1067)->isChecked());  // beep time 0 is "Medium"
  SETTINGS stored = host.current;
  page->StoreSettings(&stored);
  EXPECT_EQ(stored.Blv.audioData, 3);
  page->Button(1297)->click();
  page->StoreSettings(&stored);
  EXPECT_EQ(stored.Blv.audioData, 0);
}

TEST_F(SignalPageTest, OptionalVibratorSettingsAreStoredOnlyWithTheirFlags) {
  host.current.Blv.vibratorStrength = 2;
  host.current.Blv.findMe = 1;
  host.current.Blv.availFindme = 0;
  Open();
  EXPECT_FALSE(Shown(1143));
  EXPECT_FALSE(Shown(1146));
  SETTINGS stored = host.current;
  // The copy is made to differ from the loaded values, 1 against 2 and 0 against 1, so that a
  // store which ignored the missing flags would show.
  stored.Blv.vibratorStrength = 1;
  stored.Blv.findMe = 0;
  page->StoreSettings(&stored);
  EXPECT_EQ(stored.Blv.vibratorStrength, 1);
  EXPECT_EQ(stored.Blv.findMe, 0);

  host.current.Blv.availVibratorStrength = 1;
  host.current.Blv.vibratorStrength = 1;
  Open();
  EXPECT_FALSE(Shown(1308));  // no medium on this model
  EXPECT_TRUE(page->Button(1308)->isChecked());
  page->Button(1307)->click();
  stored = host.current;
  page->StoreSettings(&stored);
  EXPECT_EQ(stored.Blv.vibratorStrength, 2);
}

TEST_F(SignalPageTest, TheMarkersOffModeEndsPointScanning) {
  for (uint8_t read : {1, 0}) {
    host.current.MarkerPos.availRead = read;
    host.current.MarkerPos.mode = 2;
    host.current.Blv.marker = 1;
    Open();
    page->Button(1062)->click();
    // The click changes the host's settings directly, before any store. Without availRead the mode
    // stays 2, though the note is the same.
    EXPECT_EQ(host.current.MarkerPos.mode, read ? 0 : 2);
    EXPECT_EQ(Note(), FixtureText('D', 10662));
    EXPECT_TRUE(host.messages.shown.empty());
  }
}

TEST_F(SignalPageTest, TheVolumeDialogsOkReplacesAllFiveVolumesAndCancelKeepsThem) {
  for (int i = 0; i < 5; ++i) (&host.current.Blv.soundSetting1)[i] = i;
  Open();
  bool answer = false;
  SoundVolumes seen{};
  CFrameBlv::VolumeDialogRunner() = [&](CDlgSoundVolSet& d) {
    d.GetVolumes(&seen);
    // New volumes are set in both rounds, so the cancelled round proves that the page drops them
    // and still stores 0 to 4.
    d.SetVolumes({9, 8, 7, 6, 5});
    if (answer) d.accept();
    return answer;
  };
  page->Button(1026)->click();
  EXPECT_EQ(seen, (SoundVolumes{0, 1, 2, 3, 4}));
  SETTINGS stored = host.current;
  page->StoreSettings(&stored);
  EXPECT_EQ(stored.Blv.soundSetting1, 0);
  EXPECT_EQ(stored.Blv.soundSetting5, 4);
  answer = true;
  page->Button(1026)->click();
  page->StoreSettings(&stored);
  const int expected[] = {9, 8, 7, 6, 5};
  for (int i = 0; i < 5; ++i) EXPECT_EQ((&stored.Blv.soundSetting1)[i], expected[i]) << i;
}

}  // namespace
}  // namespace tarnel
