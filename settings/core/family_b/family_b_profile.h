#pragma once
// Family B's profile: family A's image and lists, row 18 named "COMPOSITE".
#include "settings/core/family_a/family_a_profile.h"

namespace tarnel {

const FamilyProfile& FamilyBProfile();

}  // namespace tarnel
