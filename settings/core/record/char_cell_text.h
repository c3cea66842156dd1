#pragma once
// How character-cell strings are shown on pages and in listings, and which
// characters the data of a code type may hold.
#include <string>
#include <string_view>

#include "settings/core/family_profile.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// "* " when the values differ, two blanks when equal.
std::string MarkIfChanged(int a, int b);
std::string MarkIfTextChanged(std::string_view a, std::string_view b);

// Control characters and NUL as <name>, codes 128..255 as [name] (specific
// keys as <name> while their transmission is on); stops at the end code.
std::string FormatCharCells(const FamilyProfile& family, const SETTINGS& s, const CHAR_CELL* cells,
                            int count);
// Fixed-width strings: code 255 ends the text.
std::string FormatCharCellsEnd255(const FamilyProfile& family, const SETTINGS& s,
                                  const CHAR_CELL* cells, int count);
// Code ID marks in listings: a space stays a blank, 255 and 257 show their text.
std::string FormatCharCellsBlankSpace(const FamilyProfile& family, const SETTINGS& s,
                                      const CHAR_CELL* cells, int count);
// Low bytes of the codes up to the end code, at most 999 characters.
std::string CharCellsToRawText(const CHAR_CELL* cells, int count);

// codeType: row of the family's symbology list. leadingCheck: the 2-cell
// identification strings, where "?" and some start characters are refused.
bool IsValidCharForCodeType(const FamilyProfile& family, int codeType, int ch, bool leadingCheck);

}  // namespace tarnel
