#pragma once
// A write of the parameter image traced row by row: what each row that ran
// changed in the model's block, and what it left there. Two such writes
// compared tell which block bits a change of the record moves and through
// which row, and which of them a later row writes again with what it
// writes either way.
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "settings/core/image/param_image_env.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

struct Row;

// Bits of one block byte that a change of the record moves at one row.
struct RowBits {
  const Row* row;
  int occurrence;  // the row's how-many-th run in the write (rows may run twice)
  int byte;
  uint8_t bits;         // the row leaves them otherwise: the row writes them from the change
  uint8_t overwritten;  // the row writes them alike either way over what the change left there
  friend bool operator==(const RowBits&, const RowBits&) = default;
};

class RowChanges {
 public:
  // Writes `record` over `base` (the first `blockBytes` bytes compared) and
  // keeps each row's change, in the order the rows ran.
  void Write(std::span<const uint8_t> base, SETTINGS& record, const ParamImageEnv& env,
             int blockBytes);

  // Two writes over the same base compared row by row.
  static std::vector<RowBits> Moved(const RowChanges& a, const RowChanges& b);

 private:
  struct Change {
    int run;  // the row's place among the rows that ran
    int byte;
    uint8_t bits;   // the bits it changed
    uint8_t after;  // the byte as it left it
  };
  static void Note(void* context, const Row& row);
  void EndRow();
  // The byte as the row left it (as the last row before it left it, where
  // the row changed nothing there).
  uint8_t After(int run, int byte) const;

  std::vector<std::pair<const Row*, int>> runs_;  // each row run: the row and its occurrence
  std::vector<Change> changes_;                   // in the order they were made
  std::unordered_map<const Row*, int> seen_;      // how often each row ran so far
  std::vector<uint8_t> base_, image_, before_;
  int blockBytes_ = 0;
};

}  // namespace tarnel
