#pragma once
// The library's configuration file: its own path with ".ini". [LOG] ENABLE
// and PATH as documented for the traffic log; our additions: [PORTS]
// COM<n>=<device path> (a port without a line does not open) and [HID]
// VENDOR and PRODUCT (hexadecimal USB ids of the reader), [LOG] TRACE (the HID
// link's debug lines on standard error).
#include <map>
#include <string>

#include "settings/link/hid_link.h"

namespace voskel {

struct AgentConfig {
  bool logEnabled = false;
  std::string logPath;  // the library's path with ".log" unless PATH names one
  bool hidTrace = false;
  std::map<int, std::string> ports;
  tarnel::HidDeviceId hidId;

  // `libraryPath` names the library file; its ".ini" is read, a missing file
  // gives the defaults.
  static AgentConfig Load(const std::string& libraryPath);
};

// The settings libraries' configuration: tarnelapp.ini in their data
// folder, or while it has none yet the program's copy they start from.
std::string LibrariesConfigPath(const std::string& dataFolder, const std::string& programFolder);

// The path with its extension replaced (or added).
std::string WithExtension(const std::string& path, const char* extension);

}  // namespace voskel
