// The family-A dispatcher: its sections in their fixed order with the
// availability gates they run under.
#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/family_a/family_a_sections.h"
#include "settings/core/image/group_converters.h"

namespace tarnel {
namespace {

const Step kFamilyAPlan[] = {
    {&kConvertAUsbKind},
};

}  // namespace

const ImageFamily& FamilyAImage() {
  static const ImageFamily family{ProfileOf(Family::A).paramImageLines, kFamilyAPlan};
  return family;
}

}  // namespace tarnel
