#pragma once
// What the serial page shows after a family-A reader's line was found: the
// baud list starts at the lowest rate the model offers while the found
// index counts from 1,200 baud; data bits and parity as found; the stop
// bits are left as they are.
#include "settings/link/comm_settings.h"

namespace tarnel {

struct LinePreset {
  int baud = -1;  // -1: the list stays as it is
  int dataBits = -1;
  int parity = -1;
};

inline LinePreset FamilyALinePreset(const COMM_DATA& found, bool has1200, bool has2400,
                                    bool has4800) {
  auto index = [](uint8_t value) { return value == 0xFF ? -1 : static_cast<int>(value); };
  LinePreset preset{index(found.baudIndex), index(found.dataBitsIndex), index(found.parityIndex)};
  const int missing = !has4800 ? 3 : !has2400 ? 2 : !has1200 ? 1 : 0;
  // A rate below the model's lowest has no row in its list.
  if (preset.baud >= 0) preset.baud = preset.baud >= missing ? preset.baud - missing : -1;
  return preset;
}

}  // namespace tarnel
