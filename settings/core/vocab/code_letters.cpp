/*
 * Translates rows to letters and back, limited by both `rows` and the span's length. If a letter
 * occurs twice, the lowest row wins.
 */
#include "settings/core/vocab/code_letters.h"

namespace tarnel {

uint8_t CodeLetterIn(std::span<const uint8_t> letters, int32_t codeType, int rows) {
  if (codeType < 0 || codeType >= rows || codeType >= static_cast<int32_t>(letters.size()))
    return 0;
  return letters[static_cast<size_t>(codeType)];
}

int32_t CodeTypeOfLetterIn(std::span<const uint8_t> letters, uint8_t letter, int rows,
                           int32_t missing) {
  for (int i = 0; i < rows && i < static_cast<int>(letters.size()); ++i)
    if (letters[static_cast<size_t>(i)] == letter) return i;
  return missing;
}

}  // namespace tarnel
