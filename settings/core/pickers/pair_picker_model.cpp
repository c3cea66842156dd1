/*
 * Holds working copies of the search and conversion strings and one current cell that Pick and
 * Disable fill and then move on. A cell counts as set unless its code is the end code, and
 * GetCells stops at the first unset cell of each string. Gaps left by editing would therefore cut
 * the result short, so Confirm, which closes them, has to succeed before GetCells is called.
 */
#include "settings/core/pickers/pair_picker_model.h"

#include <algorithm>
#include <cstring>

#include "settings/core/record/char_cells.h"

namespace tarnel {
namespace {

// Differs from the end code, so a disabled conversion counts as set and passes Confirm's check for
// a missing conversion.
constexpr int kNoCharacter = 257;

void SetCell(CHAR_CELL& cell, std::string_view text, int code) {
  SetCellText(cell, text);
  cell.code = code;
}

bool IsSet(const CHAR_CELL& c) { return c.code != kCellEnd; }

}  // namespace

void PairPickerModel::SetCells(int capacity, const CHAR_CELL* search, const CHAR_CELL* conversion,
                               std::optional<PairCell> start) {
  capacity_ = std::clamp(capacity, 1, kPickerPairs);
  for (int i = 0; i < kPickerPairs; ++i) {
    SetCell(search_[i], {}, kCellEnd);
    SetCell(conversion_[i], {}, kCellEnd);
  }
  // The two strings are read separately, each up to its own end cell, so their lengths may differ
  // until Confirm compares them.
  for (int i = 0; i < capacity_ && IsSet(search[i]); ++i) search_[i] = search[i];
  for (int i = 0; i < capacity_ && IsSet(conversion[i]); ++i) conversion_[i] = conversion[i];
  if (start) {
    SetCurrent(*start);
    return;
  }
  int leading = 0;
  while (leading < capacity_ && IsSet(search_[leading])) ++leading;
  // When every search cell within the capacity is taken, the pick starts again at column 1.
  current_ = {leading < capacity_ ? leading + 1 : 1, kSearchRow};
}

void PairPickerModel::GetCells(CHAR_CELL* search, CHAR_CELL* conversion) const {
  ClearCharCells(search, capacity_);
  ClearCharCells(conversion, capacity_);
  for (int i = 0; i < capacity_ && IsSet(search_[i]); ++i) search[i] = search_[i];
  for (int i = 0; i < capacity_ && IsSet(conversion_[i]); ++i) conversion[i] = conversion_[i];
}

std::string PairPickerModel::CellText(PairCell cell) const {
  const CHAR_CELL& c =
      cell.row == kSearchRow ? search_[cell.column - 1] : conversion_[cell.column - 1];
  // The text may fill its array with no terminator, so the length is bounded by the array size.
  return std::string(c.text, strnlen(c.text, sizeof c.text));
}

void PairPickerModel::SetCurrent(PairCell cell) {
  current_ = {std::clamp(cell.column, 1, kPickerPairs), cell.row == kConversionRow ? 1 : 0};
}

CHAR_CELL& PairPickerModel::At(PairCell cell) {
  return cell.row == kSearchRow ? search_[cell.column - 1] : conversion_[cell.column - 1];
}

void PairPickerModel::Advance() {
  if (current_.row == kSearchRow)
    current_.row = kConversionRow;
  else if (current_.column < kPickerPairs)
    current_ = {current_.column + 1, kSearchRow};
}

void PairPickerModel::Pick(int code, const std::string& text) {
  SetCell(At(current_), text, code);
  Advance();
}

bool PairPickerModel::Disable() {
  // Only a conversion can be disabled; in the search row nothing is changed and the current cell
  // stays.
  if (current_.row != kConversionRow) return false;
  SetCell(At(current_), "NONE", kNoCharacter);
  Advance();
  return true;
}

void PairPickerModel::Clear() {
  for (int i = 0; i < kPickerPairs; ++i) {
    SetCell(search_[i], {}, kCellEnd);
    SetCell(conversion_[i], {}, kCellEnd);
  }
  current_ = {1, kSearchRow};
}

void PairPickerModel::EraseCurrent() { SetCell(At(current_), {}, kCellEnd); }

std::optional<PairRefusal> PairPickerModel::Confirm() {
  // Compares each set search character with the later ones and points at the later duplicate: the
  // same code in columns 2 and 5 is refused at column 5. A refusal only returns the cell; the
  // current cell is not moved here.
  for (int i = 0; i < kPickerPairs; ++i)
    for (int k = i + 1; k < kPickerPairs; ++k)
      if (IsSet(search_[i]) && search_[i].code == search_[k].code)
        return PairRefusal{11051, {k + 1, kSearchRow}};
  for (int i = 0; i < kPickerPairs; ++i)
    if (IsSet(search_[i]) && !IsSet(conversion_[i]))
      return PairRefusal{11050, {i + 1, kConversionRow}};
  for (int i = 0; i < kPickerPairs; ++i)
    if (!IsSet(search_[i]) && IsSet(conversion_[i])) return PairRefusal{11053, {i + 1, kSearchRow}};
  // The checks above leave each pair either complete or empty, so testing the search cell alone
  // loses no conversion. Pairs in columns 1 and 3 end up in columns 1 and 2, and the rest are
  // cleared.
  int to = 0;
  for (int i = 0; i < kPickerPairs; ++i) {
    if (!IsSet(search_[i])) continue;
    search_[to] = search_[i];
    conversion_[to] = conversion_[i];
    ++to;
  }
  for (; to < kPickerPairs; ++to) {
    SetCell(search_[to], {}, kCellEnd);
    SetCell(conversion_[to], {}, kCellEnd);
  }
  return std::nullopt;
}

}  // namespace tarnel
