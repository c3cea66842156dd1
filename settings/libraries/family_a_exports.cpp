// Entry points of the family-A settings library: Start runs the main
// settings window with family A's kits; the converter has no family-A
// listing yet and fails.
#include "launch_data/library_entry_points.h"
#include "settings/kit/family_kit.h"
#include "settings/window/family_a/family_a_window_kit.h"
#include "settings/window/start_function.h"

#define QUORELL_EXPORT extern "C" __attribute__((visibility("default")))

QUORELL_EXPORT int32_t StartTarnelA(START_DATA* record, int32_t offline) {
  try {
    return tarnel::RunSettingsLibrary(tarnel::FamilyAKit(), tarnel::FamilyAWindowKit(), record,
                                      offline);
  } catch (...) {
    // Nothing may cross the library boundary; the launcher goes back to
    // model selection.
    return launch::kStartBackToSelection;
  }
}

// Setting file -> settings listing: not for family A yet.
QUORELL_EXPORT int32_t OutputScannerConfiguration(const char* settingFile, const char* textFile) {
  return 0;
}

static_assert(std::is_same_v<decltype(&StartTarnelA), StartTarnelFn>);
