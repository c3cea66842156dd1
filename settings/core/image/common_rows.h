#pragma once
// Row functions that several groups share.
#include "settings/core/image/codec_rows.h"

namespace tarnel {

// A setting of 1 or more sets every bit of the mask, otherwise clears them;
// reading gives 1 only when every bit is set.
void AllBitsRow(CodecRun& run, const Row& row);

// The field as it is, except that reading 0 gives row.aux.
void ReadZeroAsRow(CodecRun& run, const Row& row);

// The CHAR_CELL a row names.
CHAR_CELL& CellField(const Row& row, SETTINGS& s);

}  // namespace tarnel
