// The family-B settings library's converter: a setting file turned into the
// settings listing without a window. Family B has no script converter.
#include "launch_data/library_entry_points.h"
#include "settings/kit/family_kit.h"
#include "settings/libraries/headless_converters.h"

#define QUORELL_EXPORT extern "C" __attribute__((visibility("default")))

// Setting file -> settings listing.
QUORELL_EXPORT int32_t OutputScannerConfiguration(const char* settingFile, const char* textFile) {
  try {
    if (!settingFile || !textFile) return 0;
    return tarnel::ConvertSettingFileToText(tarnel::FamilyBKit(), tarnel::LibraryConverterPlace(),
                                            settingFile, textFile)
               ? 1
               : 0;
  } catch (...) {
    // Nothing may cross the library boundary.
    return 0;
  }
}
