#pragma once
// A started main window over a test program folder, with recorded message
// boxes and the dialogs answered by the test.
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "launch_data/launch_records.h"
#include "platform/window_services.h"
#include "settings/window/family_d/family_d_window_kit.h"
#include "settings/window/main_window.h"
#include "tests/settings/window/model_launch.h"
#include "tests/settings/window/program_folder.h"

namespace tarnel::testing {

struct WindowRig {
  WindowRig();
  // Offline (or online with `port`) start of `model`; the end code, if any.
  std::optional<int> Start(const std::string& model, const std::string& port = {});
  std::vector<std::string> Texts() const;  // every box shown, in order
  // Page `id` shown through its tree item; nullptr when no item leads to it.
  FramePage* ShowPage(PageId id);

  // The family the window runs (family D unless a test chooses another).
  const FamilyKit* kit = &FamilyDKit();
  const FamilyWindowKit* windowKit = &FamilyDWindowKit();
  ProgramFolder folder;
  plat::RecordingMessageBox messages;
  WindowEnvironment env;
  std::unique_ptr<CPrjTarnelDlg> window;
  // What the dialogs answer.
  std::vector<std::string> chosenFiles;  // one per file dialog, "" cancels
  std::vector<FileChoice> fileDialogs;
  std::string version = "1.00";
  std::string comment = "test";
  int settingInfoRuns = 0;
  // The send-choice dialog (send and save) is answered when it shows: the
  // boxes as `choice` says and OK, or closed without OK for nullopt.
  std::optional<SendChoice> choice = SendChoice{};
  int sendChoicesShown = 0;
  QTimer choiceAnswerer;
};

}  // namespace tarnel::testing
