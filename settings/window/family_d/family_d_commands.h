#pragma once
#include "settings/window/command_table.h"

namespace tarnel {

// Family D's command rows and their menu, tool-bar and key layouts.
const CommandSet& FamilyDCommands();

}  // namespace tarnel
