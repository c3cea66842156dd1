/*
 * Builds SETTINGS records for tests by running InitSettings and then ApplyModelDefinition over an
 * ini document, with no window involved. The document is either put together in memory from the
 * key catalogue (RecordOf) or loaded from a sample model's file in the source tree (SampleOf). The
 * public functions only fix the family, which selects the kit profile and, for a document made in
 * memory, the catalogue bit; the two must name the same family. Names from the sample lists can be
 * passed back to the sample functions of that family.
 */
#include "tests/settings/window/model_records.h"

#include <cstdlib>

#include "launch_data/family_letter.h"
#include "launch_data/model_list.h"
#include "platform/ini_profile.h"
#include "settings/core/family_profile.h"
#include "settings/core/model/model_definition.h"
#include "settings/core/model/model_key_catalogue.h"
#include "settings/core/record/init_settings.h"
#include "tests/support/kit_of.h"

namespace tarnel::testing {

namespace {

// A catalogue key may belong to several families, so `bit` is tested as a mask. The order of the
// Set calls matters: overrides come last, so a test can turn a switch off or even replace the link
// word.
SETTINGS RecordOf(Family family, uint8_t bit, const std::string& link,
                  const KeyOverrides& overrides) {
  plat::IniDocument ini;
  for (const ModelKey& k : ModelKeyCatalogue())
    if (k.kind == KeyKind::Switch && (k.families & bit)) ini.Set(k.section, k.key, "ON");
  ini.Set("SERIALTYPE", "TYPE", link);
  for (const auto& [where, value] : overrides) ini.Set(where.first, where.second, value);
  SETTINGS s;
  InitSettings(s, KitOf(family).profile);
  ModelWideValues wide;
  ApplyModelDefinition({}, ini, s, wide, KitOf(family).profile);
  return s;
}

// Only an unset variable selects the compiled-in folder; one set to an empty string is used as it
// is.
std::string SourceDir() {
  const char* dir = std::getenv("QUORELL_SOURCE_DIR");
  return dir ? dir : QUORELL_SOURCE_DIR_FALLBACK;
}

}  // namespace

SETTINGS ModelRecord(const std::string& link, const KeyOverrides& overrides) {
  return RecordOf(Family::D, kFamilyD, link, overrides);
}

SETTINGS FamilyARecord(const std::string& link, const KeyOverrides& overrides) {
  return RecordOf(Family::A, kFamilyA, link, overrides);
}

namespace {

SETTINGS SampleOf(Family family, const std::string& model) {
  const plat::IniDocument ini =
      plat::IniDocument::Load(SourceDir() + "/data/ini/" + model + ".ini");
  SETTINGS s;
  InitSettings(s, KitOf(family).profile);
  ModelWideValues wide;
  ApplyModelDefinition({}, ini, s, wide, KitOf(family).profile);
  return s;
}

// Names keep the order of the rows in model.dat, and the result is empty when no row has the
// letter.
std::vector<std::string> SampleModelsOf(char letter) {
  std::vector<MTYPE_DATA> rows;
  launch::ReadModelList(SourceDir() + "/data/ini/model.dat", rows);
  std::vector<std::string> out;
  for (const MTYPE_DATA& row : rows)
    if (launch::FamilyLetterOf(row) == letter) out.push_back(launch::Str(row.modelName));
  return out;
}

}  // namespace

SETTINGS FamilyASample(const std::string& model) { return SampleOf(Family::A, model); }

std::vector<std::string> FamilyASampleModels() { return SampleModelsOf('A'); }

SETTINGS FamilyBRecord(const std::string& link, const KeyOverrides& overrides) {
  return RecordOf(Family::B, kFamilyB, link, overrides);
}

SETTINGS FamilyBSample(const std::string& model) { return SampleOf(Family::B, model); }

std::vector<std::string> FamilyBSampleModels() { return SampleModelsOf('B'); }

}  // namespace tarnel::testing
