/*
 * Builds a family's samples from the model list and the family's kit, and keeps them for the rest
 * of the program. Each matching row goes through BuildModelDefaults together with its definition
 * file.
 */
#include "tests/support/family_samples.h"

#include <gtest/gtest.h>

#include <map>

#include "launch_data/model_list.h"
#include "settings/kit/family_kit.h"
#include "settings/kit/launch_rows.h"

namespace tarnel::testing {
namespace {

std::vector<FamilySample> BuildSamples(char family) {
  std::vector<FamilySample> out;
  const FamilyKit* kit = KitOfLetter(family);
  if (!kit) {
    ADD_FAILURE() << "no kit of family " << family;
    return out;
  }
  std::vector<MTYPE_DATA> rows;
  if (!launch::ReadModelList(launch::ModelListPath(QUORELL_TEST_DATA_DIR), rows)) return out;
  for (const MTYPE_DATA& r : rows) {
    ModelRow row = ModelRowOf(r);
    if (row.family != family) continue;
    FamilySample sample{row, kit->Files(), {}};
    const std::string error =
        BuildModelDefaults(sample.files, row, DefinitionOf(row), sample.defaults);
    // A model that does not build is reported and left out, and the remaining rows are still
    // tried.
    if (!error.empty()) {
      ADD_FAILURE() << error;
      continue;
    }
    out.push_back(std::move(sample));
  }
  return out;
}

}  // namespace

const std::vector<FamilySample>& FamilySamples(char family) {
  static std::map<char, std::vector<FamilySample>> samples;
  auto found = samples.find(family);
  // Map nodes do not move, so references handed out earlier stay valid when another family is
  // added.
  if (found == samples.end()) found = samples.emplace(family, BuildSamples(family)).first;
  return found->second;
}

plat::IniDocument DefinitionOf(const ModelRow& row) {
  return plat::IniDocument::Load(std::string(QUORELL_TEST_DATA_DIR) + "/ini/" + row.modelName +
                                 ".ini");
}

std::vector<std::string> DataLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while ((at = text.find("Data", at)) != std::string::npos) {
    const size_t end = text.find('\n', at);
    // Without a final line break, end is npos: substr stops at the end of the text and the next
    // find ends the loop.
    lines.push_back(text.substr(at, end - at));
    at = end;
  }
  return lines;
}

}  // namespace tarnel::testing
