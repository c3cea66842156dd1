#include "settings/core/image/image_family.h"

#include "settings/core/image/family_d/family_d_image.h"

namespace tarnel {
namespace {

// Line count only: these images convert nothing.
const ImageFamily& SmallFamily(Family family) {
  static const ImageFamily a{ProfileOf(Family::A).paramImageLines, {}};
  static const ImageFamily b{ProfileOf(Family::B).paramImageLines, {}};
  return family == Family::A ? a : b;
}

}  // namespace

const ImageFamily& ImageFamilyOf(const FamilyProfile& profile) {
  if (profile.family == Family::D) return FamilyDImage();
  return SmallFamily(profile.family);
}

ParamImageEnv ImageEnvFor(const FamilyProfile& profile, int modelLineCount) {
  return ParamImageEnv(ImageFamilyOf(profile), modelLineCount);
}

ParamImageEnv WholeImageEnv(const ImageFamily& image) {
  return ParamImageEnv(image, image.lineCount);
}

}  // namespace tarnel
