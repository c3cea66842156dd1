#pragma once
// Serial devices offered for the configuration link, the same list wherever a
// port is chosen (model selection, the launcher's plain form, the link).
#include <string>
#include <vector>

namespace launch {

// The serial ports the system reports, sorted (names only; nothing is opened).
std::vector<std::string> SystemSerialPorts();

// The offered list: the system's ports, plus the configured port when it is
// not among them, so the user's setting is always selectable.
std::vector<std::string> OfferedPorts(const std::vector<std::string>& systemPorts,
                                      const std::string& configured);

}  // namespace launch
