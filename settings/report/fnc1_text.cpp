/*
 * Turns an FNC1 mode into its report text; mode 2 adds the character after a colon.
 */
#include "settings/report/fnc1_text.h"

#include "settings/core/record/char_cell_text.h"
#include "settings/core/record/char_cells.h"

namespace tarnel {

std::string Fnc1Text(const ReportScope& s, int mode, const CHAR_CELL& cell) {
  switch (mode) {
    case 0:
      return TextOf(Id(10233));
    case 1:
      return TextOf(Id(10234));
    case 2: {
      const FamilyProfile& family = s.family;
      // Renaming writes into the cell, so it works on a copy of the const argument.
      CHAR_CELL shown = cell;
      UpdateSpecificCharCellTexts(family, s.cur, &shown, 1);
      return TextOf(Id(11036)) + ":" + FormatCharCells(family, s.cur, &shown, 1);
    }
    default:
      return {};
  }
}

}  // namespace tarnel
