#include "settings/core/files/bluetooth_keys_check.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "settings/core/family_profile.h"
#include "settings/core/files/bluetooth_section.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {
namespace {

// "%d" text: an optional minus sign and decimal digits.
bool IsDecimalText(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number the whole text names: digits only; none for a text that would
// wrap (2147483648, 4294967297 name no value a key holds).
std::optional<int64_t> NumberOf(const std::optional<std::string>& text) {
  if (!text || text->empty() || !std::all_of(text->begin(), text->end(), IsDigit))
    return std::nullopt;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (error != std::errc() || end != text->data() + text->size() || value > INT32_MAX)
    return std::nullopt;
  return value;
}

// The connection kinds of kConnectKeywords.
enum ConnectKind { kAdapter, kAddress, kName, kSlave, kNoChange };

constexpr std::string_view kAdapterPrefix = "UO41--";
constexpr size_t kAdapterTail = 6, kAddressDigits = 12, kNameChars = 16;
// No page sets a longer target, nor does a reader's block carry one.
constexpr size_t kDataChars = 16;

bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// A local name as family A's pages take it: DEL is no character it shows.
bool IsNameChar(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x20 && b < 0x7F;
}

// What a kind sends of DATA: the adapter the last six digits, an address all
// twelve, a name its characters; slave and no change send none of it, but
// keep a target the pages could have set.
bool DataFitsKind(std::string_view data, int kind) {
  if (data.size() > kDataChars) return false;
  switch (kind) {
    case kAdapter:
      return data.size() >= kAdapterTail &&
             std::all_of(data.end() - kAdapterTail, data.end(), IsDigit);
    case kAddress:
      return data.size() == kAddressDigits && std::all_of(data.begin(), data.end(), IsHexDigit);
    case kName:
      return !data.empty() && data.size() <= kNameChars &&
             std::all_of(data.begin(), data.end(), IsNameChar);
    default:
      return true;
  }
}

// The adapter's number: DATA after the prefix of an adapter's text.
std::string_view AdapterNumber(std::string_view data) {
  return data.starts_with(kAdapterPrefix) ? data.substr(kAdapterPrefix.size()) : data;
}

// Where the readers do not take the file's connection, the family's own
// files name no target, and an adapter's DATA may be its bare prefix.
bool NamesNoTarget(std::string_view data, int kind) {
  return data.empty() || (kind == kAdapter && AdapterNumber(data).empty());
}

constexpr int32_t kBluetoothInterface = 2;

size_t LastLineStart(std::string_view text) {
  const size_t end = text.find_last_of("\r\n");
  return end == std::string_view::npos ? 0 : end + 1;
}

// A file cut inside its last line shows it where the cut leaves a key
// without its value (at or before the '='); a last line that holds its
// value, or a closed section header, was written without a final line
// break, which is no damage. A cut inside a value shows only where the
// value's own check finds it short.
bool LastLineWhole(std::string_view text) {
  if (text.empty()) return false;
  if (text.back() == '\n' || text.back() == '\r') return true;
  const std::string_view last = text.substr(LastLineStart(text));
  const std::string line = plat::TrimProfileValue(last);
  if (line.starts_with('[') && line.ends_with(']')) return true;
  const size_t equals = last.find('=');
  return equals != std::string_view::npos &&
         !plat::TrimProfileValue(last.substr(equals + 1)).empty();
}

// Whether the last line is the DATA the file's [BLUETOOTH] section reads,
// with an empty value: the line the family's own files end with. Whether
// that empty value is whole is for the connection's check to say.
bool EndsWithTheEmptyData(const plat::IniDocument& doc, std::string_view text) {
  const std::optional<std::string> data = doc.Find("BLUETOOTH", "DATA");
  return data && data->empty() &&
         !plat::IniDocument::Parse(text.substr(0, LastLineStart(text))).Find("BLUETOOTH", "DATA");
}

}  // namespace

std::string AdapterTextOf(std::string_view data) {
  if (AdapterNumber(data).empty()) return {};
  const size_t tail = std::min(data.size(), kAdapterTail);
  return std::string(kAdapterPrefix) + std::string(data.substr(data.size() - tail));
}

bool TakesConnectionKeys(std::string_view keyword, std::string_view data,
                         const BluetoothKeys& keys) {
  const int kind = ConnectKindOfKeyword(keyword);
  if (kind < 0) return false;
  return DataFitsKind(data, kind) || (!keys.connectionSent && NamesNoTarget(data, kind));
}

bool TakesLinkNumbers(int64_t connectMethod, int64_t security, const BluetoothKeys& keys) {
  return connectMethod >= 0 && connectMethod <= 1 && security >= 0 &&
         security <= keys.highestSecurity;
}

// Where the image's security is kept the pages offer a third choice.
BluetoothKeys BluetoothKeysRequiredBy(const FamilyProfile& family, const SETTINGS& s) {
  if (s.Head.interfaceType != kBluetoothInterface) return {};
  const bool third = family.sspKeepsImageSecurity && s.Serial.availBluetoothSecurityssp == 1;
  return {.required = true,
          .highestSecurity = third ? 2 : 1,
          .connectionSent = family.sendsFileConnection};
}

bool HoldsBluetoothKeys(const plat::IniDocument& doc, std::string_view text, bool parameterFile) {
  if (parameterFile) {
    for (const char* key : {"ConnectMethod", "Security"}) {
      const std::optional<std::string> value = doc.Find("PARAMETERS", key);
      if (!value || !IsDecimalText(*value)) return false;
    }
  }
  return doc.Find("BLUETOOTH", "CONNECT") && doc.Find("BLUETOOTH", "DATA") &&
         (LastLineWhole(text) || EndsWithTheEmptyData(doc, text));
}

bool TakesBluetoothKeys(const plat::IniDocument& doc, std::string_view text, bool parameterFile,
                        const BluetoothKeys& keys) {
  if (!keys.required) return true;
  if (!HoldsBluetoothKeys(doc, text, parameterFile)) return false;
  if (parameterFile) {
    const auto method = NumberOf(doc.Find("PARAMETERS", "ConnectMethod"));
    const auto security = NumberOf(doc.Find("PARAMETERS", "Security"));
    if (!method || !security || !TakesLinkNumbers(*method, *security, keys)) return false;
  }
  return TakesConnectionKeys(doc.GetString("BLUETOOTH", "CONNECT"),
                             doc.GetString("BLUETOOTH", "DATA"), keys);
}

}  // namespace tarnel
