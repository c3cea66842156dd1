#pragma once
// Which family's settings library runs a model-list row. Every reader of the
// list (launcher, settings libraries, agent, default-file writer) asks here.
#include <string_view>

#include "launch_data/launch_records.h"

namespace launch {

// The family column read as one case-sensitive letter: exactly "A", "B" or
// "C" names that family's library; any other text, empty included, is
// family D, the library that runs every row no other family claims.
inline char FamilyLetterOf(std::string_view familyColumn) {
  if (familyColumn == "A" || familyColumn == "B" || familyColumn == "C") return familyColumn[0];
  return 'D';
}

inline char FamilyLetterOf(const MTYPE_DATA& row) { return FamilyLetterOf(Text(row.family)); }

}  // namespace launch
