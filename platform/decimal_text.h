#pragma once
// Decimal numbers of files, settings and the reader always use a point,
// whatever the process locale says (the window toolkit switches the process
// to the user's locale, where the point may be a comma).
#include <string>
#include <string_view>

namespace plat {

// The leading decimal number of text (blanks, an optional sign, digits with
// at most one point, an optional exponent), as strtod reads it in the C
// locale; 0 when the text starts with no number.
double ParseDecimal(std::string_view text);

// value with `decimals` digits after a point, as printf's "%.Nf" in the C
// locale.
std::string FormatFixed(double value, int decimals);

}  // namespace plat
