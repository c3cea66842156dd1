#pragma once
// Family A's forms of the reader tools that go by series.
#include <string_view>

namespace tarnel {

// The scan test asks for its pictures in the larger form on these series.
inline bool FamilyAScanTestLargerForm(std::string_view series) {
  return series.rfind("RV5", 0) == 0;
}

}  // namespace tarnel
