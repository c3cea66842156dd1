#pragma once
// The destination the adapter connects to as central: a Bluetooth address
// of 12 hexadecimal digits, or a device name of 1 to 16 printable ASCII
// characters.
#include <string_view>

namespace tarnel::uo_bluetooth {

inline constexpr int kAddressDigits = 12;
inline constexpr int kNameChars = 16;
inline constexpr int kNeedAddress = 10964;  // "Please input a hexadecimal number of 12 digits."
inline constexpr int kNeedName =
    10965;  // "Please input an alphanumeric character of  1-16 digits."

// 0 when `text` may stand as the destination, else the text id of the refusal.
int CheckDestination(std::string_view text, bool address);

}  // namespace tarnel::uo_bluetooth
