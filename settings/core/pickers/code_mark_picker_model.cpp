/*
 * Holds the code marks being edited, the list of rows shown and the current cell. SetCells must
 * come first: it loads the marks, works out which code types the model offers and puts the
 * position on the first cell. Pick then writes a character and moves on, while EraseCurrent, Clear
 * and ApplyBasicMarks change marks without moving. GetCells hands the result back. Marks are kept
 * by mark position and then code type, and rows are numbered from 1 over the offered types only,
 * so a row must be turned into its code type before a mark is reached.
 */
#include "settings/core/pickers/code_mark_picker_model.h"

#include <algorithm>
#include <cstring>

#include "settings/core/pickers/code_mark_slots.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/vocab/char_names.h"
#include "settings/core/vocab/code_mark_types.h"

namespace tarnel {
namespace {

bool Always(const SETTINGS&) { return true; }
bool Standard25(const SETTINGS& s) { return s.Standard.availRead; }
bool Code39Ascii(const SETTINGS& s) { return s.Head.availCode39ascii; }
bool Code32(const SETTINGS& s) { return s.Head.availCode32; }
bool Code93(const SETTINGS& s) { return s.Head.availCode93Plus; }
bool OlvSquare(const SETTINGS& s) { return s.oLV.availSquareRead; }
bool OlvRect(const SETTINGS& s) { return s.oLV.availRectRead; }
bool OlvEdit(const SETTINGS& s) { return s.oLV.availOlvEdit; }
// Either Aztec form is enough, since both share one row.
bool Aztec(const SETTINGS& s) { return s.Aztec.availFullRead || s.Aztec.availCompactRead; }
bool Ocr(const SETTINGS& s) { return s.Head.availOcr; }
bool Tessik(const SETTINGS& s) { return s.TessikCode.availRead; }
// Both ISBT 128 rows come and go together, labels and marks alike.
bool Isbt(const SETTINGS& s) { return s.ISBT128.availRead; }

void SetCell(CHAR_CELL& cell, std::string_view text, int code) {
  SetCellText(cell, text);
  cell.code = code;
}

// The code is tested as well as the text, so a character whose name is empty still counts as a
// mark.
bool IsSetMark(const CHAR_CELL& c) { return c.text[0] != 0 || c.code != kCellEmpty; }

}  // namespace

// The position in this table is the code type, the same index that the mark blocks use, so
// inserting or moving a row would attach marks to the wrong type. A row with a literal name
// carries text id 0, which CodeMarkLabel does not load.
const std::array<CodeMarkRow, kCodeMarkTypes>& CodeMarkRows() {
  static const std::array<CodeMarkRow, kCodeMarkTypes> rows = {{
      {10001, nullptr, Always},
      {10002, nullptr, Always},
      {10003, nullptr, Always},
      {10004, nullptr, Always},
      {10005, nullptr, Always},
      {10006, nullptr, Always},
      {10007, nullptr, Always},
      {10008, nullptr, Always},
      {10009, nullptr, Always},
      {10010, nullptr, Always},
      {10011, nullptr, Always},
      {10012, nullptr, Always},
      {10723, nullptr, Always},
      {10724, nullptr, Always},
      {10727, nullptr, Always},
      {10728, nullptr, Always},
      {10013, nullptr, Standard25},
      {10014, nullptr, Standard25},
      {10015, nullptr, Always},
      {10016, nullptr, Always},
      {0, "Code 39 Full ASCII", Code39Ascii},
      {0, "Code 32 (PARAF)", Code32},
      {10018, nullptr, Always},
      {10019, nullptr, Code93},
      {10020, nullptr, Always},
      {11651, nullptr, Always},
      {11645, nullptr, Always},
      {11657, nullptr, Always},
      {11655, nullptr, Always},
      {11420, nullptr, Always},
      {11421, nullptr, Always},
      {11422, nullptr, Always},
      {11423, nullptr, Always},
      {11424, nullptr, Always},
      {11425, nullptr, Always},
      {11426, nullptr, Always},
      {11427, nullptr, Always},
      {11428, nullptr, Always},
      {11429, nullptr, Always},
      {11430, nullptr, Always},
      {11431, nullptr, Always},
      {10552, nullptr, Always},
      {10553, nullptr, Always},
      {10554, nullptr, Always},
      {10555, nullptr, Always},
      {0, "VEQA", Always},
      {10733, nullptr, Always},
      {10734, nullptr, Always},
      {10556, nullptr, Always},
      {10557, nullptr, Always},
      {10510, nullptr, Always},
      {11537, nullptr, OlvSquare},
      {11538, nullptr, OlvRect},
      {11539, nullptr, OlvEdit},
      {11540, nullptr, OlvEdit},
      {11548, nullptr, Aztec},
      {10745, nullptr, Ocr},
      {11876, nullptr, Tessik},
      {12004, nullptr, Isbt},
      {12005, nullptr, Isbt},
  }};
  return rows;
}

// The code type must lie from 0 to kCodeMarkTypes - 1; it is not checked here.
std::string CodeMarkLabel(int codeType) {
  const CodeMarkRow& r = CodeMarkRows()[codeType];
  return r.literal ? std::string(r.literal) : LoadResString(r.textId);
}

// The record keeps the marks of one type side by side, while the blocks keep the first marks of
// all types, then the second marks, and so on. The second mark of type 3 moves from 3 *
// kMarksPerType + 1 to kCodeMarkTypes + 3.
std::vector<CHAR_CELL> MarkBlocksOfRecord(const CHAR_CELL* recordMarks) {
  std::vector<CHAR_CELL> blocks(kCodeMarkCells);
  for (int i = 0; i < kCodeMarkTypes; ++i)
    for (int k = 0; k < kMarksPerType; ++k)
      blocks[k * kCodeMarkTypes + i] = recordMarks[i * kMarksPerType + k];
  return blocks;
}

// The inverse of MarkBlocksOfRecord: converting there and back gives the same cells.
std::vector<CHAR_CELL> RecordMarksOfBlocks(const CHAR_CELL* blocks) {
  std::vector<CHAR_CELL> record(kCodeMarkCells);
  for (int i = 0; i < kCodeMarkTypes; ++i)
    for (int k = 0; k < kMarksPerType; ++k)
      record[i * kMarksPerType + k] = blocks[k * kCodeMarkTypes + i];
  return record;
}

void CodeMarkPickerModel::SetCells(const SETTINGS& model, const CHAR_CELL* marks) {
  // Marks are loaded for types without a row too, so GetCells still returns the marks of types the
  // model does not offer.
  for (int k = 0; k < kMarksPerType; ++k)
    for (int i = 0; i < kCodeMarkTypes; ++i) marks_[k][i] = marks[k * kCodeMarkTypes + i];
  rows_.clear();
  // rows_ collects code types in rising order; a type's place in it, plus 1, is its row number.
  for (int i = 0; i < CodeMarkSlotCount(*family_); ++i)
    if (CodeMarkSlotOffered(*family_, model, i)) rows_.push_back(i);
  fourMarks_ = model.Markdig.availUsercodemark4 != 0;
  row_ = 1;
  column_ = 1;
}

// Closes gaps within a type: marks in the first and third cells come out as the first and second.
// Cells behind the last set mark are not written and keep what the destination held, so the caller
// must prepare it beforehand.
void CodeMarkPickerModel::GetCells(CHAR_CELL* destination) const {
  for (int i = 0; i < kCodeMarkTypes; ++i) {
    int to = 0;
    for (int k = 0; k < kMarksPerType; ++k)
      if (IsSetMark(marks_[k][i])) destination[to++ * kCodeMarkTypes + i] = marks_[k][i];
  }
}

// Returns 0 for a type that has no row, the same value that Pick and EraseCurrent treat as no
// current row.
int CodeMarkPickerModel::RowOfCodeType(int codeType) const {
  auto it = std::find(rows_.begin(), rows_.end(), codeType);
  return it == rows_.end() ? 0 : static_cast<int>(it - rows_.begin()) + 1;
}

std::string CodeMarkPickerModel::Label(int row) const {
  return CodeMarkSlotLabel(*family_, CodeTypeOfRow(row));
}

bool CodeMarkPickerModel::IsSeparateRow(int row) const {
  const int type = CodeTypeOfRow(row);
  return type >= kFirstSeparateType && type <= kLastSeparateType;
}

std::string CodeMarkPickerModel::CellText(int row, int column) const {
  if (IsSeparateRow(row)) return "-";
  const CHAR_CELL& c = marks_[column - 1][CodeTypeOfRow(row)];
  // A text that fills the cell has no terminating zero, so the length is bounded by the cell's
  // size.
  return std::string(c.text, strnlen(c.text, sizeof c.text));
}

void CodeMarkPickerModel::SetCurrent(int row, int column) {
  // Row 0 is allowed and means that no row is current; columns start at 1.
  row_ = std::clamp(row, 0, RowCount());
  column_ = std::clamp(column, 1, MarkColumns());
}

// Writes the character into the current cell and moves to the next one, along the columns and then
// down to the first column of the next row. With two mark columns, a pick at row 3, column 2
// leaves the position at row 4, column 1. The result is false only when nothing was written,
// because no row is current or the code is outside 0 to 255.
bool CodeMarkPickerModel::Pick(int code, const std::string& text) {
  if (row_ < 1 || code < 0 || code > 255) return false;
  // The add-on rows take no marks of their own: the pick goes below them.
  if (IsSeparateRow(row_)) {
    row_ = RowOfCodeType(kLastSeparateType) + 1;
    column_ = 1;
  }
  SetCell(marks_[column_ - 1][CodeTypeOfRow(row_)], text, code);
  if (column_ < MarkColumns()) {
    ++column_;
    return true;
  }
  // After the last cell of the last row the position stays, so a further pick replaces that same
  // mark.
  if (row_ >= RowCount()) return true;
  ++row_;
  column_ = 1;
  // Moving down must also step over the add-on rows, so that the position shown is where the next
  // pick lands.
  if (IsSeparateRow(row_)) row_ = RowOfCodeType(kLastSeparateType) + 1;
  return true;
}

// The position does not move, so a following pick fills the erased cell.
void CodeMarkPickerModel::EraseCurrent() {
  if (row_ < 1 || IsSeparateRow(row_)) return;
  SetCell(marks_[column_ - 1][CodeTypeOfRow(row_)], {}, kCellEmpty);
}

// Looks at the marks of every type, including those without a row in the list.
bool CodeMarkPickerModel::AnySet() const {
  for (const auto& block : marks_)
    for (const CHAR_CELL& c : block)
      if (IsSetMark(c)) return true;
  return false;
}

void CodeMarkPickerModel::Clear() {
  for (auto& block : marks_)
    for (CHAR_CELL& c : block) SetCell(c, {}, kCellEmpty);
}

void CodeMarkPickerModel::ApplyBasicMarks(bool second) {
  const auto types = family_->codeMarkTypes;
  // Only as many types as the family's table lists are rewritten; the marks of later types stay as
  // they are. For the listed types, an empty preset position clears the cell.
  for (int i = 0; i < static_cast<int>(types.size()); ++i) {
    const PresetMarks preset = PresetMarksOf(types, i, second);
    for (int k = 0; k < kMarksPerType; ++k) {
      // This char serves as the cell's text only. The code is taken from the plane itself, because
      // a char above 127 turns negative where char is signed.
      const char c = static_cast<char>(preset.plane[k]);
      if (preset.plane[k] == kCellEmpty)
        SetCell(marks_[k][i], {}, kCellEmpty);
      else
        SetCell(marks_[k][i], std::string_view(&c, 1), preset.plane[k]);
    }
  }
}

// Changes the shown text and leaves the codes alone, so switching back and forth loses no mark.
// The range is the one MarkCharTable uses; both need the same firstSpecial for cells and table to
// show the same names.
void CodeMarkPickerModel::SetKeyNames(bool on, int firstSpecial) {
  for (auto& block : marks_)
    for (CHAR_CELL& c : block)
      if (c.code >= firstSpecial && c.code <= kLastSpecificKey)
        SetCellText(c, on ? std::string_view(SpecificCharName(c.code))
                          : std::string_view(ExtendedCharName(c.code)));
}

}  // namespace tarnel
