// Number texts of the interpreter, independent of the process locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace adf {

// The scanning conversion "%lg": blanks, sign, digits with an optional point,
// optional exponent. Hexadecimal, "inf" and "nan" are not numbers here.
// A text that does not begin with a number gives 0.
double parseNumber(std::string_view text);

// "%d": blanks, sign, digits; false when the text does not begin with a number.
// Values beyond 32 bits saturate.
bool parseLeadingInt(std::string_view text, int32_t& value);

// Truncation towards zero; outside the 32-bit range (or NaN) the smallest
// 32-bit integer, as the reader's conversion does.
int32_t truncateToInt32(double value);

// "%.15G" with the exponent's leading zeros removed (1E+015 -> 1E+15).
std::string formatNumber(double value);

}  // namespace adf
