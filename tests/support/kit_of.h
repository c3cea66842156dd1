#pragma once
// Tests, benchmarks and the simulated reader that run a case per family find
// the family's pieces through the kit list, as the libraries do.
#include <stdexcept>
#include <string>

#include "settings/kit/family_kit.h"

namespace tarnel {

inline const FamilyKit& KitOf(Family family) {
  for (const FamilyKit* kit : AllKits())
    if (kit->profile.family == family) return *kit;
  throw std::logic_error("no kit of family " + std::to_string(static_cast<int>(family)));
}

}  // namespace tarnel
