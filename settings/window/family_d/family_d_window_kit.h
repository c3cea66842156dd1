#pragma once
#include "settings/window/family_window_kit.h"

namespace tarnel {

// Family D's window kit (the settings library TarnelD).
const FamilyWindowKit& FamilyDWindowKit();

}  // namespace tarnel
