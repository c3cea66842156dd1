#pragma once
// The parameter-image reader the load paths use: the image codec with the
// environment of the family and of the model in use.
#include "settings/core/files/setting_file_load.h"
#include "settings/core/image/param_image_env.h"

namespace tarnel {

ImageToSettingsFn ParamImageReaderFor(const ImageFamily& family);

}  // namespace tarnel
