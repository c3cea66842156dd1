#pragma once
// The Bluetooth page's specific settings, run on a copy of the Bluetooth
// group; on OK the copy holds what the dialog edits.
#include "settings/pages/framework/page_dialog.h"
#include "settings/pages/framework/page_host.h"

namespace tarnel {

inline constexpr PageDialogKey<BluetoothBlock> kBluetoothSpecificDialog{"bluetooth.specific"};

}  // namespace tarnel
