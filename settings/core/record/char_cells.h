#pragma once
// Character-cell strings of the settings record: create, count, compare and
// convert. A string ends at code 256; fixed-width arrays use 255 for empty.
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/core/family_profile.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

void SetCellText(CHAR_CELL& cell, std::string_view text);  // cut to 11 bytes

bool ClearCharCells(CHAR_CELL* cells, int count);       // empty text, code 256
bool ClearCharCellsEmpty(CHAR_CELL* cells, int count);  // empty text, code 255
int CountCharCells(const CHAR_CELL* cells, int capacity);
// Codes only (texts may differ); equal through a common end or `count` cells.
bool CompareCharCells(const CHAR_CELL* a, const CHAR_CELL* b, int count);

// Fixed width (code ID marks): 0xFF bytes stay empty cells; specific key
// names only while specific-character transmission is on.
void BytesToCharCells(const SETTINGS& s, CHAR_CELL* cells, int count, const uint8_t* bytes);
// Terminated: every byte (0xFF included) becomes a cell.
bool BytesToCharCellsEx(CHAR_CELL* cells, int count, const uint8_t* bytes, bool specificNames);
// One byte per cell; 257 gives 0; after the end code the rest is 0.
bool CharCellsToBytes(const CHAR_CELL* cells, int count, uint8_t* bytes);

// Specific characters (user key codes 228..253).
bool IsSpecificTransferOn(const SETTINGS& s);  // a transfer box on and HID profile
// 228 (where the family has the BackSpace key), 229 or 231.
int FirstSpecificCode(const FamilyProfile& family, const SETTINGS& s);
// 229 or 231, from the model's first code-page byte alone.
int FirstCodePageSpecificCode(const SETTINGS& s);
bool IsSpecificCharAvailable(const SETTINGS& s);
bool IsSpecificCharEnabled(const SETTINGS& s);
void UpdateSpecificCharCellTexts(const FamilyProfile& family, const SETTINGS& s, CHAR_CELL* cells,
                                 int count);

}  // namespace tarnel
