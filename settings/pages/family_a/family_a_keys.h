#pragma once
// Family A's availability bytes by their model-definition key, as its tree
// rules name them: the key catalogue says which byte a key sets.
#include <string_view>

#include "settings/core/record/settings_record.h"

namespace tarnel::family_a {

struct Key {
  std::string_view section;
  std::string_view key;
};

// True when the byte the key sets for family A is on; false for a key the
// catalogue does not give family A.
bool On(const SETTINGS& s, Key key);
// Whether the catalogue gives family A the key at all.
bool Known(Key key);

}  // namespace tarnel::family_a
