#include "launch_data/text_routines.h"

namespace launch {

std::string FormatIntList(const int* values, int count) {
  std::string out;
  for (int i = 0; values && i < count; ++i) {
    if (values[i] <= 0) continue;
    // Separators only between listed values, never in front of the first.
    if (!out.empty()) out += ", ";
    out += std::to_string(values[i]);
  }
  return out;
}

}  // namespace launch
