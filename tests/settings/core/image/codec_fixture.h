#pragma once
// Records and images for the parameter-image codec tests.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "settings/core/image/codec_rows.h"
#include "settings/core/image/param_image_codec.h"

namespace tarnel::testing {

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

std::vector<uint8_t> RandomImage(uint32_t seed, int size = kParamImageSizeD);

// Rows a conversion runs, in order.
std::vector<const Row*> TraceRows(SETTINGS s, int direction, std::vector<uint8_t> image,
                                  const ParamImageEnv& env = {});

// The image bits a row may write in a run with this record.
void AddRowFootprint(const Row& row, const SETTINGS& s, const ParamImageEnv& env,
                     std::vector<uint8_t>& bits);

}  // namespace tarnel::testing
