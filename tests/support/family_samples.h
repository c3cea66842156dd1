#pragma once
// A family's sample models (its rows of the shipped model list), each with
// the defaults its default setting file holds, and what the families' codec
// and setting-file tests ask of them.
#include <string>
#include <vector>

#include "platform/ini_profile.h"
#include "settings/core/files/default_files.h"
#include "settings/core/image/param_image_codec.h"

namespace tarnel::testing {

struct FamilySample {
  ModelRow row;
  // The pieces of the row's family, from its kit.
  FileFamily files;
  ModelDefaults defaults;

  const SETTINGS& Settings() const { return *defaults.settings; }
  // The model's environment: its lines, definition values and series.
  ParamImageEnv Env() const { return DefaultsImageEnv(files, defaults); }
  const std::string& Name() const { return row.modelName; }
};

// Every row of data/ini/model.dat of `family` ('A', 'B') with its defaults
// built; a model whose defaults do not build fails the test that asks.
const std::vector<FamilySample>& FamilySamples(char family);

// The model's definition as shipped in data/ini.
plat::IniDocument DefinitionOf(const ModelRow& row);

// The "DataN=" lines of a setting file's text.
std::vector<std::string> DataLines(const std::string& text);

}  // namespace tarnel::testing
