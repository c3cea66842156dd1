// The main window's dialogs fit their texts in both languages.
#include <gtest/gtest.h>

#include <QLayout>
#include <functional>
#include <memory>

#include "settings/core/strings/core_strings.h"
#include "settings/link/tools/dlg_sound_dl.h"
#include "settings/link/tools/dlg_sound_vol_set.h"
#include "settings/window/dialogs/dlg_message.h"
#include "settings/window/dialogs/dlg_splash.h"
#include "settings/window/dialogs/dlg_wait_msg.h"
#include "settings/window/dialogs/setting_info_dialog.h"
#include "tests/settings/window/program_folder.h"
#include "tests/support/layout_fit.h"

namespace tarnel {
namespace {

struct DialogCase {
  const char* name;
  std::function<std::unique_ptr<QDialog>(bool english)> make;
};

plat::RecordingMessageBox& Messages() {
  static plat::RecordingMessageBox box;
  return box;
}

const DialogCase kDialogs[] = {
    {"Message",
     [](bool english) {
       auto d = std::make_unique<CDlgMessage>(english);
       d->SetText(LoadResString(10084));
       return d;
     }},
    {"Wait",
     [](bool english) {
       auto d = std::make_unique<CDlgWaitMsg>(english);
       d->SetMessage(LoadResString(10660), false);
       return d;
     }},
    {"WaitLarge",
     [](bool english) {
       auto d = std::make_unique<CDlgWaitMsg>(english);
       d->SetMessage(LoadResString(10084), true);
       return d;
     }},
    {"SettingInformation",
     [](bool english) {
       auto d = std::make_unique<CSettingInfo>(Messages(), english);
       d->SetDisplayChoices(true, true);
       d->OnInitDialog();
       return d;
     }},
    {"SoundVolume", [](bool) { return std::make_unique<CDlgSoundVolSet>(); }},
    {"SoundDownload",
     [](bool) {
       static const std::unique_ptr<SETTINGS> settings = std::make_unique<SETTINGS>();
       static const START_DATA launch{};
       static SoundList list{};
       list[2] = {1, "/sounds/a rather long sound file name for the list.wav", 123456, 0};
       return std::make_unique<CDlgSoundDL>(*settings, launch, plat::UiServices{},
                                            ProtocolTimings::FamilyD(), nullptr, list);
     }},
    {"Version",
     [](bool english) {
       static const testing::ProgramFolder folder;
       return std::make_unique<CDlgSplash>(english, folder.Path(), "NVR45U ");
     }},
};

class DialogFit : public ::testing::TestWithParam<std::tuple<DialogCase, bool>> {
 protected:
  void TearDown() override { SetLanguage(plat::Language::English); }
};

TEST_P(DialogFit, TextsFitAndControlsDoNotOverlap) {
  const auto& [dialogCase, english] = GetParam();
  SetLanguage(english ? plat::Language::English : plat::Language::Japanese);
  std::unique_ptr<QDialog> dialog = dialogCase.make(english);
  if (QLayout* layout = dialog->layout()) layout->activate();
  dialog->show();
  for (const std::string& problem : testing_support::LayoutProblems(*dialog))
    ADD_FAILURE() << dialogCase.name << (english ? " (English): " : " (Japanese): ") << problem;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogFit,
                         ::testing::Combine(::testing::ValuesIn(kDialogs), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_English" : "_Japanese");
                         });

}  // namespace
}  // namespace tarnel
