#include "tests/settings/window/model_records.h"

#include "platform/ini_profile.h"
#include "settings/core/family_profile.h"
#include "settings/core/model/model_definition.h"
#include "settings/core/model/model_key_catalogue.h"
#include "settings/core/record/init_settings.h"

namespace tarnel::testing {

SETTINGS ModelRecord(const std::string& link, const KeyOverrides& overrides) {
  plat::IniDocument ini;
  for (const ModelKey& k : ModelKeyCatalogue())
    if (k.kind == KeyKind::Switch && (k.families & kFamilyD)) ini.Set(k.section, k.key, "ON");
  ini.Set("SERIALTYPE", "TYPE", link);
  for (const auto& [where, value] : overrides) ini.Set(where.first, where.second, value);
  SETTINGS s;
  InitSettings(s, ProfileOf(Family::D));
  ModelWideValues wide;
  ApplyModelDefinition({}, ini, s, wide, ProfileOf(Family::D));
  return s;
}

}  // namespace tarnel::testing
