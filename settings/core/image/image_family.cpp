#include "settings/core/image/image_family.h"

#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/family_b/family_b_image.h"
#include "settings/core/image/family_d/family_d_image.h"

namespace tarnel {
namespace {

struct ImageFamilyRow {
  uint8_t families;  // kFamilyD, ...
  const ImageFamily& (*image)();
};
constexpr ImageFamilyRow kImageFamilies[] = {
    {kFamilyD, &FamilyDImage},
    {kFamilyA, &FamilyAImage},
    {kFamilyB, &FamilyBImage},
};

}  // namespace

const ImageFamily& ImageFamilyOf(const FamilyProfile& profile) {
  for (const ImageFamilyRow& row : kImageFamilies)
    if (row.families & profile.bit) return row.image();
  return FamilyDImage();  // every family has a row
}

ParamImageEnv ImageEnvFor(const FamilyProfile& profile, int modelLineCount) {
  return ParamImageEnv(ImageFamilyOf(profile), modelLineCount);
}

ParamImageEnv WholeImageEnv(const ImageFamily& image) {
  return ParamImageEnv(image, image.lineCount);
}

}  // namespace tarnel
