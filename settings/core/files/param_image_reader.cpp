/*
 * Builds the environment in which parameter images are converted, then hands it to the codec in
 * either direction. ModelImageEnv is the common base: the reader callback calls it anew for each
 * conversion, and BuildOutputImage adds the PIN and special-USB choices before writing.
 */
#include "settings/core/files/param_image_reader.h"

#include "settings/core/image/image_family.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/model/model_wide_values.h"

namespace tarnel {

ParamImageEnv ModelImageEnv(const ImageFamily& image, int modelLines, const ModelWideValues& wide,
                            const SETTINGS* library) {
  ParamImageEnv env(image, modelLines > 0 ? modelLines : image.lineCount);
  env.py62CsMode = wide.Py62CsMode;
  env.libraryRecord = library;
  env.seriesName = wide.seriesName;
  return env;
}

ImageToSettingsFn ParamImageReaderFor(const ImageFamily& image, const ModelWideValues* wide,
                                      const SETTINGS* library) {
  // The lambda captures this pointer by value, not a copy of the family, so `image` too must
  // outlive the returned reader.
  const ImageFamily* family = &image;
  return
      [family, wide, library](std::span<const uint8_t> bytes, int modelLines, SETTINGS& settings) {
        // A null `wide` falls back to default-constructed values, so callers without a model
        // definition can still convert.
        return ParamImageToSettings(
            bytes, settings,
            ModelImageEnv(*family, modelLines, wide ? *wide : ModelWideValues{}, library));
      };
}

bool BuildOutputImage(const ImageFamily& image, int modelLines, const ModelWideValues& wide,
                      std::span<const uint8_t> base, std::span<uint8_t> out, SETTINGS& settings,
                      const char* defaultPin, const SpUsbValues* savedSpUsb) {
  ParamImageEnv env = ModelImageEnv(image, modelLines, wide, nullptr);
  if (defaultPin) env.defaultPin = defaultPin;
  env.savedSpUsb = savedSpUsb;
  return WriteParamImageFromBase(base, out, settings, env);
}

}  // namespace tarnel
