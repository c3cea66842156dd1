/*
 * Builds the agent's settings from the INI file beside the library, and picks which settings file
 * the settings libraries read. Load derives the INI path from the library path with WithExtension,
 * then takes the log, port and HID entries in turn. Entries it can't use are passed over or leave
 * the default already in the AgentConfig, so loading reports no errors.
 */
#include "agent/agent_config.h"

#include <cstdlib>

#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/config/app_config.h"

namespace voskel {

std::string WithExtension(const std::string& path, const char* extension) {
  // A dot counts only after the last slash: "/opt/v1.2/agent" becomes "/opt/v1.2/agent.ini", not
  // "/opt/v1.ini".
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? path.substr(0, dot) : path) + extension;
}

std::string LibrariesConfigPath(const std::string& dataFolder, const std::string& programFolder) {
  const std::string own = tarnel::AppConfigPath(dataFolder);
  return !dataFolder.empty() && plat::FileExists(own) ? own : tarnel::AppConfigPath(programFolder);
}

namespace {

uint16_t HexId(const std::string& text, uint16_t fallback) {
  // Four hex digits fill a uint16_t, so longer text is refused rather than cut. "12G4" falls back
  // too, because parsing stops at the G.
  if (text.empty() || text.size() > 4) return fallback;
  char* end = nullptr;
  const unsigned long v = std::strtoul(text.c_str(), &end, 16);
  return end && *end == '\0' ? static_cast<uint16_t>(v) : fallback;
}

}  // namespace

AgentConfig AgentConfig::Load(const std::string& libraryPath) {
  AgentConfig config;
  const plat::IniDocument ini = plat::IniDocument::Load(WithExtension(libraryPath, ".ini"));
  config.logEnabled = ini.GetInt("LOG", "ENABLE", 0) != 0;
  config.hidTrace = ini.GetInt("LOG", "TRACE", 0) != 0;
  std::string path = ini.GetString("LOG", "PATH");
  if (path.size() > 255) path.resize(255);
  config.logPath = path.empty() ? WithExtension(libraryPath, ".log") : path;
  for (const std::string& key : ini.KeyNames("PORTS")) {
    if (key.size() < 4 || !plat::EqualsNoCase(key.substr(0, 3), "COM")) continue;
    const std::string digits = key.substr(3);
    if (digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const int number = std::atoi(digits.c_str());
    // COM1 and COM01 name the same port; the key that KeyNames lists first wins.
    if (number < 1 || number > 256 || config.ports.count(number)) continue;
    config.ports[number] = ini.GetString("PORTS", key);
  }
  config.hidId.vendorId = HexId(ini.GetString("HID", "VENDOR"), config.hidId.vendorId);
  config.hidId.productId = HexId(ini.GetString("HID", "PRODUCT"), config.hidId.productId);
  return config;
}

}  // namespace voskel
