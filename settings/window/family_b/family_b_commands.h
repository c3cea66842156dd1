#pragma once
#include "settings/window/command_table.h"

namespace tarnel {

// Family B's commands: family A's menu 129, tool bars and key table 169,
// with family D's handlers where family B takes them (the default of the
// selected item).
const CommandSet& FamilyBCommands();

}  // namespace tarnel
