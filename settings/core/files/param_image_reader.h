#pragma once
// Every conversion between the settings and a parameter image of the applied
// model runs in one environment: the family's image, the model's line count
// and the model definition's PY62CSMODE flag. Opening, model application,
// reading from the reader, sending and saving all take it from here.
#include <cstdint>
#include <span>

#include "settings/core/family_profile.h"
#include "settings/core/files/setting_file_load.h"
#include "settings/core/image/param_image_env.h"
#include "settings/core/model/model_wide_values.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// `modelLines` 0 or less takes the family's full image; `wide` the applied
// model's definition values; `library` the library's current record where it
// is not the record converted (null where it is).
ParamImageEnv ModelImageEnv(const ImageFamily& image, int modelLines, const ModelWideValues& wide,
                            const SETTINGS* library);

// Readers that convert with the values `wide` and `library` point to when
// they run (they must outlive the reader).
ImageToSettingsFn ParamImageReaderFor(const ImageFamily& image, const ModelWideValues* wide,
                                      const SETTINGS* library);

// The output image: `base` (the block last read from the reader or a file)
// with the library's settings written over it; `defaultPin` null keeps the
// built-in one; `savedSpUsb` the special-USB block sent in place of the
// page's in the simple mode (null: the page's values).
bool BuildOutputImage(const ImageFamily& image, int modelLines, const ModelWideValues& wide,
                      std::span<const uint8_t> base, std::span<uint8_t> out, SETTINGS& settings,
                      const char* defaultPin, const SpUsbValues* savedSpUsb = nullptr);

}  // namespace tarnel
