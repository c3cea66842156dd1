#pragma once
// The parameter image of each family library: size from the family profile,
// converter plan from the family. Family D's plan is built in; families A and
// B have none here yet: their libraries' kits carry their own image family.
#include <span>

#include "settings/core/family_profile.h"
#include "settings/core/image/param_image_env.h"

namespace tarnel {

const ImageFamily& ImageFamilyOf(const FamilyProfile& profile);

// An environment for the family and the model's line count.
ParamImageEnv ImageEnvFor(const FamilyProfile& profile, int modelLineCount);

}  // namespace tarnel
