#include "a_samples.h"

#include <gtest/gtest.h>

#include <cstring>

#include "launch_data/model_list.h"
#include "settings/core/image/family_a/family_a_image.h"
#include "settings/kit/launch_rows.h"
#include "tests/settings/core/image/codec_fixture.h"

namespace tarnel::testing {

const std::vector<ASample>& FamilyASamples() {
  static const std::vector<ASample> samples = [] {
    std::vector<ASample> out;
    std::vector<MTYPE_DATA> rows;
    const std::string data = QUORELL_TEST_DATA_DIR;
    if (!launch::ReadModelList(launch::ModelListPath(data), rows)) return out;
    for (const MTYPE_DATA& r : rows) {
      ModelRow row = ModelRowOf(r);
      if (row.family != 'A') continue;
      ASample sample{row, {}};
      const auto definition = plat::IniDocument::Load(data + "/ini/" + row.modelName + ".ini");
      const std::string error = BuildModelDefaults(row, definition, sample.defaults);
      if (!error.empty()) {
        ADD_FAILURE() << error;
        continue;
      }
      out.push_back(std::move(sample));
    }
    return out;
  }();
  return samples;
}

ParamImageEnv AEnv(int lines, std::string_view series) {
  ParamImageEnv env(FamilyAImage(), lines);
  env.seriesName = series;
  return env;
}

SETTINGS FullyEnabledA(int interfaceType) {
  SETTINGS s = FullyEnabledRecord(interfaceType);
  s.ImageProcess.select = 1;
  std::strcpy(s.Bluetooth.connectData, "0123456789AB");
  return s;
}

const Converter* ConverterOf(const Row* row) {
  for (const Step& step : FamilyAImage().plan) {
    const Converter* found = nullptr;
    step.converter->ForEachRow([&](const Row& r) {
      if (&r == row) found = step.converter;
    });
    if (found) return found;
  }
  return nullptr;
}

std::vector<WrittenRow> WrittenRows(const SETTINGS& s, const std::vector<uint8_t>& base,
                                    const ParamImageEnv& env) {
  std::vector<WrittenRow> rows;
  for (const Row* row : TraceRows(s, kDirWrite, base, env))
    if (row->access != Access::ReadOnly) rows.push_back({row, ConverterOf(row)});
  return rows;
}

std::vector<std::string> ConvertersRunA(const SETTINGS& s, int direction,
                                        const ParamImageEnv& env) {
  std::vector<std::string> names;
  const Converter* last = nullptr;
  for (const Row* row : TraceRows(s, direction, std::vector<uint8_t>(kImageSizeA, 0), env)) {
    const Converter* c = ConverterOf(row);
    if (c && c != last) names.push_back(c->name);
    last = c;
  }
  return names;
}

}  // namespace tarnel::testing
