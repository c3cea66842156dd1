#pragma once
// The line-setting texts the link takes, turned into termios flags.
#include <termios.h>

#include <string>

namespace tarnel {

struct LineTexts {
  std::string baud, dataBits, stopBits, parity, flowControl;
};

// termios speed constant for a baud rate; 0 when the rate has none.
speed_t SpeedForBaud(int baud);
int BaudForSpeed(speed_t speed);  // 0 when unknown

// Applies the texts to `t` the way the link configures a port: raw binary
// line, receiver on, modem lines ignored; an empty or zero baud gives 38400,
// empty or zero data bits give 8; unknown stop-bit and parity texts give one
// stop bit and no parity; an unknown flow-control text leaves flow control
// as it was. False for a baud rate or data-bit count the port cannot take.
// Without `withDefaults` empty texts are not replaced and unknown stop-bit
// and parity texts leave those settings unchanged.
bool ApplyLineTexts(termios& t, const LineTexts& texts, bool withDefaults = true);

}  // namespace tarnel
