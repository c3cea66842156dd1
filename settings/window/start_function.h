#pragma once
// The body of the library's start function: the caller's launch record in,
// the main window run modally, the launcher's result code out.
#include <cstdint>

#include "launch_data/launch_records.h"
#include "settings/kit/family_kit.h"
#include "settings/window/family_window_kit.h"
#include "settings/window/window_environment.h"

namespace tarnel {

int32_t RunSettingsLibrary(const FamilyKit& kit, const FamilyWindowKit& windowKit,
                           START_DATA* record, int32_t offline, WindowEnvironment environment = {});

// 3 stays 3; 4 copies the library launch record back to the caller and gives
// 1; every other modal result gives 0.
int32_t MapWindowResult(int modalResult, START_DATA* caller);

}  // namespace tarnel
