// Entry points of the family-D settings library: Start runs the main
// settings window; the converters turn setting files into text without one,
// with the data beside this library (the host program may lie elsewhere).
#include "launch_data/library_entry_points.h"
#include "settings/kit/family_kit.h"
#include "settings/libraries/headless_converters.h"
#include "settings/window/family_d/family_d_window_kit.h"
#include "settings/window/start_function.h"

#define QUORELL_EXPORT extern "C" __attribute__((visibility("default")))

QUORELL_EXPORT int32_t StartTarnelD(START_DATA* record, int32_t offline) {
  try {
    return tarnel::RunSettingsLibrary(tarnel::FamilyDKit(), tarnel::FamilyDWindowKit(), record,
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
    return tarnel::ConvertSettingFileToText(tarnel::FamilyDKit(), tarnel::LibraryConverterPlace(),
                                            settingFile, textFile)
               ? 1
               : 0;
  } catch (...) {
    return 0;
  }
}

// ADF setting file -> script listing.
QUORELL_EXPORT int32_t OutputPellux(const char* adfFile, const char* textFile) {
  try {
    if (!adfFile || !textFile) return 0;
    return tarnel::ConvertAdfFileToText(tarnel::FamilyDKit(), tarnel::LibraryConverterPlace(),
                                        adfFile, textFile)
               ? 1
               : 0;
  } catch (...) {
    return 0;
  }
}

static_assert(std::is_same_v<decltype(&StartTarnelD), StartTarnelFn>);
