#pragma once
#include "settings/window/family_window_kit.h"

namespace tarnel {

// Family A's window kit (the settings library TarnelA).
const FamilyWindowKit& FamilyAWindowKit();

}  // namespace tarnel
