#pragma once
// Family B's sample models (the family-B rows of the shipped model list),
// each with the defaults its default setting file holds.
#include <string>
#include <string_view>
#include <vector>

#include "settings/core/files/default_files.h"
#include "settings/core/image/codec_rows.h"
#include "settings/core/image/param_image_codec.h"

namespace tarnel::testing {

inline constexpr int kImageSizeB = 1040;

struct BSample {
  ModelRow row;
  ModelDefaults defaults;

  const SETTINGS& Settings() const { return *defaults.settings; }
  ParamImageEnv Env() const { return DefaultsImageEnv(row, defaults); }
  const std::string& Name() const { return row.modelName; }
};

// Every family-B row of data/ini/model.dat with its defaults built.
const std::vector<BSample>& FamilyBSamples();

// Family B's environment for a model of `lines` lines.
ParamImageEnv BEnv(int lines = 65);

// The step of family B's plan that holds a row (the first in plan order).
const Converter* ConverterOfB(const Row* row);

}  // namespace tarnel::testing
