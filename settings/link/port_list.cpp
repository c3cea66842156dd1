/*
 * Hands the system's serial ports and the configured path to the launch helper.
 */
#include "settings/link/port_list.h"

#include "launch_data/serial_ports.h"

namespace tarnel {

std::vector<std::string> ListSerialPorts(const std::string& configuredPath) {
  return launch::OfferedPorts(launch::SystemSerialPorts(), configuredPath);
}

}  // namespace tarnel
