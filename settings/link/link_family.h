#pragma once
// What the link does differently in each reader family's library. The
// defaults are the reference link's; each family's folder holds its values.
#include <array>
#include <cstdint>

#include "settings/link/comm_log.h"
#include "settings/link/picture_tool_rules.h"

namespace tarnel {

struct LinkFamilyRules {
  bool hidModeAvailable = true;
  // Empty or zero baud and data-bit texts give 38400 and 8; unknown stop-bit
  // and parity texts give one stop bit and no parity. Without it those texts
  // fail or leave the setting as it was.
  bool lineDefaults = true;
  // The Bluetooth port stays open across operations (else it opens and
  // closes with every operation like the wired links).
  bool keepBluetoothOpen = true;
  // How Comm.log writes each call.
  CommLogForm logForm = StampedLogLine;
  uint32_t bluetoothBlockTimeoutMs = 5500;
  // Thumbnail BMP sizes by image size type 0, 1, 2.
  std::array<uint32_t, 3> thumbnailBmpSizes = {5878, 6838, 7990};
  // A read served from the carry-over goes on to the port for the rest of
  // the caller's room (else it returns with the carried bytes alone).
  bool portAfterCarry = false;
  // A CAN in the end-of-transmission wait stays pending into the next try (a
  // NAK or the wait's end starts it), so that one CAN there ends the
  // transfer; else each try starts afresh.
  bool canPendingAcrossEotTries = false;
  // The image capture and scan test on this link.
  PictureToolRules tools;
};

}  // namespace tarnel
