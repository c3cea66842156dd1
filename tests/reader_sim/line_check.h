#pragma once
// The line settings a simulated device was given, and the ones the tool
// set on the slave side as the master reads them back.
#include <string>

namespace sim {

struct LineSettings {
  int baud = 38400;
  int dataBits = 8;
  char parity = 'N';  // 'N', 'E', 'O'
  int stopBits = 1;
  bool operator==(const LineSettings&) const = default;
  std::string Text() const;  // "38400 8N1"
};

// Reads the slave's settings through the master. A pseudo-terminal forces
// eight data bits without parity bits in its control flags, so the input
// flags the tool sets with them (strip to seven bits, parity check) count.
bool ReadLineSettings(int masterFd, LineSettings& out);

}  // namespace sim
