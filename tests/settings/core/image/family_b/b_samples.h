#pragma once
// Family B's image size and environment for the tests of its plan. Its
// sample models are the shared family samples.
#include "settings/core/image/codec_rows.h"
#include "settings/core/image/param_image_codec.h"

namespace tarnel::testing {

inline constexpr int kImageSizeB = 1040;

// Family B's environment for a model of `lines` lines.
ParamImageEnv BEnv(int lines = 65);

}  // namespace tarnel::testing
