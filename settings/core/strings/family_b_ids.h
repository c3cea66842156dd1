#pragma once
// Family B's own text ids: texts whose family-B wording differs from the
// text the shared table keeps under the same number.
namespace tarnel::ids::b {

inline constexpr int kBluetoothDownloadDone = 71817;  // firmware rewrite over Bluetooth
inline constexpr int kSpecialUsb = 71680;             // the special-USB page's name
inline constexpr int kAdapterCategory = 71183;        // the adapter's category
inline constexpr int kUo52Refused = 71806;            // 7 data bits without parity, adapter page
inline constexpr int kUo52Setup = 71807;              // the adapter sheet's second switch
// The adapter sheet's steps (no shared text has this number).
inline constexpr int kAdapterSteps = 11495;

// Texts family B's listing gives without a number.
inline constexpr int kBluetoothDisconnection = 19506;
inline constexpr int kReconnectByTrigger = 19507;
inline constexpr int kWaitForHost = 19508;

}  // namespace tarnel::ids::b
