#pragma once
// Family B's own text ids: texts whose family-B wording differs from the
// text the shared table keeps under the same number.
namespace tarnel::ids::b {

inline constexpr int kBluetoothDownloadDone = 71817;  // firmware rewrite over Bluetooth
inline constexpr int kSpecialUsb = 71680;             // the special-USB page's name
inline constexpr int kAdapterCategory = 71183;        // the adapter's category

// Texts family B's listing gives without a number.
inline constexpr int kBluetoothDisconnection = 19506;
inline constexpr int kReconnectByTrigger = 19507;
inline constexpr int kWaitForHost = 19508;

}  // namespace tarnel::ids::b

