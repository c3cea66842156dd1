#pragma once
// The PIN a reader gets while its Bluetooth security is off where the
// configuration names none: the documented default of [BLUETOOTH]
// DEFAULT_PIN in tarnelapp.ini (LoadDefaultBluetoothPin reads the
// configured one). Never logged.

namespace tarnel {

inline constexpr char kDefaultBluetoothPin[] = "0000";

}  // namespace tarnel
