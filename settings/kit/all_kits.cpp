/*
 * Gathers the three family kits in one list and finds a kit, or its profile, by comparing family
 * letters.
 */
#include <array>

#include "settings/kit/family_kit.h"

namespace tarnel {

std::span<const FamilyKit* const> AllKits() {
  static const std::array<const FamilyKit*, 3> kits = {&FamilyDKit(), &FamilyAKit(), &FamilyBKit()};
  return kits;
}

const FamilyKit* KitOfLetter(char letter) {
  // Letters match exactly, so 'd' finds no kit.
  for (const FamilyKit* kit : AllKits())
    if (kit->profile.letter == letter) return kit;
  return nullptr;
}

const FamilyProfile* ProfileOfLetter(char letter) {
  const FamilyKit* kit = KitOfLetter(letter);
  return kit ? &kit->profile : nullptr;
}

}  // namespace tarnel
