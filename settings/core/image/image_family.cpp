#include "settings/core/image/image_family.h"

namespace tarnel {
namespace {

ImageFamily& SmallFamily(Family family) {
  static ImageFamily a{ProfileOf(Family::A).paramImageSize, {}, false};
  static ImageFamily b{ProfileOf(Family::B).paramImageSize, {}, false};
  return family == Family::A ? a : b;
}

}  // namespace

const ImageFamily& ImageFamilyOf(const FamilyProfile& profile) {
  if (profile.family == Family::D) return FamilyDImage();
  return SmallFamily(profile.family);
}

void RegisterImageFamilyPlan(Family family, std::span<const Step> plan) {
  if (family == Family::D) return;
  SmallFamily(family).plan = plan;
}

ParamImageEnv ImageEnvFor(const FamilyProfile& profile, int modelLineCount) {
  ParamImageEnv env;
  env.family = &ImageFamilyOf(profile);
  env.modelLineCount = modelLineCount;
  return env;
}

}  // namespace tarnel
