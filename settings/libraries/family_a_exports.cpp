// Entry points of the family-A settings library: Start runs the main
// settings window with family A's kits; the converter turns a setting file
// into text without one. Family A has no script converter.
#include "launch_data/library_entry_points.h"
#include "settings/kit/family_kit.h"
#include "settings/libraries/headless_converters.h"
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

// Setting file -> settings listing.
QUORELL_EXPORT int32_t OutputScannerConfiguration(const char* settingFile, const char* textFile) {
  try {
    if (!settingFile || !textFile) return 0;
    return tarnel::ConvertSettingFileToText(tarnel::FamilyAKit(), tarnel::LibraryConverterPlace(),
                                            settingFile, textFile)
               ? 1
               : 0;
  } catch (...) {
    return 0;
  }
}

static_assert(std::is_same_v<decltype(&StartTarnelA), StartTarnelFn>);
