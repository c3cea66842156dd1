#pragma once
// Family A's sample models (the family-A rows of the shipped model list),
// each with the defaults its default setting file holds, and the helpers the
// plan's acceptance tests share.
#include <cstdint>
#include <string>
#include <vector>

#include "settings/core/files/default_files.h"
#include "settings/core/image/codec_rows.h"
#include "settings/core/image/param_image_codec.h"

namespace tarnel::testing {

inline constexpr int kImageSizeA = 1040;

struct ASample {
  ModelRow row;
  ModelDefaults defaults;

  const SETTINGS& Settings() const { return *defaults.settings; }
  // The model's environment: its lines, definition values and series.
  ParamImageEnv Env() const { return DefaultsImageEnv(row, defaults); }
  const std::string& Name() const { return row.modelName; }
};

// Every family-A row of data/ini/model.dat with its defaults built; a model
// whose defaults do not build fails the test that asks.
const std::vector<ASample>& FamilyASamples();

// Family A's environment for a model of `lines` lines and a series name
// (kept alive by the caller).
ParamImageEnv AEnv(int lines = 65, std::string_view series = {});

// A family-A record with every availability byte on and the interface type.
SETTINGS FullyEnabledA(int interfaceType);

// The plan's converter that holds a row (the first in plan order).
const Converter* ConverterOf(const Row* row);

// Each written row of a run with the converter it belongs to.
struct WrittenRow {
  const Row* row;
  const Converter* converter;
};
std::vector<WrittenRow> WrittenRows(const SETTINGS& s, const std::vector<uint8_t>& base,
                                    const ParamImageEnv& env);

// Names of the converters a run went through, in order.
std::vector<std::string> ConvertersRunA(const SETTINGS& s, int direction,
                                        const ParamImageEnv& env = AEnv());

}  // namespace tarnel::testing
