/*
 * Tests a destination text byte by byte against the rule for an address or for a name, and returns
 * the matching refusal id.
 */
#include "settings/pages/adapter/uo_bluetooth_destination.h"

#include <algorithm>

namespace tarnel::uo_bluetooth {

int CheckDestination(std::string_view text, bool address) {
  auto all = [&](bool (*ok)(unsigned char)) {
    return std::all_of(text.begin(), text.end(),
                       [&](char c) { return ok(static_cast<unsigned char>(c)); });
  };
  if (address) {
    constexpr auto hex = [](unsigned char c) {
      return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    };
    // An address written with separators fails on length: with five colons it has 17 characters.
    return text.size() == kAddressDigits && all(hex) ? 0 : kNeedAddress;
  }
  // DEL is no character a name can show.
  constexpr auto printable = [](unsigned char c) { return c >= 0x20 && c <= 0x7E; };
  return !text.empty() && text.size() <= kNameChars && all(printable) ? 0 : kNeedName;
}

}  // namespace tarnel::uo_bluetooth
