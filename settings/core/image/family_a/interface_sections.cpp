// Family A's host-interface sections.
#include "settings/core/image/family_a/family_a_sections.h"

namespace tarnel {

const Converter kConvertABluetooth{"ConvertBluetoothSection", {}};
const Converter kConvertARemoteWakeupBit{"ConvertRemoteWakeupBitSection", {}};
const Converter kConvertAReconnectBit{"ConvertReconnectBitSection", {}};
const Converter kConvertASpUsb{"ConvertSpUsbSection", {}};

}  // namespace tarnel
