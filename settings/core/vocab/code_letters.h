#pragma once
// Reader code letters: the parameter block carries a symbology choice as the
// letter of its row in the family's symbology list.
#include <cstdint>
#include <span>

namespace tarnel {

// The letter of a row; 0 for "none" or a row outside the first `rows`.
uint8_t CodeLetterIn(std::span<const uint8_t> letters, int32_t codeType, int rows);
// The row of a letter among the first `rows`, or `missing`.
int32_t CodeTypeOfLetterIn(std::span<const uint8_t> letters, uint8_t letter, int rows,
                           int32_t missing = -1);

}  // namespace tarnel
