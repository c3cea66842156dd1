#pragma once
// Family A's image size, environment and fully enabled record for the
// tests of its plan. Its sample models are the shared family samples.
#include <string_view>

#include "settings/core/image/codec_rows.h"
#include "settings/core/image/param_image_codec.h"

namespace tarnel::testing {

inline constexpr int kImageSizeA = 1040;

// Family A's environment for a model of `lines` lines and a series name
// (kept alive by the caller).
ParamImageEnv AEnv(int lines = 65, std::string_view series = {});

// A family-A record with every availability byte on and the interface type.
SETTINGS FullyEnabledA(int interfaceType);

}  // namespace tarnel::testing
