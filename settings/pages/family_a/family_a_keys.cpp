/*
 * Looks up a model-definition key in the key catalogue, considering only family A rows that have a
 * byte, and reads that byte from a record.
 */
#include "settings/pages/family_a/family_a_keys.h"

#include "settings/core/family_profile.h"
#include "settings/core/model/model_key_catalogue.h"

namespace tarnel::family_a {
namespace {

const ModelKey* Find(Key key) {
  for (const ModelKey& row : ModelKeyCatalogue())
    if ((row.families & kFamilyA) && row.bytes.get && key.section == row.section &&
        key.key == row.key)
      return &row;
  return nullptr;
}

}  // namespace

bool On(const SETTINGS& s, Key key) {
  const ModelKey* row = Find(key);
  // The row's getter takes a mutable record, hence the cast; the byte is only read here.
  return row && *row->bytes.get(const_cast<SETTINGS&>(s)) != 0;
}

bool Known(Key key) { return Find(key) != nullptr; }

}  // namespace tarnel::family_a
