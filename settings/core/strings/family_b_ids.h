#pragma once
// Family B's own text ids for texts its listing gives without a number.
namespace tarnel::ids::b {

inline constexpr int kBluetoothDisconnection = 19506;
inline constexpr int kReconnectByTrigger = 19507;
inline constexpr int kWaitForHost = 19508;

}  // namespace tarnel::ids::b
