#pragma once
// A Bluetooth address as the readers keep it and every road writes it: its
// twelve hexadecimal digits with a to f in capitals. The block a send
// writes, the connection label's code and caption and the listings show it
// in this one form, whatever case the user typed or a file holds.
#include <cstddef>
#include <string>
#include <string_view>

namespace tarnel {

// Where a Bluetooth reader's block holds its destination, in every family:
// an address in its first twelve bytes, a name or an adapter's text in all
// sixteen.
inline constexpr size_t kBlockDestinationOffset = 368;
inline constexpr size_t kBlockDestinationBytes = 16;

// One character of an address: a to f in capitals, any other as it is.
constexpr char AddressChar(char c) {
  return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string AddressInCapitals(std::string_view address);

}  // namespace tarnel
