#include "settings/link/port_list.h"

namespace tarnel {

// Built without libserialport: only the configured path is offered.
std::vector<std::string> ListSerialPorts(const std::string& configuredPath) {
  if (configuredPath.empty()) return {};
  return {configuredPath};
}

}  // namespace tarnel
