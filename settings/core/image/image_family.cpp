/*
 * Builds an environment whose block covers all lines of a family's image.
 */
#include "settings/core/image/image_family.h"

namespace tarnel {

ParamImageEnv WholeImageEnv(const ImageFamily& image) {
  return ParamImageEnv(image, image.lineCount);
}

}  // namespace tarnel
