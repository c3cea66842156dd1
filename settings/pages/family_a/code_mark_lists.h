#pragma once
// Family A's code-ID grid: which symbology rows a model group lists, and the
// mark each code ID type gives them. Groups and new-type models come from
// the family's product rules; the slots from the shared slot rule, so the
// grid and the code-mark picker list the same symbologies.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "settings/core/family_profile.h"
#include "settings/core/record/settings_record.h"

namespace tarnel::family_a {

// The model as the grid sees it: its group ("RV4", "WP43", "LM41", "HN",
// "RV52", "WP5", "LM5" or empty) and whether it has the new mark types.
struct MarkModel {
  std::string_view group;
  bool newType = false;
};

// The mark lists a type radio selects.
enum class MarkList { FirstLetter, SecondLetter, Type3, Aim, User };
MarkList ListOfType(const MarkModel& model, int type);

// Label and mark of every data row for the type radio `type` (0..4);
// `userMarks` are the record's cells (four per slot).
std::vector<std::array<std::string, 2>> CodeMarkGridRows(const FamilyProfile& family,
                                                         const MarkModel& model, const SETTINGS& s,
                                                         const CHAR_CELL* userMarks, int type);

// The grid's size by model group: column widths (grid units, code column
// first, in the group's proportion) and height (dialog units); empty and 0
// keep the page's own. The long lists get the tallest grid, WP43's sixteen
// rows a short one.
struct MarkGridShape {
  std::vector<int> colWidths;
  int heightDu = 0;
};
MarkGridShape CodeMarkGridShape(const MarkModel& model, const SETTINGS& s);

}  // namespace tarnel::family_a
