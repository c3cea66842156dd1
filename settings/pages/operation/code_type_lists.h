#pragma once
// The symbology lists of the pages that pick a code type for another
// setting. Entries the model does not read are left out; each name still
// stands for its row of the full symbology list.
#include <string>
#include <vector>

#include "settings/core/family_profile.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// The one entry that stands for UPC-A/EAN-13, UPC-E and EAN-8 together.
inline constexpr const char* kUpcEanGroupName = "UPC/EAN";

// The magic key's switching codes: the UPC/EAN forms as one entry, no "Any Code".
std::vector<std::string> SwitchCodeNames(const FamilyProfile& family, const SETTINGS& s);
// The code types of data verification.
std::vector<std::string> VerificationCodeNames(const FamilyProfile& family, const SETTINGS& s);

// The first entry that begins with `prefix` (case-insensitive), -1 for none
// or for an empty prefix.
int FindEntryByPrefix(const std::vector<std::string>& names, const std::string& prefix);

}  // namespace tarnel
