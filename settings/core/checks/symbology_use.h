#pragma once
// Whether a symbology is read, and whether another setting uses it (so that
// its reading may not be switched off).
#include <string>
#include <vector>

#include "platform/window_services.h"
#include "settings/core/family_profile.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// codeType: row of the family's symbology list; -2 any UPC/EAN, -3 OCR
// passport reading (family D only); -1 never.
bool IsCodeTypeReadingEnabled(const FamilyProfile& family, const SETTINGS& record, int codeType);

// Multi-line reading lines, the magic key's read codes (UPC/EAN folded to
// one group; in families A and B only when foldUpcEan is set) and the data
// verification preset.
bool IsCodeTypeUsedElsewhere(const FamilyProfile& family, const SETTINGS& record, int codeType,
                             bool foldUpcEan = true);

// String ids naming each setting that uses the code type, in test order.
std::vector<int> CodeTypeUsers(const FamilyProfile& family, const SETTINGS& record, int codeType,
                               bool foldUpcEan = true);

// Shows `refusalId` (10530 or 10694) with the settings that use the code
// type and returns true when the code type is in use; false and no box else.
bool RefuseWhenCodeTypeUsed(const plat::UiServices& ui, const FamilyProfile& family,
                            const SETTINGS& record, int codeType, int refusalId,
                            bool foldUpcEan = true);

// One-dimensional code types whose reading is on (for the 2 of 5 minimum digits).
int CountEnabledCodeTypes(const SETTINGS& record);

// Values joined with the separator between them only.
std::string JoinListTexts(const std::vector<std::string>& values, const std::string& separator);

}  // namespace tarnel
