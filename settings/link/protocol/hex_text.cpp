/*
 * Converts numbers to hexadecimal text and back, refusing what does not fit.
 */
#include "settings/link/protocol/hex_text.h"

namespace tarnel {

bool AppendHexNumber(std::string& out, unsigned value, int digits) {
  // Eight digits skip the shift, which would then be 32 bits wide; 0x1FF in 2 digits is refused
  // before `out` changes.
  if (digits < 8 && (value >> (4 * digits)) != 0) return false;
  static const char kDigits[] = "0123456789ABCDEF";
  for (int i = digits - 1; i >= 0; --i) out.push_back(kDigits[(value >> (4 * i)) & 0x0F]);
  return true;
}

long ParseHexNumber(std::string_view text) {
  // Seven digits reach 0xFFFFFFF at most, within a 32-bit long, so -1 can only mean failure.
  if (text.empty() || text.size() > 7) return -1;
  long value = 0;
  for (char c : text) {
    int d = HexDigitValue(c);
    if (d < 0) return -1;
    value = value * 16 + d;
  }
  return value;
}

}  // namespace tarnel
