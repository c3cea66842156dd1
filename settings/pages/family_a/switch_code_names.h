#pragma once
// Family A's switching-code list of the magic key page: the first rows of
// the family's symbology list by the model's optional symbologies, less the
// rows the model does not read, with UPC/EAN as one entry where the model
// groups it.
#include <string>
#include <vector>

#include "settings/core/family_profile.h"
#include "settings/core/record/settings_record.h"

namespace tarnel::family_a {

std::vector<std::string> SwitchCodeNames(const FamilyProfile& family, const SETTINGS& s);

}  // namespace tarnel::family_a
