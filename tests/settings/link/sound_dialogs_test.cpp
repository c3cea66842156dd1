// The sound volume and sound download dialogs, offscreen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <cstring>
#include <fstream>
#include <memory>

#include "settings/core/strings/sound_ids.h"
#include "settings/link/tools/dlg_sound_dl.h"
#include "settings/link/tools/dlg_sound_vol_set.h"
#include "settings/link/tools/link_texts.h"
#include "tests/settings/link/link_test_support.h"
#include "tests/settings/link/protocol/family_d_session.h"

namespace tarnel {
namespace {

TEST(SoundVolumeDialog, SliderPositionIsNineMinusVolume) {
  CDlgSoundVolSet dialog;
  dialog.SetVolumes({9, 0, 5, 5, 1});
  // The sliders run from volume 9 at position 0 down to volume 0 at position 9, so 9, 0, 5, 5, 1
  // become 0, 9, 4, 4, 8.
  const int positions[] = {0, 9, 4, 4, 8};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(dialog.Slider(i)->value(), positions[i]) << i;
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Audio Volume Setting");
}

TEST(SoundVolumeDialog, OkTakesTheSlidersAndReturnKeepsTheOldValues) {
  {
    CDlgSoundVolSet dialog;
    dialog.SetVolumes({9, 0, 5, 5, 1});
    // The maximum is position 9, and 9 - 9 gives volume 0. The other four sliders are not moved
    // and must come back unchanged.
    dialog.Slider(0)->setValue(dialog.Slider(0)->maximum());  // bottom: volume 0
    Control<QAbstractButton>(&dialog, 1)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    SoundVolumes got{};
    dialog.GetVolumes(&got);
    EXPECT_EQ(got, (SoundVolumes{0, 0, 5, 5, 1}));
  }
  {
    CDlgSoundVolSet dialog;
    dialog.SetVolumes({9, 0, 5, 5, 1});
    dialog.Slider(0)->setValue(9);
    Control<QAbstractButton>(&dialog, 2)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    SoundVolumes got{};
    // GetVolumes works after a rejected dialog too and returns what SetVolumes was given, so the
    // moved slider leaves no trace.
    dialog.GetVolumes(&got);
    EXPECT_EQ(got, (SoundVolumes{9, 0, 5, 5, 1}));
  }
}

// Holds what the dialog works with. Declare the rig before the dialog: locals are destroyed in
// reverse order, and the file chooser set in Open captures the rig's `this`.
struct DialogRig {
  DialogRig() {
    std::memset(settings.get(), 0, sizeof(SETTINGS));
    settings->Head.interfaceType = 1;
    // Sets the boundary the tests use: a file of 1000 bytes is accepted and one of 1001 is
    // refused.
    settings->SoundDL.maxFileSize = 1000;
  }
  std::unique_ptr<CDlgSoundDL> Open() {
    auto d = std::make_unique<CDlgSoundDL>(*settings, launch, services, FamilyDSessionRules(),
                                           nullptr, list);
    d->chooseFile = [this](int) { return nextFile; };
    return d;
  }
  std::unique_ptr<SETTINGS> settings = std::make_unique<SETTINGS>();
  START_DATA launch{};
  plat::RecordingMessageBox messages;
  plat::UiServices services{&messages, nullptr, nullptr, nullptr, nullptr};
  // Shared by the dialogs opened from one rig, so an entry registered in one is there for the
  // next.
  SoundList list{};
  std::string nextFile;
  testing::TempFolder folder;  // the sound files, removed with the rig

