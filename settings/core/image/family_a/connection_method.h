#pragma once
// Family A's connection method ("Connect to UO41" or an optional Bluetooth
// device) is a setting-file key, not a byte of the block. "Connect to UO41"
// sends the reader a slave or, on a model with the no-change capability,
// the no-change flag: a block holding a master (there also a slave) was
// written for an optional device, and any other block alike by both.
#include <cstdint>

namespace tarnel {

inline constexpr int32_t kMethodToAdapter = 0, kMethodToDevice = 1;

// Whether a block with connection mode `connectKind` (0-2 master, 3 slave,
// 4 no change) tells that the method is "Connect to optional Bluetooth
// device".
constexpr bool BlockTellsDeviceMethod(int32_t connectKind, bool noChangeCapability) {
  return (connectKind >= 0 && connectKind <= 2) || (connectKind == 3 && noChangeCapability);
}

}  // namespace tarnel
