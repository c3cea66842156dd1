#include "adf_interpreter/adf_escape.h"

namespace adf {

// Both directions work byte by byte, so the second byte of a double-byte
// character that happens to be "\" survives the round trip as "\\".
std::string toEscaped(std::string_view raw) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(raw.size());
  for (const char ch : raw) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x20 || b == 0x7F) {
      out += '\\';
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    } else if (b == '\\') {
      out += "\\\\";
    } else {
      out += ch;
    }
  }
  return out;
}

std::string fromEscaped(std::string_view escaped) {
  std::string out;
  out.reserve(escaped.size());
  for (size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '\\') {
      out += escaped[i];
      continue;
    }
    if (i + 1 >= escaped.size()) break;  // a lone "\" at the end gives nothing
    const auto first = static_cast<unsigned char>(escaped[i + 1]);
    if (!isHexDigit(first)) {
      out += escaped[i + 1];
      ++i;
      continue;
    }
    unsigned value = hexValue(first);
    i += 1;
    if (i + 1 < escaped.size() && isHexDigit(static_cast<unsigned char>(escaped[i + 1]))) {
      value = value * 16 + hexValue(static_cast<unsigned char>(escaped[i + 1]));
      i += 1;
    }
    if (value != 0) out += static_cast<char>(value);  // a NUL would end the text
  }
  return out;
}

}  // namespace adf
