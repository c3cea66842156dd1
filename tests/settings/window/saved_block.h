#pragma once
// The model's parameter block as a window would save a record: written over
// a blank and over a filled image, so that a change of any bit the block
// holds shows whatever the base image holds there; with the file's keys.
#include <cstdint>
#include <vector>

#include "settings/window/main_window.h"

namespace tarnel::testing {

// Both writes of the block, the blank one first.
std::vector<uint8_t> SavedBlock(CPrjTarnelDlg& w, const SETTINGS& record);

// The block as above, then the keys the setting file keeps beside it (the
// preset file, the affix counts, the connection method, the security and
// the Bluetooth connection).
std::vector<uint8_t> SavedSettings(CPrjTarnelDlg& w, const SETTINGS& record);

}  // namespace tarnel::testing
