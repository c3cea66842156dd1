#pragma once
// Family B's waits: family A's, except that the sound download's own
// Bluetooth waits keep the reference lengths and allow 2,500 ms more for the
// boot program's texts and 2,650 ms for the line probe.
#include "settings/link/protocol/family_a/protocol_timings_a.h"

namespace tarnel {

inline ProtocolTimings ProtocolTimingsB() {
  ProtocolTimings t = ProtocolTimingsA();
  t.soundWaits = {.textExtraBluetoothMs = 2500, .lineProbeBluetoothMs = 2650};
  return t;
}

}  // namespace tarnel
