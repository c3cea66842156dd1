#pragma once
// Two-way conversion between the settings record and the reader's parameter
// image. Writing starts from a copy of the base image (the block last read
// from the reader or a setting file) and changes only the bits the codec owns.
#include <cstdint>
#include <span>
#include <vector>

#include "settings/core/image/bit_field.h"
#include "settings/core/image/param_image_env.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// Where the image carries the Bluetooth PIN and its length; traffic logs mask
// these bytes.
inline constexpr size_t kImagePinLengthOffset = 468;
inline constexpr size_t kImagePinOffset = 469;
inline constexpr size_t kImagePinBytes = 8;

// Direction 0 writes the settings into the image, 1 reads the image into the
// settings. True only when every converter that ran passed; false at once
// (nothing changes) for another direction or an image smaller than the
// family's image. A failed converter does not stop the ones after it.
bool ConvertParamImage(std::span<uint8_t> image, SETTINGS& settings, int direction,
                       const ParamImageEnv& env);

bool SettingsToParamImage(std::span<uint8_t> image, SETTINGS& settings, const ParamImageEnv& env);

// The whole write as the library does it: copies the base image into `out`,
// lets the family prepare the fields it derives and writes the settings.
bool WriteParamImageFromBase(std::span<const uint8_t> base, std::span<uint8_t> out,
                             SETTINGS& settings, const ParamImageEnv& env);

// Reads the image and, when that passed, lets the family derive the fields
// the image holds only indirectly.
bool ParamImageToSettings(std::span<const uint8_t> image, SETTINGS& settings,
                          const ParamImageEnv& env);

// Per image byte, the bits that some converter of the family's plan may write
// (whatever the model offers); every other bit keeps the base image's value.
std::vector<uint8_t> OwnedBitsMap(const ParamImageEnv& env);

}  // namespace tarnel
