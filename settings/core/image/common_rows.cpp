/*
 * Moves one setting between the record and its image byte, in the direction run.writing() gives; a
 * negative RowByte leaves both untouched.
 */
#include "settings/core/image/common_rows.h"

namespace tarnel {

void AllBitsRow(CodecRun& run, const Row& row) {
  const int n = RowByte(run, row);
  if (n < 0) return;
  if (run.writing()) {
    const bool on = GetField(row, run.s) >= 1;
    run.image[n] =
        static_cast<uint8_t>(on ? (run.image[n] | row.mask) : (run.image[n] & ~row.mask));
  } else {
    // A partly set mask reads as 0: with mask 0xC0, a byte of 0x40 gives 0.
    SetField(row, run.s, (run.image[n] & row.mask) == row.mask ? 1 : 0);
  }
}

void ReadZeroAsRow(CodecRun& run, const Row& row) {
  const int n = RowByte(run, row);
  if (n < 0) return;
  if (run.writing()) {
    ImgPut(run, n, row.mask, GetField(row, run.s));
  } else {
    const int32_t v = ImgGet(run, n, row.mask);
    SetField(row, run.s, v == 0 ? row.aux : v);
  }
}

CHAR_CELL& CellField(const Row& row, SETTINGS& s) { return *static_cast<CHAR_CELL*>(row.field(s)); }

}  // namespace tarnel
