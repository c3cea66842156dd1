#pragma once
#include "settings/window/command_table.h"

namespace tarnel {

// Family A's commands: rows, menu 129, tool bars 129, 227 and 256 and the
// accelerator table 169.
const CommandSet& FamilyACommands();

// "Default (selected item only)": family D's steps, then the start/stop
// minimum-digit checks of Codabar and Code 39.
void OnDefaultSelectedFamilyA(FamilyWindow& window);

}  // namespace tarnel
