#include "settings/core/files/param_image_reader.h"

#include "settings/core/image/image_family.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/model/model_wide_values.h"

namespace tarnel {

ParamImageEnv ModelImageEnv(const ImageFamily& image, int modelLines, const ModelWideValues& wide) {
  ParamImageEnv env;
  env.family = &image;
  env.modelLineCount = modelLines > 0 ? modelLines : image.imageSize / kParamLineBytes;
  env.py62CsMode = wide.Py62CsMode;
  return env;
}

ImageToSettingsFn ParamImageReaderFor(const ImageFamily& image, const ModelWideValues* wide) {
  const ImageFamily* family = &image;
  return [family, wide](std::span<const uint8_t> bytes, int modelLines, SETTINGS& settings) {
    return ParamImageToSettings(
        bytes, settings, ModelImageEnv(*family, modelLines, wide ? *wide : ModelWideValues{}));
  };
}

ImageToSettingsFn ParamImageReaderFor(Family family, const ModelWideValues* wide) {
  return ParamImageReaderFor(ImageFamilyOf(ProfileOf(family)), wide);
}

bool BuildOutputImage(const ImageFamily& image, int modelLines, const ModelWideValues& wide,
                      std::span<const uint8_t> base, std::span<uint8_t> out, SETTINGS& settings,
                      const char* defaultPin) {
  ParamImageEnv env = ModelImageEnv(image, modelLines, wide);
  if (defaultPin) env.defaultPin = defaultPin;
  return WriteParamImageFromBase(base, out, settings, env);
}

}  // namespace tarnel
