/*
 * Translates between what the settings record keeps and what the parameter image stores: symbology
 * indexes and reader letters, character cells and bytes, AI rows and their texts. The lookups work
 * on constant tables, or on tables built once at first use, and report an unknown input through a
 * return value. Cell lists end at the first kCellEnd or at their capacity.
 */
#include "settings/core/image/image_vocab.h"

#include <algorithm>
#include <cstring>

#include "settings/core/vocab/char_names.h"
#include "settings/core/vocab/gs1_ai_table.h"

namespace tarnel {
namespace {

// The position is the symbology index, so the order must not change. A limit of 21 rows shuts out
// only the last letter, 'O'.
constexpr uint8_t kCodeLetters[kSymbologyRows] = {'*', 'Q', 'G', 'Y', 'Z', 'X', 'J',  'A',
                                                  'C', 'B', 'K', 'W', 'N', 'M', 0xA1, 'I',
                                                  'H', 'R', 'V', 'L', '1', 'O'};

// The AI texts of both table forms, taken once from the shared table.
struct AiTexts {
  // Must be declared before rows, whose initializer fills it.
  Gs1AiTable table;
  int rows;
  explicit AiTexts(bool with7003) : rows(InitGs1AiTable(table, with7003)) {}
};
const AiTexts& AiTextsOf(bool with7003) {
  // Both forms are built on the first call and then kept, which is why Gs1AiText can hand out
  // pointers into them.
  static const AiTexts without(false), with(true);
  return with7003 ? with : without;
}

}  // namespace

uint8_t CodeLetterOf(int32_t codeType, int rows) {
  if (codeType < 0 || codeType >= rows || codeType >= kSymbologyRows) return 0;
  return kCodeLetters[codeType];
}

int32_t CodeTypeOfLetter(uint8_t letter, int rows, int32_t missing) {
  for (int i = 0; i < rows && i < kSymbologyRows; ++i)
    if (kCodeLetters[i] == letter) return i;
  return missing;
}

void CellFromByte(CHAR_CELL& cell, int code) {
  std::memset(cell.text, 0, sizeof cell.text);
  if (code < 0 || code > 255) {
    cell.code = kCellEnd;
    return;
  }
  cell.code = code;
  const char* name = code < 128 ? ControlCharName(code) : ExtendedCharName(code);
  // Copying at most one byte less than the cleared array leaves a terminating 0, however long the
  // name is.
  std::memcpy(cell.text, name, std::min(std::strlen(name), sizeof cell.text - 1));
}

void ClearCells(CHAR_CELL* cells, int count, int32_t code) {
  for (int i = 0; i < count; ++i) {
    std::memset(cells[i].text, 0, sizeof cells[i].text);
    cells[i].code = code;
  }
}

int CountCellsBeforeEnd(const CHAR_CELL* cells, int capacity) {
  int n = 0;
  while (n < capacity && cells[n].code != kCellEnd) ++n;
  return n;
}

uint8_t CellToByte(const CHAR_CELL& cell) {
  if (cell.code == kCellNul || cell.code == kCellEnd) return 0;
  return static_cast<uint8_t>(cell.code);
}

void CellsToBytes(const CHAR_CELL* cells, int count, uint8_t* bytes) {
  int i = 0;
  for (; i < count && cells[i].code != kCellEnd; ++i) bytes[i] = CellToByte(cells[i]);
  // Zeroes the rest so that no earlier characters stay behind a shorter text.
  for (; i < count; ++i) bytes[i] = 0;
}

int Gs1AiRowCount(bool with7003) { return AiTextsOf(with7003).rows; }

const char* Gs1AiText(int row, bool with7003) {
  const AiTexts& texts = AiTextsOf(with7003);
  if (row < 0 || row >= texts.rows) return nullptr;
  return texts.table[row].ai.c_str();
}

}  // namespace tarnel
