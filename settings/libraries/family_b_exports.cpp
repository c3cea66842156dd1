// Entry point of the family-B settings library: Start runs the main
// settings window with family B's kits.
#include "launch_data/library_entry_points.h"
#include "settings/kit/family_kit.h"
#include "settings/window/family_b/family_b_window_kit.h"
#include "settings/window/start_function.h"

#define QUORELL_EXPORT extern "C" __attribute__((visibility("default")))

QUORELL_EXPORT int32_t StartTarnelB(START_DATA* record, int32_t offline) {
  try {
    return tarnel::RunSettingsLibrary(tarnel::FamilyBKit(), tarnel::FamilyBWindowKit(), record,
                                      offline);
  } catch (...) {
    // Nothing may cross the library boundary; the launcher goes back to
    // model selection.
    return launch::kStartBackToSelection;
  }
}

static_assert(std::is_same_v<decltype(&StartTarnelB), StartTarnelFn>);
