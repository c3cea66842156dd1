#include "settings/core/files/param_image_reader.h"

#include "settings/core/image/image_family.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/model/model_wide_values.h"

namespace tarnel {

ImageToSettingsFn ParamImageReaderFor(Family family) {
  return [family](std::span<const uint8_t> image, int modelLines, SETTINGS& settings) {
    const FamilyProfile& profile = ProfileOf(family);
    ParamImageEnv env = ImageEnvFor(profile, modelLines > 0 ? modelLines : profile.paramImageLines);
    env.py62CsMode = LibraryModelValues().Py62CsMode;
    return ParamImageToSettings(image, settings, env);
  };
}

}  // namespace tarnel
