/*
 * Converts millimetres to dots: 10 mm at 300 dpi is 118.11, giving 118.
 */
#include "settings/core/tools/print_scale.h"

#include <cstdint>

namespace tarnel {

int MmToDots(int dotsPerInch, double millimetres) {
  const auto dpi = static_cast<int16_t>(dotsPerInch & 0xFFFF);
  return static_cast<int>(dpi * millimetres / 25.4 + 0.5);
}

}  // namespace tarnel
