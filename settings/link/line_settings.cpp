/*
 * Translates between baud numbers and termios speeds, and writes a set of line texts into a
 * termios structure. ApplyLineTexts checks baud and data bits first, then sets raw mode, character
 * size, stop bits, parity and flow control in turn. It only edits the structure; applying it to a
 * port is up to the caller.
 */
#include "settings/link/line_settings.h"

#include <array>
#include <cstdlib>

namespace tarnel {
namespace {

struct SpeedRow {
  int baud;
  speed_t speed;
};
// Searched in both directions, so each rate and each constant appears once.
constexpr std::array<SpeedRow, 17> kSpeeds = {{{50, B50},
                                               {300, B300},
                                               {600, B600},
                                               {1200, B1200},
                                               {1800, B1800},
                                               {2400, B2400},
                                               {4800, B4800},
                                               {9600, B9600},
                                               {19200, B19200},
                                               {38400, B38400},
                                               {57600, B57600},
                                               {115200, B115200},
                                               {230400, B230400},
                                               {460800, B460800},
                                               {921600, B921600},
                                               {110, B110},
                                               {150, B150}}};

// Bluetooth serial ports offer 14400, which termios has no constant for;
// the nearest standard rate is used (the radio link ignores the rate).
constexpr int kBluetoothOnlyBaud = 14400;

}  // namespace

speed_t SpeedForBaud(int baud) {
  // This does not round-trip: BaudForSpeed gives 19200 for the result.
  if (baud == kBluetoothOnlyBaud) return B19200;
  for (const SpeedRow& r : kSpeeds)
    if (r.baud == baud) return r.speed;
  // 0 equals B0, the hang-up speed, which has no row and so cannot be confused with a supported
  // rate.
  return 0;
}

int BaudForSpeed(speed_t speed) {
  for (const SpeedRow& r : kSpeeds)
    if (r.speed == speed) return r.baud;
  return 0;
}

bool ApplyLineTexts(termios& t, const LineTexts& texts, bool withDefaults) {
  // atoi takes leading digits and gives 0 for a text without them, so such a text counts as empty.
  int baud = std::atoi(texts.baud.c_str());
  if (baud == 0 && withDefaults) baud = 38400;
  // Only the low byte counts: 264 becomes 8, and 256 becomes 0 and then the default.
  int dataBits = std::atoi(texts.dataBits.c_str()) & 0xFF;
  if (dataBits == 0 && withDefaults) dataBits = 8;
  speed_t speed = SpeedForBaud(baud);
  // Tested before `t` is changed, so a false return leaves it as it was. Without defaults, an
  // empty baud fails here.
  if (speed == 0 || dataBits < 5 || dataBits > 8) return false;

  // Raw binary line: no echo, no line editing, no translation of bytes.
  t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                      IXANY | IGNPAR);
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  t.c_cflag |= CLOCAL | CREAD;
  // With both at 0 a read returns at once with whatever has arrived, possibly nothing.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  cfsetispeed(&t, speed);
  cfsetospeed(&t, speed);

  static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
  // CSIZE covers several bits, so it is cleared before the new size goes in; 7 data bits pick
  // index 2, CS7.
  t.c_cflag = (t.c_cflag & ~static_cast<tcflag_t>(CSIZE)) | kSizes[dataBits - 5];
  // Short characters arrive with the unused high bits stripped.
  if (dataBits < 8) t.c_iflag |= ISTRIP;

  const bool knownStop = texts.stopBits == "1" || texts.stopBits == "1.5" || texts.stopBits == "2";
  if (knownStop || withDefaults) {
    t.c_cflag &= ~static_cast<tcflag_t>(CSTOPB);
    // termios has no setting for 1.5 stop bits, so it shares the flag for 2.
    if (texts.stopBits == "2" || texts.stopBits == "1.5") t.c_cflag |= CSTOPB;
  }

  const bool knownParity = texts.parity == "NONE" || texts.parity == "EVEN" ||
                           texts.parity == "ODD" || texts.parity == "MARK" ||
                           texts.parity == "SPACE";
  if (knownParity || withDefaults) {
    // Cleared first, so NONE and, with defaults, unknown texts end up without parity. CMSPAR makes
    // the parity bit constant: 1 with PARODD (MARK), 0 without it (SPACE).
    t.c_cflag &= ~static_cast<tcflag_t>(PARENB | PARODD | CMSPAR);
    t.c_iflag &= ~static_cast<tcflag_t>(INPCK);
    if (texts.parity == "EVEN")
      t.c_cflag |= PARENB;
    else if (texts.parity == "ODD")
      t.c_cflag |= PARENB | PARODD;
    else if (texts.parity == "MARK")
      t.c_cflag |= PARENB | PARODD | CMSPAR;
    else if (texts.parity == "SPACE")
      t.c_cflag |= PARENB | CMSPAR;
    // Parity errors are checked only when the line carries parity.
    if (t.c_cflag & PARENB) t.c_iflag |= INPCK;
  }

  const std::string& flow = texts.flowControl;
  // The match is exact, including case; "none" would leave flow control unchanged.
  bool known = flow == "NONE" || flow == "XOn/XOff" || flow == "RTS/CTS" || flow == "XONOff/RTSCTS";
  if (known) {
    bool software = flow == "XOn/XOff" || flow == "XONOff/RTSCTS";
    bool hardware = flow == "RTS/CTS" || flow == "XONOff/RTSCTS";
    t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
    if (software) t.c_iflag |= IXON | IXOFF;
    t.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
    if (hardware) t.c_cflag |= CRTSCTS;
  }
  return true;
}

}  // namespace tarnel
