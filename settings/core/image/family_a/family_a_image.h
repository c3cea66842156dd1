#pragma once
// Family A's parameter image: 65 lines and its dispatcher plan, with no
// steps around a conversion.
#include "settings/core/image/image_family.h"

namespace tarnel {

const ImageFamily& FamilyAImage();

}  // namespace tarnel
