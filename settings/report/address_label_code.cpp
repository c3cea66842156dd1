/*
 * Checks the address first and only then builds the label text, so a result has either an error id
 * or the bytes of a complete label.
 */
#include "settings/report/address_label_code.h"

#include <algorithm>

#include "settings/core/record/bluetooth_address.h"
#include "settings/core/strings/report_ids.h"

namespace tarnel {
namespace {

constexpr size_t kAddressLength = 12;

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

CodeBytes AddressLabelCode(std::string_view address) {
  CodeBytes code;
  if (address.size() != kAddressLength ||
      !std::all_of(address.begin(), address.end(), IsHexDigit)) {
    code.errorId = ids::kAddressNotTwelveHex;
    return code;
  }
  // Seven characters, the twelve of the address and three more make the 22 of
  // kAddressLabelCodeLength.
  const std::string text = "%% ADDR" + AddressInCapitals(address) + " %%";
  code.bytes.assign(text.begin(), text.end());
  return code;
}

}  // namespace tarnel
