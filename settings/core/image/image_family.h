#pragma once
// The parameter image of each family library: size from the family profile,
// converter plan from the family. Family D's plan is built in; families A and
// B register theirs when their libraries start.
#include <span>

#include "settings/core/family_profile.h"
#include "settings/core/image/param_image_env.h"

namespace tarnel {

const ImageFamily& ImageFamilyOf(const FamilyProfile& profile);

// Gives family A or B its converter plan (until then its image converts
// nothing). Family D's plan cannot be replaced.
void RegisterImageFamilyPlan(Family family, std::span<const Step> plan);

// An environment for the family and the model's line count.
ParamImageEnv ImageEnvFor(const FamilyProfile& profile, int modelLineCount);

}  // namespace tarnel
