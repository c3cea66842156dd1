#pragma once
// The code ID mark table: the 60 code types of the marks, which of them a
// model lists, and the marks of the four fixed mark types.
#include <string>
#include <vector>

#include "settings/core/family_profile.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

inline constexpr int kMarkTypes = 4;  // the fixed types; type 4 is the user's table

// The rows a model lists, in table order (indexes 0..59).
std::vector<int> ListedCodeMarkRows(const SETTINGS& s);
// The name of a row in the current language.
std::string CodeMarkRowName(int row);
// The mark of a row under a mark type (0..3 fixed, 4 the user's table).
std::string CodeMarkText(const FamilyProfile& family, const SETTINGS& s, const CHAR_CELL* userMarks,
                         int row, int type);

}  // namespace tarnel
