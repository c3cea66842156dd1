#pragma once
// The serial ports a user can choose: what the system enumerates, plus the
// configured path (a pseudo-terminal or a port the enumeration misses).
#include <string>
#include <vector>

namespace tarnel {

std::vector<std::string> ListSerialPorts(const std::string& configuredPath = {});

}  // namespace tarnel
