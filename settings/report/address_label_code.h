#pragma once
// The code of a Bluetooth connection label: "%% ADDR" + the 12-character
// device address + " %%".
#include <string_view>

#include "settings/report/setting_code_frames.h"

namespace tarnel {

inline constexpr size_t kAddressLabelCodeLength = 22;

// The one text of the label, printed, previewed and copied alike: a to f
// in upper case. An address that is not 12 hexadecimal characters gives no
// code.
CodeBytes AddressLabelCode(std::string_view address);

}  // namespace tarnel
