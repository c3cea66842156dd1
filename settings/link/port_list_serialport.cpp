/*
 * Lists the port names libserialport finds, or only the configured path when the enumeration
 * fails.
 */
#include <libserialport.h>

#include <algorithm>

#include "settings/link/port_list.h"

namespace tarnel {

std::vector<std::string> ListSerialPorts(const std::string& configuredPath) {
  std::vector<std::string> ports;
  sp_port** list = nullptr;
  if (sp_list_ports(&list) == SP_OK && list) {
    for (sp_port** p = list; *p; ++p)
      if (const char* name = sp_get_port_name(*p)) ports.emplace_back(name);
    sp_free_port_list(list);
  }
  std::sort(ports.begin(), ports.end());
  // Added after the sort, so a path the enumeration missed comes last; a listed one is not
  // repeated.
  if (!configuredPath.empty() &&
      std::find(ports.begin(), ports.end(), configuredPath) == ports.end())
    ports.push_back(configuredPath);
  return ports;
}

}  // namespace tarnel
