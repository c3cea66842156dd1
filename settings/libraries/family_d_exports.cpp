// Entry points of the family-D settings library: Start runs the main
// settings window; the converters come with the report.
#include "launch_data/library_entry_points.h"
#include "settings/kit/family_kit.h"
#include "settings/window/start_function.h"

#define QUORELL_EXPORT extern "C" __attribute__((visibility("default")))

QUORELL_EXPORT int32_t StartTarnelD(START_DATA* record, int32_t offline) {
  try {
    return tarnel::RunSettingsLibrary(tarnel::FamilyDKit(), record, offline);
  } catch (...) {
    // Nothing may cross the library boundary; the launcher goes back to
    // model selection.
    return launch::kStartBackToSelection;
  }
}

// Setting file -> settings text: nothing is converted yet.
QUORELL_EXPORT int32_t OutputScannerConfiguration(const char* settingFile, const char* textFile) {
  return 0;
}

QUORELL_EXPORT int32_t OutputPellux(const char* adfFile, const char* textFile) { return 0; }

static_assert(std::is_same_v<decltype(&StartTarnelD), StartTarnelFn>);
