#pragma once

namespace tarnel {

// Printer dots for a length in millimetres, rounded half up; the resolution
// is taken as a signed 16-bit value as the printer reports it.
int MmToDots(int dotsPerInch, double millimetres);

}  // namespace tarnel
