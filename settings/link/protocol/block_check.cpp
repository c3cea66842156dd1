/*
 * Runs a text through a 16-bit check register, taking it as plain characters or as decoded digit
 * pairs.
 */
#include "settings/link/protocol/block_check.h"

#include "settings/link/protocol/hex_text.h"

namespace tarnel {

bool ComputeBlockCheck(std::string_view text, int mode, bool reflected, int* crc) {
  int reg = 0;
  if (mode == 0) {
    for (char c : text) UpdateCrc16(static_cast<uint8_t>(c), reflected, &reg);
  } else if (mode == 1) {
    // *crc is written only at the end, so a false return leaves the caller's value untouched.
    if (text.size() % 2 != 0) return false;
    for (size_t i = 0; i < text.size(); i += 2) {
      int byte = HexPairValue(text[i], text[i + 1]);
      if (byte < 0) return false;
      UpdateCrc16(static_cast<uint8_t>(byte), reflected, &reg);
    }
  } else {
    return false;
  }
  UpdateCrc16(0, reflected, &reg);
  UpdateCrc16(0, reflected, &reg);
  *crc = reg;
  return true;
}

}  // namespace tarnel
