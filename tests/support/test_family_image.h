#pragma once
// The test family's parameter image: a two-step plan of its own, the second
// step gated on the library's model and refusing a value it cannot hold. Without Qt, so that the
// codec tests run it beside family D's plan.
#include "settings/core/image/image_family.h"

namespace tarnel::test_kit {

// The two steps of its image plan: the shared page's mode, then (when the
// library's model offers the trigger mode) the own page's one-shot switch.
inline constexpr int kTestModeByte = 3000;
inline constexpr int kTestOneShotByte = 3001;

const ImageFamily& TestFamilyImage();

}  // namespace tarnel::test_kit
