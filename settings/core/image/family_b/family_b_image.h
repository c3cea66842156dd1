#pragma once
// Family B's parameter image: 65 lines and family A's dispatcher plan with
// family B's forms of eight sections in place of family A's.
#include <span>
#include <string_view>

#include "settings/core/image/image_family.h"

namespace tarnel {

const ImageFamily& FamilyBImage();
// The names of the family-A sections family B replaces with its own forms.
std::span<const std::string_view> FamilyBReplacedSections();

}  // namespace tarnel
