#pragma once
// Hexadecimal digits as the reader writes them: upper case on the way out,
// either case accepted on the way in.
#include <cstdint>
#include <string>
#include <string_view>

namespace tarnel {

inline int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// -1 when either character is not a hexadecimal digit.
inline int HexPairValue(char high, char low) {
  int h = HexDigitValue(high), l = HexDigitValue(low);
  return (h < 0 || l < 0) ? -1 : h * 16 + l;
}

inline void AppendHexByte(std::string& out, uint8_t byte) {
  static const char kDigits[] = "0123456789ABCDEF";
  out.push_back(kDigits[byte >> 4]);
  out.push_back(kDigits[byte & 0x0F]);
}

// `digits` upper-case hexadecimal digits of `value`; false when it does not fit.
bool AppendHexNumber(std::string& out, unsigned value, int digits);
// Reads exactly `text.size()` hexadecimal digits; -1 on a bad digit.
long ParseHexNumber(std::string_view text);

}  // namespace tarnel
