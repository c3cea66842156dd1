#pragma once
// The model's parameter block as a window would save a record: written over
// a blank and over a filled image, so that a change of any bit the block
// holds shows whatever the base image holds there.
#include <cstdint>
#include <vector>

#include "settings/window/main_window.h"

namespace tarnel::testing {

// Both writes of the block, the blank one first.
std::vector<uint8_t> SavedBlock(CPrjTarnelDlg& w, const SETTINGS& record);

}  // namespace tarnel::testing
