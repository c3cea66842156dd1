#pragma once
#include "settings/window/family_window_kit.h"

namespace tarnel {

// Family B's window kit (the settings library TarnelB).
const FamilyWindowKit& FamilyBWindowKit();

}  // namespace tarnel
