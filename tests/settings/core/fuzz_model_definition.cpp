// Model definitions and field texts from outside: reading never crashes, and
// the reader's key index answers like the profile module.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ini_profile.h"
#include "settings/core/checks/field_checks.h"
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/model/model_definition.h"
#include "settings/core/model/model_key_catalogue.h"
#include "settings/core/model/profile_index.h"
#include "settings/core/record/init_settings.h"
#include "tests/support/kit_of.h"

// Feeds one input to several readers in turn: as a model definition, then as the text of edit
// fields. A broken rule ends in abort, which the fuzzer records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tarnel;
  // Built with its size, since the input has no terminator and may hold zero bytes.
  const std::string text(reinterpret_cast<const char*>(data), size);

  const auto doc = plat::IniDocument::Parse(text);
  const ProfileIndex index(doc);
  for (const auto& row : ModelKeyCatalogue())
    if (index.Find(row.section, row.key) != doc.Find(row.section, row.key)) std::abort();

  static SETTINGS record;
  InitSettings(record, FamilyDProfile());
  ModelWideValues wide;
  // The record is not reset between families, so each definition is applied over what the last one
  // left.
  for (Family family : {Family::D, Family::A, Family::B})
    ApplyModelDefinition({}, doc, record, wide, KitOf(family).profile);
  // Names of at most 8 and 10 characters must still end in a zero.
  if (record.Head.machineName[8] != 0 || record.Head.rewriteName[10] != 0) std::abort();

  TextField field(text);
  CheckEditRange({}, field, 1, 99, 5, true, true);
  // The second field gets the back half: "12345" gives "12345" and "345".
  TextField minField(text), maxField(text.substr(size / 2));
  CheckEditPair({}, minField, maxField, 0, 65535, {1, 2, 0}, true);
  TextField pin(text);
  CheckPinCodeText({}, FamilyDProfile(), pin, record);
  CheckDecimalInRange(text, -1.0, 1.0);
  return 0;
}
