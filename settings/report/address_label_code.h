#pragma once
// The code of a Bluetooth connection label: "%% ADDR" + the 12-character
// device address + " %%".
#include <string_view>

#include "settings/report/setting_code_frames.h"

namespace tarnel {

inline constexpr size_t kAddressLabelCodeLength = 22;

// The printed label takes a to f in upper case; the preview encodes the text
// as typed. An address that is not 12 hexadecimal characters gives no code.
CodeBytes AddressLabelCode(std::string_view address, bool upperCase);

}  // namespace tarnel
