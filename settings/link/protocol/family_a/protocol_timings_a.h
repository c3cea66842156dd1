#pragma once
// Family A's waits: shorter Bluetooth waits, no ACK after the RS-232C sync,
// its shorter parameter image read once, and the sound download's own
// shorter Bluetooth waits.
#include "settings/link/protocol/protocol_timings.h"

namespace tarnel {

inline ProtocolTimings ProtocolTimingsA() {
  ProtocolTimings t;
  t.ackWaitBluetoothMs = 950;
  t.queryWaitBluetoothMs = 1000;
  t.paraExtraBluetoothMs = 800;
  t.syncWaitBluetoothMs = 1300;
  t.commitAckWaitBluetoothMs = 1800;
  t.ackAfterSyncOnRs232c = false;
  t.imageBytes = kParamImageLinesAB * kParamLineBytes;
  t.secondParaCheck = false;
  t.textWaitExtraBluetoothMs = 800;
  t.soundWaits = {
      .paraMs = 1000, .paraBluetoothMs = 1800, .otherMs = 200, .otherBluetoothMs = 1000};
  return t;
}

}  // namespace tarnel
