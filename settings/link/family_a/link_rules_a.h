#pragma once
// Family A's link: no USB-HID mode, every port (Bluetooth too) opened for
// one operation, a raw byte log, reads that go on to the port after the
// carry-over, and shorter Bluetooth block waits.
#include "settings/link/commands/family_a/picture_tool_rules_a.h"
#include "settings/link/link_family.h"

namespace tarnel {

inline LinkFamilyRules LinkRulesA() {
  return {.hidModeAvailable = false,
          .lineDefaults = false,
          .keepBluetoothOpen = false,
          .logForm = RawLogBytes,
          .bluetoothBlockTimeoutMs = 3800,
          .thumbnailBmpSizes = {5878, 6838, 7990},
          .portAfterCarry = true,
          .canPendingAcrossEotTries = true,
          .tools = PictureToolRulesA()};
}

}  // namespace tarnel
