#pragma once
// The vocabulary the parameter image speaks: reader code letters, character
// cells with their display names and the GS1 AI texts of the AI mode.
#include <cstdint>

#include "settings/core/record/char_cell.h"

namespace tarnel {

inline constexpr int kSymbologyRows = 22;       // with "OCR"
inline constexpr int kSymbologyRowsNoOcr = 21;  // without

// Reader letter of a symbology-list index; 0 for "none" or an index outside
// the list.
uint8_t CodeLetterOf(int32_t codeType, int rows = kSymbologyRows);
// Symbology-list index of a reader letter, or `missing` when unknown.
int32_t CodeTypeOfLetter(uint8_t letter, int rows = kSymbologyRows, int32_t missing = -1);

// Fills a cell with a character code and its display name (control names
// below 0x80, "%02X" from 0x80). Codes outside 0..255 give an end cell.
void CellFromByte(CHAR_CELL& cell, int code);
void ClearCells(CHAR_CELL* cells, int count, int32_t code);
// Cells before the first end code, at most `capacity`.
int CountCellsBeforeEnd(const CHAR_CELL* cells, int capacity);
// One byte per cell up to the end code (257 as 0), the rest 0.
void CellsToBytes(const CHAR_CELL* cells, int count, uint8_t* bytes);
uint8_t CellToByte(const CHAR_CELL& cell);

// GS1 AI texts of the AI mode, "7003" only when the model offers it.
int Gs1AiRowCount(bool with7003);
const char* Gs1AiText(int row, bool with7003);  // null outside the table

}  // namespace tarnel
