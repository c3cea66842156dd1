#pragma once
// The search/conversion pair picker without its window: up to 16 pairs of a
// search character and the character that replaces it, the cell of the
// pair table that takes the next pick, and the checks of OK.
#include <array>
#include <optional>
#include <string>

#include "settings/core/record/char_cell.h"

namespace tarnel {

inline constexpr int kPickerPairs = 16;
inline constexpr int kSearchRow = 0, kConversionRow = 1;

// A cell of the pair table: column 1 to 16 is the pair, row 0 the search
// character, row 1 the conversion character.
struct PairCell {
  int column = 1;
  int row = kSearchRow;
  bool operator==(const PairCell&) const = default;
};

// OK refused: the message and the cell made current.
struct PairRefusal {
  int textId;
  PairCell cell;
};

class PairPickerModel {
 public:
  // Both working strings start empty (256), then take the caller's cells up
  // to the first end cell. Without a start cell the pick goes to the search
  // cell after the last leading search character.
  void SetCells(int capacity, const CHAR_CELL* search, const CHAR_CELL* conversion,
                std::optional<PairCell> start = std::nullopt);
  void GetCells(CHAR_CELL* search, CHAR_CELL* conversion) const;

  int Capacity() const { return capacity_; }
  const CHAR_CELL& Search(int pair) const { return search_[pair]; }
  const CHAR_CELL& Conversion(int pair) const { return conversion_[pair]; }
  std::string CellText(PairCell cell) const;

  PairCell Current() const { return current_; }
  void SetCurrent(PairCell cell);

  // A picked character goes into the current cell; the current cell moves
  // on (search → its conversion → the next pair's search).
  void Pick(int code, const std::string& text);
  // "DISABLED": the conversion cell converts to nothing (257); false in the
  // search row.
  bool Disable();
  void Clear();
  void EraseCurrent();
  // The checks of OK; on success the empty pairs are removed.
  std::optional<PairRefusal> Confirm();

 private:
  CHAR_CELL& At(PairCell cell);
  void Advance();

  int capacity_ = kPickerPairs;
  std::array<CHAR_CELL, kPickerPairs> search_{};
  std::array<CHAR_CELL, kPickerPairs> conversion_{};
  PairCell current_;
};

}  // namespace tarnel
