#include "settings/core/image/image_family.h"

namespace tarnel {
namespace {

// Image size only: these images convert nothing.
const ImageFamily& SmallFamily(Family family) {
  static const ImageFamily a{ProfileOf(Family::A).paramImageSize, {}, false};
  static const ImageFamily b{ProfileOf(Family::B).paramImageSize, {}, false};
  return family == Family::A ? a : b;
}

}  // namespace

const ImageFamily& ImageFamilyOf(const FamilyProfile& profile) {
  if (profile.family == Family::D) return FamilyDImage();
  return SmallFamily(profile.family);
}

ParamImageEnv ImageEnvFor(const FamilyProfile& profile, int modelLineCount) {
  ParamImageEnv env;
  env.family = &ImageFamilyOf(profile);
  env.modelLineCount = modelLineCount;
  return env;
}

}  // namespace tarnel
