#include "b_samples.h"

#include <gtest/gtest.h>

#include "launch_data/model_list.h"
#include "settings/core/image/family_b/family_b_image.h"
#include "settings/kit/launch_rows.h"

namespace tarnel::testing {

const std::vector<BSample>& FamilyBSamples() {
  static const std::vector<BSample> samples = [] {
    std::vector<BSample> out;
    std::vector<MTYPE_DATA> rows;
    const std::string data = QUORELL_TEST_DATA_DIR;
    if (!launch::ReadModelList(launch::ModelListPath(data), rows)) return out;
    for (const MTYPE_DATA& r : rows) {
      ModelRow row = ModelRowOf(r);
      if (row.family != 'B') continue;
      BSample sample{row, {}};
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

ParamImageEnv BEnv(int lines) { return ParamImageEnv(FamilyBImage(), lines); }

const Converter* ConverterOfB(const Row* row) {
  for (const Step& step : FamilyBImage().plan) {
    const Converter* found = nullptr;
    step.converter->ForEachRow([&](const Row& r) {
      if (&r == row) found = step.converter;
    });
    if (found) return found;
  }
  return nullptr;
}

}  // namespace tarnel::testing
