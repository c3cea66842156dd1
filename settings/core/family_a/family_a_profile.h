#pragma once
// Family A's profile: the short image, no ISBT 128, rMQR in the code marks.
#include <array>

#include "settings/core/family_d/family_d_profile.h"

namespace tarnel {

// Family D's symbology list without its ISBT 128 row.
inline constexpr std::array<const char*, 21> kSymbologiesA = [] {
  std::array<const char*, 21> out{};
  for (size_t i = 0, o = 0; i < kSymbologiesD.size(); ++i)
    if (i != 20) out[o++] = kSymbologiesD[i];
  return out;
}();

const FamilyProfile& FamilyAProfile();

// The values family A's pages restore where a reader ships with none.
void ApplyFamilyAFactoryValues(SETTINGS& s);
// The slots family A's code-mark page offers: family D's first 56 by its own
// availability keys, and rMQR in the last one.
const CodeMarkSlotRule& FamilyACodeMarkSlots();

}  // namespace tarnel
