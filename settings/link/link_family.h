#pragma once
// What the link does differently in each reader family's library. The
// defaults are the reference link's; each family's folder holds its values.
#include <array>
#include <cstdint>

#include "settings/link/comm_log.h"
#include "settings/link/picture_tool_rules.h"

namespace tarnel {

struct LinkFamilyRules {
  // Questions the shared link asks about the readers it talks to. Each
  // default is the reference link's answer; family A's folder answers
  // otherwise where its readers do (family B takes family A's answers), and
  // the agent and the sound download answer for the links they open.

  // Do the readers offer a USB-HID link? Default yes; family A answers no,
  // and the link then never goes into HID mode.
  bool hidModeAvailable = true;
  // Do empty or zero baud and data-bit texts mean 38400 and 8, and unknown
  // stop-bit and parity texts one stop bit and no parity? Default yes; family
  // A and the agent answer no: those texts fail or leave the setting as it
  // was.
  bool lineDefaults = true;
  // Does the Bluetooth port stay open across operations? Default yes; family
  // A, the agent and the sound download answer no: it opens and closes with
  // every operation like the wired links.
  bool keepBluetoothOpen = true;
  // How Comm.log writes each call.
  CommLogForm logForm = StampedLogLine;
  uint32_t bluetoothBlockTimeoutMs = 5500;
  // Thumbnail BMP sizes by image size type 0, 1, 2.
  std::array<uint32_t, 3> thumbnailBmpSizes = {5878, 6838, 7990};
  // Does a read served from the carry-over go on to the port for the rest of
  // the caller's room? Default no: it returns with the carried bytes alone.
  // Family A answers yes.
  bool portAfterCarry = false;
  // Does a CAN in the end-of-transmission wait stay pending into the next
  // try (a NAK or the wait's end starts it), so that one CAN there ends the
  // transfer? Default no: each try starts afresh. Family A answers yes.
  bool canPendingAcrossEotTries = false;
  // The image capture and scan test on this link.
  PictureToolRules tools;
};

}  // namespace tarnel
