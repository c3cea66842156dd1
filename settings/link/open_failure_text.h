#pragma once
// What the user is told when the reader's link cannot be opened: on the
// USB-HID link there is no port to put right, the reader was not found.
#include "settings/link/serial_comm.h"

namespace tarnel {

// ERROR 12153 in HID mode, else 10030.
int OpenFailureText(const CSerialComm& link);

}  // namespace tarnel