  // Writes filler and not real audio, as only the name and the size matter here. Calling it again
  // with the same arguments rewrites the file and returns the same path.
  std::string Wav(const std::string& name, size_t bytes) const {
    const std::string path = folder.Path() + "/" + name;
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'w');
    return path;
  }
};

// Play, Stop, Download, Download All.
std::array<bool, 4> Enabled(QWidget* d) {
  // The control numbers are not in button order: 1030 is Download and 1029 is Download All.
  return {FindControl(d, 1028)->isEnabled(), FindControl(d, 1420)->isEnabled(),
          FindControl(d, 1030)->isEnabled(), FindControl(d, 1029)->isEnabled()};
}

TEST(SoundDownloadDialog, ButtonsFollowTheSelectedEntryAndTheWholeList) {
  DialogRig rig;
  auto dialog = rig.Open();
  using E = std::array<bool, 4>;
  EXPECT_EQ(Enabled(dialog.get()), (E{false, false, false, false})) << "fresh list";
  EXPECT_TRUE(FindControl(dialog.get(), 1026)->isEnabled());
  EXPECT_TRUE(FindControl(dialog.get(), 1044)->isEnabled());

  // The steps run in order on one dialog, each starting from the state the last one left, so they
  // cannot be reordered or run alone. The first three flags follow the selected row, and the
  // fourth is on while some row has a file.
  struct Step {
    const char* what;
    std::function<void()> act;
    E expected;
  } steps[] = {
      {"register row 3",
       [&] {
         dialog->SelectRow(2);
         // SelectRow counts from 0, so index 2 is row 3. A failed ASSERT inside the lambda leaves
         // only the lambda, and the loop still runs the later steps.
         ASSERT_TRUE(dialog->RegisterFile(rig.Wav("three.wav", 1000)));
       },
       {true, true, true, true}},
      {"click empty row 1",
       [&] { dialog->Grid()->setCurrentCell(0, 1); },
       {false, false, false, true}},
      {"back to row 3", [&] { dialog->Grid()->setCurrentCell(2, 1); }, {true, true, true, true}},
      {"too large a file on row 1",
       [&] {
         dialog->SelectRow(0);
         // One byte over the limit. Row 1 stays empty, which turns the first three buttons off,
         // while row 3 still keeps Download All on.
         EXPECT_FALSE(dialog->RegisterFile(rig.Wav("big.wav", 1001)));
       },
       {false, false, false, true}},
      {"clear row 3",
       [&] {
         dialog->SelectRow(2);
         dialog->OnClear();
       },
       {false, false, false, false}},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(Enabled(dialog.get()), s.expected) << s.what;
  }
  EXPECT_EQ(g_LastSoundFilePath, rig.Wav("big.wav", 1001))
      << "a refused file still moves the start";
  EXPECT_EQ(rig.messages.shown.back().textId, ids::kSoundFileSizeOver);
  EXPECT_TRUE(dialog->Grid()->item(2, 1)->text().isEmpty());
}

TEST(SoundDownloadDialog, ReopeningShowsTheRegisteredEntries) {
  DialogRig rig;
  {
    // This dialog is destroyed at the end of the block, so what the second one shows can only come
    // from data kept outside it.
    auto dialog = rig.Open();
    dialog->SelectRow(3);
    ASSERT_TRUE(dialog->RegisterFile(rig.Wav("four.wav", 700)));
  }
  auto dialog = rig.Open();
  // Rows count from 0 but the label from 1, with two digits: row 3 shows as "No.04".
  EXPECT_EQ(dialog->Grid()->item(3, 0)->text().toStdString(), "No.04");
  EXPECT_EQ(dialog->Grid()->item(3, 1)->text().toStdString(), "four.wav");
  EXPECT_EQ(dialog->Grid()->item(3, 2)->text().toStdString(), "700");
  EXPECT_TRUE(FindControl(dialog.get(), 1029)->isEnabled());
}

TEST(SoundDownloadDialog, EnterAndEscKeepItOpenReturnClosesIt) {
  DialogRig rig;
  auto dialog = rig.Open();
  dialog->show();
  // A QDialog normally closes on Escape, and Return can press its default button; this dialog must
  // ignore both keys and close only through its own button.
  QTest::keyClick(dialog.get(), Qt::Key_Escape);
  QTest::keyClick(dialog.get(), Qt::Key_Return);
  EXPECT_TRUE(dialog->isVisible());
  Control<QAbstractButton>(dialog.get(), 2)->click();
  EXPECT_FALSE(dialog->isVisible());
}

TEST(SoundDownloadDialog, PlayingAMissingFileSaysSo) {
  DialogRig rig;
  // The entry is in the list but its file is not on disk. Opening the dialog does not complain;
  // the single message expected below comes with the attempt to play.
  rig.list[0] = {1, "/nowhere/gone.wav", 10, 0};
  auto dialog = rig.Open();
  dialog->OnPlay();
  ASSERT_EQ(rig.messages.shown.size(), 1u);
  EXPECT_EQ(rig.messages.shown[0].textId, ids::kNoAudioFile);
}

}  // namespace
}  // namespace tarnel
