#pragma once
// Helpers of family A's section rows: the lean model's kept bytes and the
// family's code letters.
#include <string_view>

#include "settings/core/image/codec_rows.h"
#include "settings/core/image/family_a/family_a_sections.h"

namespace tarnel {

// The lean HN57 keeps a section's bytes when it lacks the key that offers
// them (`offered`, an availability byte of the record converted).
bool KeepsLeanBytes(const CodecRun& run, uint8_t offered);

// Family A's code letter of a symbology row (0 outside the first `rows`) and
// the row of a letter (`missing` when none of the first `rows` has it).
uint8_t CodeLetterA(int32_t row, int rows);
int32_t CodeRowOfLetterA(uint8_t letter, int rows, int32_t missing);

}  // namespace tarnel
