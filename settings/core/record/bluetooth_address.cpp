/*
 * Rewrites an address one character at a time, keeping its length.
 */
#include "settings/core/record/bluetooth_address.h"

namespace tarnel {

std::string AddressInCapitals(std::string_view address) {
  std::string out(address);
  for (char& c : out) c = AddressChar(c);
  return out;
}

}  // namespace tarnel
