#include "settings/core/files/param_image_reader.h"

#include "settings/core/image/param_image_codec.h"
#include "settings/core/model/model_wide_values.h"

namespace tarnel {

ImageToSettingsFn ParamImageReaderFor(const ImageFamily& family) {
  return [&family](std::span<const uint8_t> image, int modelLines, SETTINGS& settings) {
    ParamImageEnv env;
    env.family = &family;
    env.modelLineCount = modelLines > 0 ? modelLines : family.imageSize / kParamLineBytes;
    env.py62CsMode = LibraryModelValues().Py62CsMode;
    return ParamImageToSettings(image, settings, env);
  };
}

}  // namespace tarnel
