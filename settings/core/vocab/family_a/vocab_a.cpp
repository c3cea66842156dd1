/*
 * Supplies family A's code letters; a letter's position is its row number, and the span views
 * static storage.
 */
#include "settings/core/vocab/family_a/vocab_a.h"

#include <array>

namespace tarnel {

std::span<const uint8_t> CodeLettersA() {
  static constexpr std::array<uint8_t, 21> kLetters = {'*',  'Q', 'G', 'Y', 'Z', 'X', 'J',
                                                       'A',  'C', 'B', 'K', 'W', 'N', 'M',
                                                       0xA1, 'I', 'H', 'R', 'V', 'L', 'O'};
  return kLetters;
}

}  // namespace tarnel
