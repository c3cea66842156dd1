#pragma once
// Whether a model definition file is whole: a garbled or mistyped file still
// reads, every unknown line, name or value silently taken as a default, so
// the model would open as another kind of reader.
#include <string>

#include "platform/ini_profile.h"
#include "settings/core/family_profile.h"

namespace tarnel {

// The first damage found, empty when the file is whole: a line no look-up
// reads, a section or key that no row of the key catalogue names, or a value
// of a key the family reads outside that key's set.
std::string DefinitionDamage(const plat::IniDocument& definition, const FamilyProfile& family);

}  // namespace tarnel
