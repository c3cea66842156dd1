#pragma once
// Records and images for the parameter-image codec tests.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "settings/core/image/codec_rows.h"
#include "settings/core/image/family_d/family_d_image.h"
#include "settings/core/image/image_family.h"
#include "settings/core/image/param_image_codec.h"

namespace tarnel::testing {

inline constexpr int kImageSizeD = kParamImageLinesD * kParamLineBytes;
inline constexpr int kImageSizeAB = kParamImageLinesAB * kParamLineBytes;

// Family D's image, all of it used by the model: the environment a case
// converts in unless it names another.
inline ParamImageEnv DEnv() { return WholeImageEnv(FamilyDImage()); }

// A fresh record as the settings library starts one: zeros, interface type
// RS-232C, empty strings and "no code" references.
SETTINGS FreshRecord();

// Sets every availability byte of the record.
void SetAllAvail(SETTINGS& s, uint8_t value);

// A record with every availability byte on and the reading flags that other
// fields depend on set, so every field of the plan can be written and read.
SETTINGS FullyEnabledRecord(int interfaceType = 0);

// Model set-ups the round trip runs through: each has every availability
// byte on except where it picks the other form of a field.
struct CodecConfig {
  std::string name;
  std::function<void(SETTINGS&)> setUp;
};
const std::vector<CodecConfig>& RoundTripConfigs();

std::vector<uint8_t> RandomImage(uint32_t seed, int size = kImageSizeD);

// Rows a conversion runs, in order.
std::vector<const Row*> TraceRows(SETTINGS s, int direction, std::vector<uint8_t> image,
                                  const ParamImageEnv& env = DEnv());

// The image bits a row may write in a run with this record.
void AddRowFootprint(const Row& row, const SETTINGS& s, const ParamImageEnv& env,
                     std::vector<uint8_t>& bits);

// Values a row can hold that its mapping gives back unchanged (empty for a
// row that is not a plain two-way value).
std::vector<int32_t> RoundTripValues(const Row& row);

// The step of an image's plan that holds a row (the first in plan order).
const Converter* ConverterIn(const ImageFamily& image, const Row* row);

// Names of the steps of an image's plan a run on a zero image went through,
// in order.
std::vector<std::string> StepsRun(const ImageFamily& image, const SETTINGS& s, int direction,
                                  const ParamImageEnv& env);

// Whether two bit maps share a bit.
bool Overlaps(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);

}  // namespace tarnel::testing
