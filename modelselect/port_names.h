#pragma once
// Serial devices offered for the configuration link.
#include <string>
#include <vector>

namespace msel {

// The serial ports the system reports (names only; nothing is opened).
std::vector<std::string> SystemSerialPorts();

// The offered list: the system's ports, plus the configured port when it is
// not among them, so the user's setting is always selectable.
std::vector<std::string> OfferedPorts(const std::vector<std::string>& systemPorts,
                                      const std::string& configured);

}  // namespace msel
