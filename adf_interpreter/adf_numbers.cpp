/*
 * Converts between number texts and values by fixed rules that the process locale cannot change.
 * Reading takes the longest leading number and ignores what follows, and a text without one gives
 * 0 or false. Conversions to 32 bits have two different overflow rules: parseLeadingInt saturates,
 * while truncateToInt32 falls to the smallest integer.
 */
#include "adf_interpreter/adf_numbers.h"

#include <locale.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace adf {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Created once and kept for the life of the process.
locale_t cLocale() {
  static const locale_t handle = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return handle;
}

}  // namespace

double parseNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  const size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  // Catches texts such as "-" or ".", which have no digit at all.
  if (digits == 0) return 0.0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    // The exponent belongs to the number only if a digit follows: "2E+" is read as 2.
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) ++j;
      i = j;
    }
  }
  // The span is plain decimal now; the C locale fixes the decimal point, and
  // overflow gives an infinity as the reader's conversion does.
  std::string_view number = text.substr(start, i - start);
  const bool negative = number[0] == '-';
  // from_chars accepts no leading "+", so the sign is taken off here and applied at the end.
  if (number[0] == '+' || number[0] == '-') number.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  // from_chars leaves value untouched in this case; strtod_l tells a number that is too large from
  // one that is too small.
  if (result.ec == std::errc::result_out_of_range) {
    const std::string copy(number);
    value = strtod_l(copy.c_str(), nullptr, cLocale());
  }
  return negative ? -value : value;
}

bool parseLeadingInt(std::string_view text, int32_t& value) {
  size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || !isDigit(text[i])) return false;
  int64_t magnitude = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    // Capping keeps a long run of digits from overflowing 64 bits, and the cap is still beyond
    // both 32-bit limits.
    if (magnitude > (int64_t{1} << 32)) magnitude = int64_t{1} << 32;
  }
  const int64_t signedValue = negative ? -magnitude : magnitude;
  if (signedValue > std::numeric_limits<int32_t>::max()) {
    value = std::numeric_limits<int32_t>::max();
  } else if (signedValue < std::numeric_limits<int32_t>::min()) {
    value = std::numeric_limits<int32_t>::min();
  } else {
    value = static_cast<int32_t>(signedValue);
  }
  return true;
}

int32_t truncateToInt32(double value) {
  // NaN fails both comparisons below and would reach the cast.
  if (std::isnan(value)) return std::numeric_limits<int32_t>::min();
  const double t = std::trunc(value);
  if (t < -2147483648.0 || t > 2147483647.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(t);
}

std::string formatNumber(double value) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text(buffer, result.ptr);
  const size_t e = text.find('e');
  if (e == std::string::npos) return text;
  text[e] = 'E';
  size_t digits = e + 1;
  if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
  // Stops before the last digit, so one always remains: "1e-05" becomes "1E-5".
  size_t firstNonZero = digits;
  while (firstNonZero + 1 < text.size() && text[firstNonZero] == '0') ++firstNonZero;
  text.erase(digits, firstNonZero - digits);
  return text;
}

}  // namespace adf
