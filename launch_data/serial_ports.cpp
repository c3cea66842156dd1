/*
 * Gathers the serial device names a user can pick from. One function asks libserialport, or gives
 * an empty list when built without it; the other adds the configured port.
 */
#include "launch_data/serial_ports.h"

#include <algorithm>

#ifdef QUORELL_HAVE_LIBSERIALPORT
#include <libserialport.h>
#endif

namespace launch {

std::vector<std::string> SystemSerialPorts() {
  std::vector<std::string> names;
#ifdef QUORELL_HAVE_LIBSERIALPORT
  sp_port** ports = nullptr;
  if (sp_list_ports(&ports) == SP_OK && ports) {
    for (int i = 0; ports[i]; ++i)
      if (const char* name = sp_get_port_name(ports[i])) names.emplace_back(name);
    // The names belong to the library's list, so they are copied into strings before it is freed.
    sp_free_port_list(ports);
  }
#endif
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> OfferedPorts(const std::vector<std::string>& systemPorts,
                                      const std::string& configured) {
  std::vector<std::string> out = systemPorts;
  if (!configured.empty() && std::find(out.begin(), out.end(), configured) == out.end())
    out.push_back(configured);
  return out;
}

}  // namespace launch
