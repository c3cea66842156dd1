/*
 * Runs the main window for one launch record and turns its modal result into the launcher's code.
 */
#include "settings/window/start_function.h"

#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"

namespace tarnel {

int32_t MapWindowResult(int modalResult, START_DATA* caller) {
  if (modalResult == kResultBack) return 3;
  if (modalResult == kResultOtherFamily) {
    if (caller) *caller = Library().launch;
    return 1;
  }
  return 0;
}

int32_t RunSettingsLibrary(const FamilyKit& kit, const FamilyWindowKit& windowKit,
                           START_DATA* record, int32_t offline, WindowEnvironment environment) {
  LibraryGlobals& lib = Library();
  // A null record starts from an empty one.
  lib.launch = record ? *record : START_DATA{};
  lib.offline = offline;
  int result = 0;
  {
    // The inner scope destroys the window before the launch record is copied back.
    CPrjTarnelDlg window(kit, windowKit, std::move(environment));
    result = window.Run();
  }
  return MapWindowResult(result, record);
}

}  // namespace tarnel
