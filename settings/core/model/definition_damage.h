#pragma once
// Whether a model definition file is whole: a garbled or mistyped file still
// reads, every unknown line, name or value silently taken as a default, so
// the model would open as another kind of reader.
#include <string>
#include <string_view>

#include "platform/ini_profile.h"
#include "settings/core/family_profile.h"

namespace tarnel {

// The first damage found, empty when the file is whole: a line no look-up
// reads, a section or key that no row of the key catalogue names, a value of
// a key the family reads outside that key's set, or a key the model list
// also states (the link, its letter `listedLink`) saying otherwise, written
// out or left to its default. An empty `listedLink` (no row of the list at
// hand) compares nothing.
std::string DefinitionDamage(const plat::IniDocument& definition, const FamilyProfile& family,
                             std::string_view listedLink = {});

}  // namespace tarnel
