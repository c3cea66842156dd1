#pragma once
// What the main window reaches outside itself, gathered so that tests can
// stand in for each part: message boxes, the model-selection library, the
// program and data folders, and the commands later parts of the library add.
#include <functional>
#include <string>

#include "launcher/library_entry_points.h"
#include "platform/window_services.h"

namespace tarnel {

struct WindowEnvironment {
  // Null: Qt message boxes owned by the main window.
  plat::IMessageBox* messages = nullptr;
  // Null: "DlgMirvane" loaded from the program folder for each call.
  std::function<int32_t(int32_t mode, int32_t english, START_DATA record, START_DATA* out,
                        int32_t startUp)>
      selectModel;
  // Empty: the program's own folder.
  std::string programFolder;
  // Empty: prepared under the maker's data root as the launcher does.
  std::string dataFolder;
  // Saving the parameter file (close with "Yes"); true only when it was
  // written. Null: saving is not available and the window stays open.
  std::function<bool()> saveParameterFile;
  // Opening a help file; null: QDesktopServices.
  std::function<bool(const std::string& path)> openHelpFile;
};

}  // namespace tarnel
