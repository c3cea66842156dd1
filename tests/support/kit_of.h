#pragma once
// Tests that run a case per family find the family's pieces through the kit
// list, as the libraries do.
#include <gtest/gtest.h>

#include "settings/kit/family_kit.h"

namespace tarnel {

inline const FamilyKit& KitOf(Family family) {
  for (const FamilyKit* kit : AllKits())
    if (kit->profile.family == family) return *kit;
  ADD_FAILURE() << "no kit of family " << static_cast<int>(family);
  return *AllKits().front();
}

}  // namespace tarnel
