#pragma once
// The parameter-image reader the load paths use: the image codec with the
// environment of the family and of the model in use.
#include "settings/core/family_profile.h"
#include "settings/core/files/setting_file_load.h"

namespace tarnel {

ImageToSettingsFn ParamImageReaderFor(Family family);

}  // namespace tarnel
