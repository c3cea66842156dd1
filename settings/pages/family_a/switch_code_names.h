#pragma once
// Family A's code-type lists of the magic key, data comparison and ADF rule
// pages: the first rows of the family's symbology list by the model's
// optional symbologies, less the rows the model does not read; the magic
// key lists UPC/EAN as one entry where the model groups it.
#include <string>
#include <vector>

#include "settings/core/family_profile.h"
#include "settings/core/record/settings_record.h"

namespace tarnel::family_a {

std::vector<std::string> SwitchCodeNames(const FamilyProfile& family, const SETTINGS& s);
// The data comparison's preset code types: the same rows, UPC/EAN forms apart.
std::vector<std::string> VerificationCodeNames(const FamilyProfile& family, const SETTINGS& s);
// The same without "OCR", where an OCR model lists up to "Code93" (family B).
std::vector<std::string> VerificationCodeNamesUpToCode93(const FamilyProfile& family,
                                                         const SETTINGS& s);
// The ADF rule's applicable code types: without OCR, "Any Code" always.
std::vector<std::string> AdfCodeNames(const FamilyProfile& family, const SETTINGS& s);

}  // namespace tarnel::family_a
