/*
 * Converts between text and double with std::from_chars and std::to_chars, which do not consult
 * the locale.
 */
#include "platform/decimal_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace plat {

double ParseDecimal(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  // The sign is taken off here because from_chars rejects a leading plus. A second sign, as in
  // "+-5", fails the digit test below and gives 0.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  text.remove_prefix(i);
  // Hexadecimal forms and the texts inf/nan are not decimal numbers here.
  if (text.empty() || !((text[0] >= '0' && text[0] <= '9') || text[0] == '.')) return 0.0;
  double value = 0.0;
  const auto result =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Overflow gives an infinity and underflow 0, as strtod does.
    const size_t e = text.find_first_of("eE");
    value =
        e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-' ? 0.0 : HUGE_VAL;
  } else if (result.ec != std::errc()) {
    return 0.0;
  }
  return negative ? -value : value;
}

std::string FormatFixed(double value, int decimals) {
  // The largest double has 309 digits before the point, which with sign and point leaves room for
  // 89 decimals; a longer result returns an empty string.
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return {};
  return std::string(buffer, result.ptr);
}

}  // namespace plat
