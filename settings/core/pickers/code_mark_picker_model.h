#pragma once
// The code-ID-mark picker without its window: four marks for each of the 60
// code types, the rows the model shows, the cell that takes the next pick
// and the basic mark sets.
#include <array>
#include <string>
#include <vector>

#include "settings/core/family_profile.h"
#include "settings/core/record/char_cell.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

inline constexpr int kMarksPerType = 4;
// Rows of the code types whose marks follow their add-on code's ("-").
inline constexpr int kFirstSeparateType = 12, kLastSeparateType = 15;

// A code type of the table: its label (a text id, or a literal where the
// string table has none) and whether the model shows its row.
struct CodeMarkRow {
  int textId;
  const char* literal;
  bool (*shown)(const SETTINGS&);
};
const std::array<CodeMarkRow, kCodeMarkTypes>& CodeMarkRows();
std::string CodeMarkLabel(int codeType);

// The record keeps the marks per code type (cells 4i .. 4i+3); the picker
// works in blocks (cell k * 60 + i is mark k + 1 of code type i). These
// turn one layout into the other where a page hands its marks over.
std::vector<CHAR_CELL> MarkBlocksOfRecord(const CHAR_CELL* recordMarks);
std::vector<CHAR_CELL> RecordMarksOfBlocks(const CHAR_CELL* blocks);

class CodeMarkPickerModel {
 public:
  // The family decides the slots, the rule that lists them and the presets.
  explicit CodeMarkPickerModel(const FamilyProfile& family) : family_(&family) {}
  // `marks`: four blocks of 60 cells, block k holding mark k + 1 of every
  // code type. The model decides the shown rows and the marks per row.
  void SetCells(const SETTINGS& model, const CHAR_CELL* marks);
  // Per code type the set marks move to the front; the destination (set
  // empty by the caller) keeps its cells behind them.
  void GetCells(CHAR_CELL* destination) const;

  int MarkColumns() const { return fourMarks_ ? 4 : 2; }
  int RowCount() const { return static_cast<int>(rows_.size()); }  // shown rows
  int CodeTypeOfRow(int row) const { return rows_[row - 1]; }      // row from 1
  int RowOfCodeType(int codeType) const;                           // 0 when hidden
  std::string Label(int row) const;                                // row from 1
  std::string CellText(int row, int column) const;                 // column 1..4
  const CHAR_CELL& Mark(int codeType, int mark) const { return marks_[mark][codeType]; }

  // The cell of the table that takes the next pick; row 0: none.
  int CurrentRow() const { return row_; }
  int CurrentColumn() const { return column_; }
  void SetCurrent(int row, int column);

  // A picked character goes into the current cell, which then advances.
  bool Pick(int code, const std::string& text);
  void EraseCurrent();
  bool AnySet() const;
  void Clear();
  // Type1 (first) or Type2 (second) basic marks for every code type.
  void ApplyBasicMarks(bool second);
  // Key names or hex names for the special characters among the marks.
  void SetKeyNames(bool on, int firstSpecial);

 private:
  bool IsSeparateRow(int row) const;
  const FamilyProfile* family_;
  std::array<std::array<CHAR_CELL, kCodeMarkTypes>, kMarksPerType> marks_{};
  std::vector<int> rows_;
  bool fourMarks_ = false;
  int row_ = 1, column_ = 1;
};

}  // namespace tarnel
