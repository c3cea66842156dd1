#pragma once
// Waits, tries and image sizes of the reader protocol that differ between the
// family libraries; the defaults are the reference protocol's, and each
// family's folder holds its values.
#include <array>

#include "settings/core/family_profile.h"

namespace tarnel {

// Waits of one dialog's own command exchanges: "PARA" on the models of its
// long-"PARA" rule, and every other exchange.
struct CommandWaits {
  int paraMs = 1000;
  int paraBluetoothMs = 3500;
  int otherMs = 200;
  int otherBluetoothMs = 2700;
  // Added on Bluetooth to the waits for the boot program's texts, and the
  // Bluetooth line probe's wait; 0: as the main window's.
  int textExtraBluetoothMs = 0;
  int lineProbeBluetoothMs = 0;
};

struct ProtocolTimings {
  int queryWaitMs = 200;
  int queryWaitBluetoothMs = 2700;
  int paraWaitMs = 2000;
  int paraExtraBluetoothMs = 2500;
  // A fixed Bluetooth "PARA" wait in place of the table's; 0: the table's.
  int paraWaitBluetoothMs = 0;
  int ackWaitMs = 150;  // SET, SETADF, SETN, block writes, line detection
  int ackWaitBluetoothMs = 2650;
  int firstSyncWaitMs = 500;
  int syncWaitBluetoothMs = 3000;
  int commitAckWaitMs = 1000;  // commit mode 1
  int commitAckWaitBluetoothMs = 3500;
  int commitOtherModeWaitMs = 30000;
  int commitReplyWaitMs = 30000;
  int tries = 5;
  bool ackAfterSyncOnRs232c = true;
  int syncPauseMs = 500;
  int reconnectWaitMs = 8000;           // before each reconnection after a firmware write
  int textWaitExtraBluetoothMs = 2500;  // added to the boot program's text waits
  int imageBytes = kParamImageLinesD * kParamLineBytes;
  bool secondParaCheck = true;
  // ParaReadTimeoutTable: the Bluetooth "PARA" wait by Bluetooth baud index.
  std::array<int, 9> paraReadTimeoutTable = {31000, 16000, 7700, 3900, 2600,
                                             2000,  1000,  1000, 1000};
  // The sound download's own exchanges.
  CommandWaits soundWaits;
};

}  // namespace tarnel
