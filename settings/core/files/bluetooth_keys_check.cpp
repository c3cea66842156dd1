#include "settings/core/files/bluetooth_keys_check.h"

#include <algorithm>
#include <optional>
#include <string>

#include "settings/core/files/setting_file_format.h"

namespace tarnel {
namespace {

// "%d" text: an optional minus sign and decimal digits.
bool IsDecimalText(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool HoldsBluetoothKeys(const plat::IniDocument& doc, std::string_view text, bool parameterFile) {
  if (parameterFile) {
    for (const char* key : {"ConnectMethod", "Security"}) {
      const std::optional<std::string> value = doc.Find("PARAMETERS", key);
      if (!value || !IsDecimalText(*value)) return false;
    }
  }
  if (doc.GetString("QUORELL_2D", "Version") == kAgentFileFormatVersion) return true;
  return doc.Find("BLUETOOTH", "CONNECT") && doc.Find("BLUETOOTH", "DATA") && !text.empty() &&
         (text.back() == '\n' || text.back() == '\r');
}

}  // namespace tarnel
