/*
 * Turns the termios flags of a terminal into baud rate, data bits, parity and stop bits, and
 * formats them as text.
 */
#include "tests/reader_sim/line_check.h"

#include <termios.h>

#include <cstdio>

#include "settings/link/line_settings.h"

namespace sim {

std::string LineSettings::Text() const {
  char text[48];
  std::snprintf(text, sizeof text, "%d %d%c%d", baud, dataBits, parity, stopBits);
  return text;
}

bool ReadLineSettings(int masterFd, LineSettings& out) {
  termios t{};
  if (tcgetattr(masterFd, &t) != 0) return false;
  out.baud = tarnel::BaudForSpeed(cfgetospeed(&t));
  switch (t.c_cflag & CSIZE) {
    case CS5:
      out.dataBits = 5;
      break;
    case CS6:
      out.dataBits = 6;
      break;
    case CS7:
      out.dataBits = 7;
      break;
    default:
      // Eight bits with ISTRIP set count as seven.
      out.dataBits = (t.c_iflag & ISTRIP) ? 7 : 8;
      break;
  }
  // INPCK alone is enough for parity; without PARODD it then reads as 'E'.
  bool parity = (t.c_cflag & PARENB) || (t.c_iflag & INPCK);
  out.parity = !parity ? 'N' : (t.c_cflag & PARODD) ? 'O' : 'E';
  out.stopBits = (t.c_cflag & CSTOPB) ? 2 : 1;
  return true;
}

}  // namespace sim
