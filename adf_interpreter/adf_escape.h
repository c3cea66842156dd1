// The escaped display form of texts: control bytes and "\" as escape sequences.
#pragma once

#include <string>
#include <string_view>

namespace adf {

inline bool isHexDigit(unsigned c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
inline unsigned hexValue(unsigned c) {
  if (c <= '9') return c - '0';
  return (c | 0x20) - 'a' + 10;
}

std::string toEscaped(std::string_view raw);
std::string fromEscaped(std::string_view escaped);

}  // namespace adf
