// Wildcard comparison of the "&" command: "*" any run of bytes, "?" one byte.
#pragma once

#include <string_view>

namespace adf {

bool wildMatch(std::string_view text, std::string_view pattern);

}  // namespace adf
