#pragma once
// The line the user chose for the reader, as the session reads it when a
// command opens the port: read afresh each time, since a command may move
// the baud the next line search starts from.
#include <functional>
#include <string>

namespace tarnel {

struct PortChoice {
  std::string port;  // serial device path
  std::string baud;  // the baud the line search tries first
  // The Bluetooth line, as indexes into the line tables.
  int btBaudIndex = 0;
  int btDataBitsIndex = 0;
  int btStopBitsIndex = 0;
  int btParityIndex = 0;
};

using PortSource = std::function<PortChoice()>;

}  // namespace tarnel
